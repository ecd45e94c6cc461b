/*
 * Query dialog for the other receipts detail report, built on the shared ReportQueryFrame.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_qtrkmxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_qtrkmxfind_frm(QWidget* parent = nullptr);
};

extern Tsp_qtrkmxfind_frm* sp_qtrkmxfind_frm;
