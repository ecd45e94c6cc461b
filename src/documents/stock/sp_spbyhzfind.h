/*
 * Query dialog that goes with the sp_spbyhz report, built on ReportQueryFrame.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_spbyhzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_spbyhzfind_frm(QWidget* parent = nullptr);
};

extern Tsp_spbyhzfind_frm* sp_spbyhzfind_frm;
