/*
 * Declares the editor for new returns of lent goods and its pointer.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_jcghdgladd_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_jcghdgladd_frm(QWidget* parent = nullptr);
};

extern Tsp_jcghdgladd_frm* sp_jcghdgladd_frm;
