/*
 * Declares the editor window for new purchase exchanges and its global pointer.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_cghhgladd_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_cghhgladd_frm(QWidget* parent = nullptr);
};

extern Tsp_cghhgladd_frm* sp_cghhgladd_frm;
