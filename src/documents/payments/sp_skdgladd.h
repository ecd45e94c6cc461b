/*
 * Editor window for a new customer payment, built on the document editor.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_skdgladd_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_skdgladd_frm(QWidget* parent = nullptr);
};

extern Tsp_skdgladd_frm* sp_skdgladd_frm;
