/*
 * Declares the stock alarm window, a report frame configured through its constructor.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_kcbj_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_kcbj_frm(QWidget* parent = nullptr);
};

extern Tsp_kcbj_frm* sp_kcbj_frm;
