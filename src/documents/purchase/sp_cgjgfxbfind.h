/*
 * Declares the query dialog of the purchase price analysis report.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_cgjgfxbfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_cgjgfxbfind_frm(QWidget* parent = nullptr);
};

extern Tsp_cgjgfxbfind_frm* sp_cgjgfxbfind_frm;
