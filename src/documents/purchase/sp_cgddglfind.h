/*
 * Declares the query dialog of the purchase order list, constructor only.
 */
#pragma once

#include "frames/list_query.h"

class Tsp_cgddglfind_frm : public frames::ListQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_cgddglfind_frm(QWidget* parent = nullptr);
};

extern Tsp_cgddglfind_frm* sp_cgddglfind_frm;
