/*
 * Declares the yearly product report's query dialog and its global pointer.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_spnfcgebfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_spnfcgebfind_frm(QWidget* parent = nullptr);
};

extern Tsp_spnfcgebfind_frm* sp_spnfcgebfind_frm;
