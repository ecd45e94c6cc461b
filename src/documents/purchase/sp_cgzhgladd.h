/*
 * Declares a document editor window class and its global pointer.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_cgzhgladd_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_cgzhgladd_frm(QWidget* parent = nullptr);
};

extern Tsp_cgzhgladd_frm* sp_cgzhgladd_frm;
