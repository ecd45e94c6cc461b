/*
 * Declares the query dialog of the purchase exchange summary report.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_cghhhzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_cghhhzfind_frm(QWidget* parent = nullptr);
};

extern Tsp_cghhhzfind_frm* sp_cghhhzfind_frm;
