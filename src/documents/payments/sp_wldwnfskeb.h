/*
 * Declares the yearly report window of the Received side and its global pointer.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_wldwnfskeb_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_wldwnfskeb_frm(QWidget* parent = nullptr);
};

extern Tsp_wldwnfskeb_frm* sp_wldwnfskeb_frm;
