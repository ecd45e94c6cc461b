/*
 * Editor window for a new Spbs document, working through the inherited DocumentEditorFrame.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_spbsgladd_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_spbsgladd_frm(QWidget* parent = nullptr);
};

extern Tsp_spbsgladd_frm* sp_spbsgladd_frm;
