/*
 * Declares a receipt report window and its global pointer.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_cgzhhz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_cgzhhz_frm(QWidget* parent = nullptr);
};

extern Tsp_cgzhhz_frm* sp_cgzhhz_frm;
