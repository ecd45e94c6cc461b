/*
 * Declares the yearly supplier report's query dialog and its global pointer.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_gysnfcgebfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_gysnfcgebfind_frm(QWidget* parent = nullptr);
};

extern Tsp_gysnfcgebfind_frm* sp_gysnfcgebfind_frm;
