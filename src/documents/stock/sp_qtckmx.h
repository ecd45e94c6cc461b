/*
 * Detail report window for other issues, built on ReportWindowFrame.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_qtckmx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_qtckmx_frm(QWidget* parent = nullptr);
};

extern Tsp_qtckmx_frm* sp_qtckmx_frm;
