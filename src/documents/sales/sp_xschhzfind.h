/*
 * Declares a query dialog for delivery reports and its global pointer.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_xschhzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_xschhzfind_frm(QWidget* parent = nullptr);
};

extern Tsp_xschhzfind_frm* sp_xschhzfind_frm;
