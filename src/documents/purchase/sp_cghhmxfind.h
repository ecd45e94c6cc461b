/*
 * Declares the query dialog of the purchase exchange detail report.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_cghhmxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_cghhmxfind_frm(QWidget* parent = nullptr);
};

extern Tsp_cghhmxfind_frm* sp_cghhmxfind_frm;
