/*
 * Declares the query dialog of the purchase exchange list, constructor only.
 */
#pragma once

#include "frames/list_query.h"

class Tsp_cghhglfind_frm : public frames::ListQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_cghhglfind_frm(QWidget* parent = nullptr);
};

extern Tsp_cghhglfind_frm* sp_cghhglfind_frm;
