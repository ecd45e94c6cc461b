/*
 * Declares the received-side editor for existing payments and its global form pointer.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_skdglupdate_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_skdglupdate_frm(QWidget* parent = nullptr);
};

extern Tsp_skdglupdate_frm* sp_skdglupdate_frm;
