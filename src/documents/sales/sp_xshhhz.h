/*
 * Declares an exchange report window and the global pointer to it.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_xshhhz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_xshhhz_frm(QWidget* parent = nullptr);
};

extern Tsp_xshhhz_frm* sp_xshhhz_frm;
