/*
 * Declares the spxshz report window and the global pointer that names it.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_spxshz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_spxshz_frm(QWidget* parent = nullptr);
};

extern Tsp_spxshz_frm* sp_spxshz_frm;
