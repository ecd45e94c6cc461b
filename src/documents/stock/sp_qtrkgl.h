/*
 * List window for other receipts, with its behaviour inherited from DocumentListFrame.
 */
#pragma once

#include "frames/document_list.h"

class Tsp_qtrkgl_frm : public frames::DocumentListFrame {
    Q_OBJECT
public:
    explicit Tsp_qtrkgl_frm(QWidget* parent = nullptr);
};

extern Tsp_qtrkgl_frm* sp_qtrkgl_frm;
