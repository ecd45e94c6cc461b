/*
 * Yearly report window of supplier payments by month.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_nffkeb_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_nffkeb_frm(QWidget* parent = nullptr);
};

extern Tsp_nffkeb_frm* sp_nffkeb_frm;
