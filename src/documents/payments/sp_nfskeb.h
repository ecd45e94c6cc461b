/*
 * Yearly report window of customer payments by month.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_nfskeb_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_nfskeb_frm(QWidget* parent = nullptr);
};

extern Tsp_nfskeb_frm* sp_nfskeb_frm;
