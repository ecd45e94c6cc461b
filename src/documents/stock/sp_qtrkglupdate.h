/*
 * Editor window for changing an other receipt, working through the inherited DocumentEditorFrame.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_qtrkglupdate_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_qtrkglupdate_frm(QWidget* parent = nullptr);
};

extern Tsp_qtrkglupdate_frm* sp_qtrkglupdate_frm;
