/*
 * Declares the editor window for modifying exchanges and its global pointer.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_xshhglupdate_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_xshhglupdate_frm(QWidget* parent = nullptr);
};

extern Tsp_xshhglupdate_frm* sp_xshhglupdate_frm;
