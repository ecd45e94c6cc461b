/*
 * Declares the query dialog that belongs to the spxshz report window.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_spxshzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_spxshzfind_frm(QWidget* parent = nullptr);
};

extern Tsp_spxshzfind_frm* sp_spxshzfind_frm;
