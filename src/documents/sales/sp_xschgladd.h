/*
 * Declares the editor window for new deliveries and its global pointer.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_xschgladd_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_xschgladd_frm(QWidget* parent = nullptr);
};

extern Tsp_xschgladd_frm* sp_xschgladd_frm;
