/*
 * Declares a receipt report window and its global pointer.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_cgzhmx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_cgzhmx_frm(QWidget* parent = nullptr);
};

extern Tsp_cgzhmx_frm* sp_cgzhmx_frm;
