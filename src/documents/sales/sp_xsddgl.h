/*
 * Declares the order list window and the global pointer to it.
 */
#pragma once

#include "frames/document_list.h"

class Tsp_xsddgl_frm : public frames::DocumentListFrame {
    Q_OBJECT
public:
    explicit Tsp_xsddgl_frm(QWidget* parent = nullptr);
};

extern Tsp_xsddgl_frm* sp_xsddgl_frm;
