/*
 * Declares the editor window for modifying returns and its global pointer.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_xsthglupdate_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_xsthglupdate_frm(QWidget* parent = nullptr);
};

extern Tsp_xsthglupdate_frm* sp_xsthglupdate_frm;
