/*
 * Editor window for changing an other issue, working through the inherited DocumentEditorFrame.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_qtckglupdate_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_qtckglupdate_frm(QWidget* parent = nullptr);
};

extern Tsp_qtckglupdate_frm* sp_qtckglupdate_frm;
