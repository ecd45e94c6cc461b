/*
 * Declares the received-side report window built with false, and its pointer.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_skdmx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_skdmx_frm(QWidget* parent = nullptr);
};

extern Tsp_skdmx_frm* sp_skdmx_frm;
