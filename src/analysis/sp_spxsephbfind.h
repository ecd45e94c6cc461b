/*
 * Declares the query dialog that belongs to the spxsephb report window.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_spxsephbfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_spxsephbfind_frm(QWidget* parent = nullptr);
};

extern Tsp_spxsephbfind_frm* sp_spxsephbfind_frm;
