/*
 * Editor window for a new Spby document, working through the inherited DocumentEditorFrame.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_spbygladd_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_spbygladd_frm(QWidget* parent = nullptr);
};

extern Tsp_spbygladd_frm* sp_spbygladd_frm;
