/*
 * Declares a delivery report window and the global pointer to it.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_xschmx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_xschmx_frm(QWidget* parent = nullptr);
};

extern Tsp_xschmx_frm* sp_xschmx_frm;
