/*
 * Declares the editor window for modifying deliveries and its global pointer.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_xschglupdate_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_xschglupdate_frm(QWidget* parent = nullptr);
};

extern Tsp_xschglupdate_frm* sp_xschglupdate_frm;
