/*
 * Declares the query dialog of the purchase order detail report.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_cgddmxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_cgddmxfind_frm(QWidget* parent = nullptr);
};

extern Tsp_cgddmxfind_frm* sp_cgddmxfind_frm;
