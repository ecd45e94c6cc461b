/*
 * Declares the query window of the second receipt picker and its pointer.
 */
#pragma once

#include "frames/list_query.h"

class Tsp_cgzhglselect02find_frm : public frames::ListQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_cgzhglselect02find_frm(QWidget* parent = nullptr);
};

extern Tsp_cgzhglselect02find_frm* sp_cgzhglselect02find_frm;
