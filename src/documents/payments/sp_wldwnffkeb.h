/*
 * Declares the yearly report window of the Paid side and its global pointer.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_wldwnffkeb_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_wldwnffkeb_frm(QWidget* parent = nullptr);
};

extern Tsp_wldwnffkeb_frm* sp_wldwnffkeb_frm;
