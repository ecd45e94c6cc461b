/*
 * Declares a report window class and the global pointer to it.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_sppdhz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_sppdhz_frm(QWidget* parent = nullptr);
};

extern Tsp_sppdhz_frm* sp_sppdhz_frm;
