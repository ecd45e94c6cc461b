/*
 * Declares the order list's query dialog and the global pointer to it.
 */
#pragma once

#include "frames/list_query.h"

class Tsp_xsddglfind_frm : public frames::ListQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_xsddglfind_frm(QWidget* parent = nullptr);
};

extern Tsp_xsddglfind_frm* sp_xsddglfind_frm;
