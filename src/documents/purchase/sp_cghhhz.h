/*
 * Declares the purchase exchange summary window, which adds only a constructor.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_cghhhz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_cghhhz_frm(QWidget* parent = nullptr);
};

extern Tsp_cghhhz_frm* sp_cghhhz_frm;
