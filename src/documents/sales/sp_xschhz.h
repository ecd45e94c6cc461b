/*
 * Declares a delivery report window and the global pointer to it.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_xschhz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_xschhz_frm(QWidget* parent = nullptr);
};

extern Tsp_xschhz_frm* sp_xschhz_frm;
