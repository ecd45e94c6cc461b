/*
 * Declares the price history report window and its global pointer.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_splsjgb_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_splsjgb_frm(QWidget* parent = nullptr);
};

extern Tsp_splsjgb_frm* sp_splsjgb_frm;
