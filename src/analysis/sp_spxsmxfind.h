/*
 * Declares the query dialog that belongs to the spxsmx report window.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_spxsmxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_spxsmxfind_frm(QWidget* parent = nullptr);
};

extern Tsp_spxsmxfind_frm* sp_spxsmxfind_frm;
