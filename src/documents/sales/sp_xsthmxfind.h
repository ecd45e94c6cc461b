/*
 * Declares a query dialog for return reports and its global pointer.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_xsthmxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_xsthmxfind_frm(QWidget* parent = nullptr);
};

extern Tsp_xsthmxfind_frm* sp_xsthmxfind_frm;
