/*
 * Declares the editor window for new orders and its global pointer.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_xsddgladd_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_xsddgladd_frm(QWidget* parent = nullptr);
};

extern Tsp_xsddgladd_frm* sp_xsddgladd_frm;
