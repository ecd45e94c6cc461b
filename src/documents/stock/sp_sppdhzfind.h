/*
 * Declares a report query dialog class and the global pointer to it.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_sppdhzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_sppdhzfind_frm(QWidget* parent = nullptr);
};

extern Tsp_sppdhzfind_frm* sp_sppdhzfind_frm;
