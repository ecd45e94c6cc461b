/*
 * Declares the spxslrphb report window and the global pointer that names it.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_spxslrphb_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_spxslrphb_frm(QWidget* parent = nullptr);
};

extern Tsp_spxslrphb_frm* sp_spxslrphb_frm;
