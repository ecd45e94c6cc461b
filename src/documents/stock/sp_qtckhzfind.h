/*
 * Query dialog for the other issues summary, built on the shared ReportQueryFrame.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_qtckhzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_qtckhzfind_frm(QWidget* parent = nullptr);
};

extern Tsp_qtckhzfind_frm* sp_qtckhzfind_frm;
