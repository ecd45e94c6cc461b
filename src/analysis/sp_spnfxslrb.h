/*
 * Declares the spnfxslrb report window and the global pointer that names it.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_spnfxslrb_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_spnfxslrb_frm(QWidget* parent = nullptr);
};

extern Tsp_spnfxslrb_frm* sp_spnfxslrb_frm;
