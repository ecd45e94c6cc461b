/*
 * Declares the purchase order summary window, which adds only a constructor.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_cgddhz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_cgddhz_frm(QWidget* parent = nullptr);
};

extern Tsp_cgddhz_frm* sp_cgddhz_frm;
