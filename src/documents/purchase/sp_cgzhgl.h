/*
 * Declares the purchase receipt list window, which adds only a constructor.
 */
#pragma once

#include "frames/document_list.h"

class Tsp_cgzhgl_frm : public frames::DocumentListFrame {
    Q_OBJECT
public:
    explicit Tsp_cgzhgl_frm(QWidget* parent = nullptr);
};

extern Tsp_cgzhgl_frm* sp_cgzhgl_frm;
