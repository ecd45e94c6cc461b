/*
 * Query dialog for the other receipts summary, built on the shared ReportQueryFrame.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_qtrkhzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_qtrkhzfind_frm(QWidget* parent = nullptr);
};

extern Tsp_qtrkhzfind_frm* sp_qtrkhzfind_frm;
