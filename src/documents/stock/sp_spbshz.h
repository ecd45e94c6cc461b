/*
 * Report window over Spbs documents, built on the shared ReportWindowFrame.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_spbshz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_spbshz_frm(QWidget* parent = nullptr);
};

extern Tsp_spbshz_frm* sp_spbshz_frm;
