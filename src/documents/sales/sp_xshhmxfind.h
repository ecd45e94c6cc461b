/*
 * Declares a query dialog for exchange reports and its global pointer.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_xshhmxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_xshhmxfind_frm(QWidget* parent = nullptr);
};

extern Tsp_xshhmxfind_frm* sp_xshhmxfind_frm;
