/*
 * Declares the query window for the Paid side's yearly report and its global pointer.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_wldwnffkebfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_wldwnffkebfind_frm(QWidget* parent = nullptr);
};

extern Tsp_wldwnffkebfind_frm* sp_wldwnffkebfind_frm;
