/*
 * Declares the editor for changing returns of lent goods and its global pointer.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_jcghdglupdate_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_jcghdglupdate_frm(QWidget* parent = nullptr);
};

extern Tsp_jcghdglupdate_frm* sp_jcghdglupdate_frm;
