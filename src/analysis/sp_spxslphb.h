/*
 * Declares the spxslphb report window and the global pointer that names it.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_spxslphb_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_spxslphb_frm(QWidget* parent = nullptr);
};

extern Tsp_spxslphb_frm* sp_spxslphb_frm;
