/*
 * Declares a report window class and the global pointer to it.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_spdbhz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_spdbhz_frm(QWidget* parent = nullptr);
};

extern Tsp_spdbhz_frm* sp_spdbhz_frm;
