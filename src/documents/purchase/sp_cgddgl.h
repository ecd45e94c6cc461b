/*
 * Declares the purchase order list window, which adds only a constructor.
 */
#pragma once

#include "frames/document_list.h"

class Tsp_cgddgl_frm : public frames::DocumentListFrame {
    Q_OBJECT
public:
    explicit Tsp_cgddgl_frm(QWidget* parent = nullptr);
};

extern Tsp_cgddgl_frm* sp_cgddgl_frm;
