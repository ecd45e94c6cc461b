/*
 * Summary report window for other receipts, built on ReportWindowFrame.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_qtrkhz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_qtrkhz_frm(QWidget* parent = nullptr);
};

extern Tsp_qtrkhz_frm* sp_qtrkhz_frm;
