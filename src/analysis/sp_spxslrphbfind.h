/*
 * Declares the query dialog that belongs to the spxslrphb report window.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_spxslrphbfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_spxslrphbfind_frm(QWidget* parent = nullptr);
};

extern Tsp_spxslrphbfind_frm* sp_spxslrphbfind_frm;
