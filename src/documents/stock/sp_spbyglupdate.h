/*
 * Editor window for changing a Spby document, working through the inherited DocumentEditorFrame.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_spbyglupdate_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_spbyglupdate_frm(QWidget* parent = nullptr);
};

extern Tsp_spbyglupdate_frm* sp_spbyglupdate_frm;
