/*
 * Declares the purchase price analysis window, which adds only a constructor.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_cgjgfxb_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_cgjgfxb_frm(QWidget* parent = nullptr);
};

extern Tsp_cgjgfxb_frm* sp_cgjgfxb_frm;
