/*
 * Declares an order report window and the global pointer to it.
 */
#pragma once

#include "frames/report_window.h"

class Tsp_xsddhz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_xsddhz_frm(QWidget* parent = nullptr);
};

extern Tsp_xsddhz_frm* sp_xsddhz_frm;
