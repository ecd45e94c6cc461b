/*
 * Declares the quotation list's query dialog and the global pointer to it.
 */
#pragma once

#include "frames/list_query.h"

class Tsp_xsbjglfind_frm : public frames::ListQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_xsbjglfind_frm(QWidget* parent = nullptr);
};

extern Tsp_xsbjglfind_frm* sp_xsbjglfind_frm;
