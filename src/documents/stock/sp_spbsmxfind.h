/*
 * Query dialog that goes with the sp_spbsmx report, built on ReportQueryFrame.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_spbsmxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_spbsmxfind_frm(QWidget* parent = nullptr);
};

extern Tsp_spbsmxfind_frm* sp_spbsmxfind_frm;
