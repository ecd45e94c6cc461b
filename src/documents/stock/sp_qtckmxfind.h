/*
 * Query dialog for the other issues detail report, built on the shared ReportQueryFrame.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_qtckmxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_qtckmxfind_frm(QWidget* parent = nullptr);
};

extern Tsp_qtckmxfind_frm* sp_qtckmxfind_frm;
