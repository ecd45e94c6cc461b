/*
 * Declares the query window for the Received side's yearly report and its global pointer.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_wldwnfskebfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_wldwnfskebfind_frm(QWidget* parent = nullptr);
};

extern Tsp_wldwnfskebfind_frm* sp_wldwnfskebfind_frm;
