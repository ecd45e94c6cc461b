/*
 * Year query dialog for the monthly supplier payment report.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_nffkebfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_nffkebfind_frm(QWidget* parent = nullptr);
};

extern Tsp_nffkebfind_frm* sp_nffkebfind_frm;
