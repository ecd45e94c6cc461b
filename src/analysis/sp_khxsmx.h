/*
 * Declares the khxsmx report window and the global pointer that names it.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_khxsmx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_khxsmx_frm(QWidget* parent = nullptr);
};

extern Tsp_khxsmx_frm* sp_khxsmx_frm;
