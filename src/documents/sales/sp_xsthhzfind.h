/*
 * Declares a query dialog for return reports and its global pointer.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_xsthhzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_xsthhzfind_frm(QWidget* parent = nullptr);
};

extern Tsp_xsthhzfind_frm* sp_xsthhzfind_frm;
