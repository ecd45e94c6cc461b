/*
 * Editor window for a new other receipt, working through the inherited DocumentEditorFrame.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_qtrkgladd_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_qtrkgladd_frm(QWidget* parent = nullptr);
};

extern Tsp_qtrkgladd_frm* sp_qtrkgladd_frm;
