/*
 * Declares the editor for changing returns of borrowed goods and its global pointer.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_jrghdglupdate_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_jrghdglupdate_frm(QWidget* parent = nullptr);
};

extern Tsp_jrghdglupdate_frm* sp_jrghdglupdate_frm;
