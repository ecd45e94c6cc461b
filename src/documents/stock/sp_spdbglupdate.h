/*
 * Declares a document editor window class and the global pointer to it.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_spdbglupdate_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_spdbglupdate_frm(QWidget* parent = nullptr);
};

extern Tsp_spdbglupdate_frm* sp_spdbglupdate_frm;
