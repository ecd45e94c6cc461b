/*
 * Declares the query dialog that belongs to the spnfxslrb report window.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_spnfxslrbfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_spnfxslrbfind_frm(QWidget* parent = nullptr);
};

extern Tsp_spnfxslrbfind_frm* sp_spnfxslrbfind_frm;
