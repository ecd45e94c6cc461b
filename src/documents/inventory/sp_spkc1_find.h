/*
 * Declares the query dialog for the first stock-on-hand page.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_spkc1_find_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_spkc1_find_frm(QWidget* parent = nullptr);
};

extern Tsp_spkc1_find_frm* sp_spkc1_find_frm;
