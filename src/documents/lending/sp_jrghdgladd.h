/*
 * Declares the editor for new returns of borrowed goods and its pointer.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_jrghdgladd_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_jrghdgladd_frm(QWidget* parent = nullptr);
};

extern Tsp_jrghdgladd_frm* sp_jrghdgladd_frm;
