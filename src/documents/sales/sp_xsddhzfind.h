/*
 * Declares a query dialog for order reports and its global pointer.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_xsddhzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_xsddhzfind_frm(QWidget* parent = nullptr);
};

extern Tsp_xsddhzfind_frm* sp_xsddhzfind_frm;
