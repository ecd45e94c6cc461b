/*
 * Declares the query dialog of the purchase order summary report.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_cgddhzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_cgddhzfind_frm(QWidget* parent = nullptr);
};

extern Tsp_cgddhzfind_frm* sp_cgddhzfind_frm;
