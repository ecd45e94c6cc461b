/*
 * Declares the khnfxseb report window and the global pointer that names it.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_khnfxseb_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_khnfxseb_frm(QWidget* parent = nullptr);
};

extern Tsp_khnfxseb_frm* sp_khnfxseb_frm;
