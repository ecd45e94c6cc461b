/*
 * Declares the query dialog that belongs to the spnfxseb report window.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_spnfxsebfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_spnfxsebfind_frm(QWidget* parent = nullptr);
};

extern Tsp_spnfxsebfind_frm* sp_spnfxsebfind_frm;
