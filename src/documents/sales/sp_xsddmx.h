/*
 * Declares an order report window and the global pointer to it.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_xsddmx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_xsddmx_frm(QWidget* parent = nullptr);
};

extern Tsp_xsddmx_frm* sp_xsddmx_frm;
