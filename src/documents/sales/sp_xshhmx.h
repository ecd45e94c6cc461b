/*
 * Declares an exchange report window and the global pointer to it.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_xshhmx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_xshhmx_frm(QWidget* parent = nullptr);
};

extern Tsp_xshhmx_frm* sp_xshhmx_frm;
