/*
 * Declares the spxsephb report window and the global pointer that names it.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_spxsephb_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_spxsephb_frm(QWidget* parent = nullptr);
};

extern Tsp_spxsephb_frm* sp_spxsephb_frm;
