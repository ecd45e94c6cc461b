/*
 * Declares the editor for new lend-out documents and its global pointer.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_jcdgladd_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_jcdgladd_frm(QWidget* parent = nullptr);
};

extern Tsp_jcdgladd_frm* sp_jcdgladd_frm;
