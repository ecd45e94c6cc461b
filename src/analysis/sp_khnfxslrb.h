/*
 * Declares the khnfxslrb report window and the global pointer that names it.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_khnfxslrb_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_khnfxslrb_frm(QWidget* parent = nullptr);
};

extern Tsp_khnfxslrb_frm* sp_khnfxslrb_frm;
