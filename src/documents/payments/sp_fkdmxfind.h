/*
 * Query dialog for the detail of supplier payments.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_fkdmxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_fkdmxfind_frm(QWidget* parent = nullptr);
};

extern Tsp_fkdmxfind_frm* sp_fkdmxfind_frm;
