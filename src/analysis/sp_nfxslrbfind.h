/*
 * Declares the query dialog that belongs to the nfxslrb report window.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_nfxslrbfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_nfxslrbfind_frm(QWidget* parent = nullptr);
};

extern Tsp_nfxslrbfind_frm* sp_nfxslrbfind_frm;
