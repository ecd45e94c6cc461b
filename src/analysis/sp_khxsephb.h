/*
 * Declares the khxsephb report window and the global pointer that names it.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_khxsephb_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_khxsephb_frm(QWidget* parent = nullptr);
};

extern Tsp_khxsephb_frm* sp_khxsephb_frm;
