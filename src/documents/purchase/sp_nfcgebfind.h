/*
 * Declares the overall yearly report's query dialog and its global pointer.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_nfcgebfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_nfcgebfind_frm(QWidget* parent = nullptr);
};

extern Tsp_nfcgebfind_frm* sp_nfcgebfind_frm;
