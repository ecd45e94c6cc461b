/*
 * Declares a query dialog for exchange reports and its global pointer.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_xshhhzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_xshhhzfind_frm(QWidget* parent = nullptr);
};

extern Tsp_xshhhzfind_frm* sp_xshhhzfind_frm;
