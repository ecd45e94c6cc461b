/*
 * Declares the yearly supplier report window and its global pointer.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_gysnfcgeb_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_gysnfcgeb_frm(QWidget* parent = nullptr);
};

extern Tsp_gysnfcgeb_frm* sp_gysnfcgeb_frm;
