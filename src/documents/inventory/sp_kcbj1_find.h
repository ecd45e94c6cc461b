/*
 * Declares the query dialog for the first stock alarm page.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_kcbj1_find_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_kcbj1_find_frm(QWidget* parent = nullptr);
};

extern Tsp_kcbj1_find_frm* sp_kcbj1_find_frm;
