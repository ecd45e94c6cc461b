/*
 * Declares the query dialog that belongs to the khxshz report window.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_khxshzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_khxshzfind_frm(QWidget* parent = nullptr);
};

extern Tsp_khxshzfind_frm* sp_khxshzfind_frm;
