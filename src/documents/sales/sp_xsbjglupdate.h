/*
 * Declares the editor window for modifying quotations and its global pointer.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_xsbjglupdate_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_xsbjglupdate_frm(QWidget* parent = nullptr);
};

extern Tsp_xsbjglupdate_frm* sp_xsbjglupdate_frm;
