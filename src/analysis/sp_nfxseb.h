/*
 * Declares the nfxseb report window and the global pointer that names it.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_nfxseb_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_nfxseb_frm(QWidget* parent = nullptr);
};

extern Tsp_nfxseb_frm* sp_nfxseb_frm;
