/*
 * Declares the balance sheet window, a report frame configured through its constructor.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_kcjcd_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_kcjcd_frm(QWidget* parent = nullptr);
};

extern Tsp_kcjcd_frm* sp_kcjcd_frm;
