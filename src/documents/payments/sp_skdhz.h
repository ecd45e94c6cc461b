/*
 * Declares the received-side report window built with true, and its pointer.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_skdhz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_skdhz_frm(QWidget* parent = nullptr);
};

extern Tsp_skdhz_frm* sp_skdhz_frm;
