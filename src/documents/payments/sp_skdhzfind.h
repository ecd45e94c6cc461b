/*
 * Declares the query window that goes with sp_skdhz, and its global pointer.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_skdhzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_skdhzfind_frm(QWidget* parent = nullptr);
};

extern Tsp_skdhzfind_frm* sp_skdhzfind_frm;
