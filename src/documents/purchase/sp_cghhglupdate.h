/*
 * Declares the editor window for changing purchase exchanges and its pointer.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_cghhglupdate_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_cghhglupdate_frm(QWidget* parent = nullptr);
};

extern Tsp_cghhglupdate_frm* sp_cghhglupdate_frm;
