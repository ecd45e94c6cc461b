/*
 * Declares the receipt list's query window and its global pointer.
 */
#pragma once

#include "frames/list_query.h"

class Tsp_cgzhglfind_frm : public frames::ListQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_cgzhglfind_frm(QWidget* parent = nullptr);
};

extern Tsp_cgzhglfind_frm* sp_cgzhglfind_frm;
