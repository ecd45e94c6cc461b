/*
 * Declares a document editor window built on the shared editor frame, plus its global pointer.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_xsbjgladd_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_xsbjgladd_frm(QWidget* parent = nullptr);
};

extern Tsp_xsbjgladd_frm* sp_xsbjgladd_frm;
