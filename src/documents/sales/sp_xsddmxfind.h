/*
 * Declares a query dialog for order reports and its global pointer.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_xsddmxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_xsddmxfind_frm(QWidget* parent = nullptr);
};

extern Tsp_xsddmxfind_frm* sp_xsddmxfind_frm;
