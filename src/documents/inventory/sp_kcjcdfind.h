/*
 * Declares the query dialog that filters the balance sheet.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_kcjcdfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_kcjcdfind_frm(QWidget* parent = nullptr);
};

extern Tsp_kcjcdfind_frm* sp_kcjcdfind_frm;
