/*
 * Editor window for a new other issue, working through the inherited DocumentEditorFrame.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_qtckgladd_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_qtckgladd_frm(QWidget* parent = nullptr);
};

extern Tsp_qtckgladd_frm* sp_qtckgladd_frm;
