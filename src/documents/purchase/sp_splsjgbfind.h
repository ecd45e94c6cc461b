/*
 * Declares the price history report's query dialog and its global pointer.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_splsjgbfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_splsjgbfind_frm(QWidget* parent = nullptr);
};

extern Tsp_splsjgbfind_frm* sp_splsjgbfind_frm;
