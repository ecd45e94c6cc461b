/*
 * Declares the editor window for changing purchase orders and its pointer.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_cgddglupdate_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_cgddglupdate_frm(QWidget* parent = nullptr);
};

extern Tsp_cgddglupdate_frm* sp_cgddglupdate_frm;
