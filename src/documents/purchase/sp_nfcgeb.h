#pragma once

#include "frames/report_window.h"

// The year's purchase amounts month by month, in a list beside a bar chart.
class Tsp_nfcgeb_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_nfcgeb_frm(QWidget* parent = nullptr);
};

extern Tsp_nfcgeb_frm* sp_nfcgeb_frm;
