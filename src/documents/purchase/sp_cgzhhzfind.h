/*
 * Declares the query dialog of Tsp_cgzhhz_frm and its global pointer.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_cgzhhzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_cgzhhzfind_frm(QWidget* parent = nullptr);
};

extern Tsp_cgzhhzfind_frm* sp_cgzhhzfind_frm;
