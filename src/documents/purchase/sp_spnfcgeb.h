/*
 * Declares the yearly product report window and its global pointer.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_spnfcgeb_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_spnfcgeb_frm(QWidget* parent = nullptr);
};

extern Tsp_spnfcgeb_frm* sp_spnfcgeb_frm;
