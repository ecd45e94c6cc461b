/*
 * Declares the editor window for modifying orders and its global pointer.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_xsddglupdate_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_xsddglupdate_frm(QWidget* parent = nullptr);
};

extern Tsp_xsddglupdate_frm* sp_xsddglupdate_frm;
