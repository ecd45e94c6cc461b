/*
 * Declares the query window that goes with sp_skdmx, and its global pointer.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_skdmxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_skdmxfind_frm(QWidget* parent = nullptr);
};

extern Tsp_skdmxfind_frm* sp_skdmxfind_frm;
