/*
 * Declares the khxshz report window and the global pointer that names it.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_khxshz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_khxshz_frm(QWidget* parent = nullptr);
};

extern Tsp_khxshz_frm* sp_khxshz_frm;
