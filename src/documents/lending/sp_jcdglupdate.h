/*
 * Declares the editor for changing lend-out documents and its global pointer.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_jcdglupdate_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_jcdglupdate_frm(QWidget* parent = nullptr);
};

extern Tsp_jcdglupdate_frm* sp_jcdglupdate_frm;
