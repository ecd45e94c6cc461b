/*
 * Report window over Spbs documents, the counterpart of sp_spbshz.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_spbsmx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_spbsmx_frm(QWidget* parent = nullptr);
};

extern Tsp_spbsmx_frm* sp_spbsmx_frm;
