/*
 * Query dialog that goes with the sp_spbymx report, built on ReportQueryFrame.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_spbymxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_spbymxfind_frm(QWidget* parent = nullptr);
};

extern Tsp_spbymxfind_frm* sp_spbymxfind_frm;
