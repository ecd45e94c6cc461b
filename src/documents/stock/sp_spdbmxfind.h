/*
 * Declares a report query dialog class and the global pointer to it.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_spdbmxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_spdbmxfind_frm(QWidget* parent = nullptr);
};

extern Tsp_spdbmxfind_frm* sp_spdbmxfind_frm;
