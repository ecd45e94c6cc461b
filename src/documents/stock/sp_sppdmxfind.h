/*
 * Declares a report query dialog class and the global pointer to it.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_sppdmxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_sppdmxfind_frm(QWidget* parent = nullptr);
};

extern Tsp_sppdmxfind_frm* sp_sppdmxfind_frm;
