/*
 * Declares a query dialog for quotation reports and its global pointer.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_xsbjhzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_xsbjhzfind_frm(QWidget* parent = nullptr);
};

extern Tsp_xsbjhzfind_frm* sp_xsbjhzfind_frm;
