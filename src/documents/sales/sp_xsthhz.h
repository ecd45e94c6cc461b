/*
 * Declares a return report window and the global pointer to it.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_xsthhz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_xsthhz_frm(QWidget* parent = nullptr);
};

extern Tsp_xsthhz_frm* sp_xsthhz_frm;
