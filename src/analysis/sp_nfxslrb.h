/*
 * Declares the nfxslrb report window and the global pointer that names it.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_nfxslrb_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_nfxslrb_frm(QWidget* parent = nullptr);
};

extern Tsp_nfxslrb_frm* sp_nfxslrb_frm;
