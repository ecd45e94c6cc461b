/*
 * Summary report window of payments to suppliers.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_fkdhz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_fkdhz_frm(QWidget* parent = nullptr);
};

extern Tsp_fkdhz_frm* sp_fkdhz_frm;
