/*
 * Declares a query dialog for quotation reports and its global pointer.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_xsbjmxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_xsbjmxfind_frm(QWidget* parent = nullptr);
};

extern Tsp_xsbjmxfind_frm* sp_xsbjmxfind_frm;
