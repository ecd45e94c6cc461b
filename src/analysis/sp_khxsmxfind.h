/*
 * Declares the query dialog that belongs to the khxsmx report window.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_khxsmxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_khxsmxfind_frm(QWidget* parent = nullptr);
};

extern Tsp_khxsmxfind_frm* sp_khxsmxfind_frm;
