/*
 * Summary report window for other issues, built on ReportWindowFrame.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_qtckhz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_qtckhz_frm(QWidget* parent = nullptr);
};

extern Tsp_qtckhz_frm* sp_qtckhz_frm;
