/*
 * Detail report window of payments to suppliers.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_fkdmx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_fkdmx_frm(QWidget* parent = nullptr);
};

extern Tsp_fkdmx_frm* sp_fkdmx_frm;
