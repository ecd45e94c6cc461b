/*
 * Declares the query dialog that belongs to the spnfxslb report window.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_spnfxslbfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_spnfxslbfind_frm(QWidget* parent = nullptr);
};

extern Tsp_spnfxslbfind_frm* sp_spnfxslbfind_frm;
