/*
 * Declares the editor window for new purchase orders and its global pointer.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_cgddgladd_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_cgddgladd_frm(QWidget* parent = nullptr);
};

extern Tsp_cgddgladd_frm* sp_cgddgladd_frm;
