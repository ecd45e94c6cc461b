/*
 * Declares a report query dialog class and the global pointer to it.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_spdbhzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_spdbhzfind_frm(QWidget* parent = nullptr);
};

extern Tsp_spdbhzfind_frm* sp_spdbhzfind_frm;
