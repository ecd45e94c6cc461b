/*
 * Declares the editor window for new returns and its global pointer.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_xsthgladd_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_xsthgladd_frm(QWidget* parent = nullptr);
};

extern Tsp_xsthgladd_frm* sp_xsthgladd_frm;
