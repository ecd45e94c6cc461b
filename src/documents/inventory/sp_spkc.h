/*
 * Declares the stock-on-hand window, a report frame configured through its constructor.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_spkc_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_spkc_frm(QWidget* parent = nullptr);
};

extern Tsp_spkc_frm* sp_spkc_frm;
