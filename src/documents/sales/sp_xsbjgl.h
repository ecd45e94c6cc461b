/*
 * Declares the quotation list window and the global pointer to it.
 */
#pragma once

#include "frames/document_list.h"

class Tsp_xsbjgl_frm : public frames::DocumentListFrame {
    Q_OBJECT
public:
    explicit Tsp_xsbjgl_frm(QWidget* parent = nullptr);
};

extern Tsp_xsbjgl_frm* sp_xsbjgl_frm;
