/*
 * Detail report window for other receipts, built on ReportWindowFrame.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_qtrkmx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_qtrkmx_frm(QWidget* parent = nullptr);
};

extern Tsp_qtrkmx_frm* sp_qtrkmx_frm;
