/*
 * Declares the editor window for modifying receipts and its global pointer.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_cgzhglupdate_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_cgzhglupdate_frm(QWidget* parent = nullptr);
};

extern Tsp_cgzhglupdate_frm* sp_cgzhglupdate_frm;
