/*
 * Declares a report window class and the global pointer to it.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_spdbmx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_spdbmx_frm(QWidget* parent = nullptr);
};

extern Tsp_spdbmx_frm* sp_spdbmx_frm;
