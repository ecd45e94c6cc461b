/*
 * Editor window for changing a Spbs document, working through the inherited DocumentEditorFrame.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_spbsglupdate_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_spbsglupdate_frm(QWidget* parent = nullptr);
};

extern Tsp_spbsglupdate_frm* sp_spbsglupdate_frm;
