/*
 * Declares the spnfxseb report window and the global pointer that names it.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_spnfxseb_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_spnfxseb_frm(QWidget* parent = nullptr);
};

extern Tsp_spnfxseb_frm* sp_spnfxseb_frm;
