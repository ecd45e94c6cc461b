/*
 * Declares a quotation report window and the global pointer to it.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_xsbjmx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_xsbjmx_frm(QWidget* parent = nullptr);
};

extern Tsp_xsbjmx_frm* sp_xsbjmx_frm;
