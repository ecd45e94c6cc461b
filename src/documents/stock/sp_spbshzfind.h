/*
 * Query dialog that goes with the sp_spbshz report, built on ReportQueryFrame.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_spbshzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_spbshzfind_frm(QWidget* parent = nullptr);
};

extern Tsp_spbshzfind_frm* sp_spbshzfind_frm;
