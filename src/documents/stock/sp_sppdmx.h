/*
 * Declares a report window class and the global pointer to it.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_sppdmx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_sppdmx_frm(QWidget* parent = nullptr);
};

extern Tsp_sppdmx_frm* sp_sppdmx_frm;
