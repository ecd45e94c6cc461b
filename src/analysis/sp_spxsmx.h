/*
 * Declares the spxsmx report window and the global pointer that names it.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_spxsmx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_spxsmx_frm(QWidget* parent = nullptr);
};

extern Tsp_spxsmx_frm* sp_spxsmx_frm;
