/*
 * Declares a return report window and the global pointer to it.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_xsthmx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_xsthmx_frm(QWidget* parent = nullptr);
};

extern Tsp_xsthmx_frm* sp_xsthmx_frm;
