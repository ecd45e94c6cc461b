/*
 * Declares the query dialog that belongs to the spxslphb report window.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_spxslphbfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_spxslphbfind_frm(QWidget* parent = nullptr);
};

extern Tsp_spxslphbfind_frm* sp_spxslphbfind_frm;
