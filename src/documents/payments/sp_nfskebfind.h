/*
 * Year query dialog for the monthly customer payment report.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_nfskebfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_nfskebfind_frm(QWidget* parent = nullptr);
};

extern Tsp_nfskebfind_frm* sp_nfskebfind_frm;
