/*
 * Declares a quotation report window and the global pointer to it.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_xsbjhz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_xsbjhz_frm(QWidget* parent = nullptr);
};

extern Tsp_xsbjhz_frm* sp_xsbjhz_frm;
