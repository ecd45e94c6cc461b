/*
 * Editor window for changing an existing supplier payment.
 */
#pragma once

#include "frames/document_editor.h"

class Tsp_fkdglupdate_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_fkdglupdate_frm(QWidget* parent = nullptr);
};

extern Tsp_fkdglupdate_frm* sp_fkdglupdate_frm;
