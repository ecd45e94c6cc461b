/*
 * Report window over Spby documents, the counterpart of sp_spbyhz.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_spbymx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_spbymx_frm(QWidget* parent = nullptr);
};

extern Tsp_spbymx_frm* sp_spbymx_frm;
