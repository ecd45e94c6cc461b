/*
 * Declares the query window of the first receipt picker and its pointer.
 */
#pragma once

#include "frames/list_query.h"

class Tsp_cgzhglselectfind_frm : public frames::ListQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_cgzhglselectfind_frm(QWidget* parent = nullptr);
};

extern Tsp_cgzhglselectfind_frm* sp_cgzhglselectfind_frm;
