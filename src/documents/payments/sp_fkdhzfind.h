/*
 * Query dialog for the summary of supplier payments.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_fkdhzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_fkdhzfind_frm(QWidget* parent = nullptr);
};

extern Tsp_fkdhzfind_frm* sp_fkdhzfind_frm;
