/*
 * Declares the query dialog for the second stock-on-hand page.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_spkc2_find_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_spkc2_find_frm(QWidget* parent = nullptr);
};

extern Tsp_spkc2_find_frm* sp_spkc2_find_frm;
