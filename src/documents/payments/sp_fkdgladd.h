/*
 * Editor window for a new supplier payment, built on the document editor.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_fkdgladd_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_fkdgladd_frm(QWidget* parent = nullptr);
};

extern Tsp_fkdgladd_frm* sp_fkdgladd_frm;
