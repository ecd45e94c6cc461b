/*
 * Declares the purchase order detail window, which adds only a constructor.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_cgddmx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_cgddmx_frm(QWidget* parent = nullptr);
};

extern Tsp_cgddmx_frm* sp_cgddmx_frm;
