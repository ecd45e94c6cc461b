/*
 * Report window over Spby documents, built on the shared ReportWindowFrame.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_spbyhz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_spbyhz_frm(QWidget* parent = nullptr);
};

extern Tsp_spbyhz_frm* sp_spbyhz_frm;
