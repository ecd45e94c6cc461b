/*
 * Declares the khxslrphb report window and the global pointer that names it.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_khxslrphb_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_khxslrphb_frm(QWidget* parent = nullptr);
};

extern Tsp_khxslrphb_frm* sp_khxslrphb_frm;
