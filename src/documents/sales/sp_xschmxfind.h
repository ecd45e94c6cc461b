/*
 * Declares a query dialog for delivery reports and its global pointer.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_xschmxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_xschmxfind_frm(QWidget* parent = nullptr);
};

extern Tsp_xschmxfind_frm* sp_xschmxfind_frm;
