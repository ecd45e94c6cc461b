/*
 * Declares the purchase exchange detail window, which adds only a constructor.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_cghhmx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_cghhmx_frm(QWidget* parent = nullptr);
};

extern Tsp_cghhmx_frm* sp_cghhmx_frm;
