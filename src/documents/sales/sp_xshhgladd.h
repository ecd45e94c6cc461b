/*
 * Declares the editor window for new exchanges and its global pointer.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_xshhgladd_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_xshhgladd_frm(QWidget* parent = nullptr);
};

extern Tsp_xshhgladd_frm* sp_xshhgladd_frm;
