/*
 * Declares a document editor window class and the global pointer to it.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_spdbgladd_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_spdbgladd_frm(QWidget* parent = nullptr);
};

extern Tsp_spdbgladd_frm* sp_spdbgladd_frm;
