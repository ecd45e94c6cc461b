/*
 * Declares the spnfxslb report window and the global pointer that names it.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_spnfxslb_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_spnfxslb_frm(QWidget* parent = nullptr);
};

extern Tsp_spnfxslb_frm* sp_spnfxslb_frm;
