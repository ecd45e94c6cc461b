/*
 * Declares the query dialog that belongs to the khxsephb report window.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_khxsephbfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_khxsephbfind_frm(QWidget* parent = nullptr);
};

extern Tsp_khxsephbfind_frm* sp_khxsephbfind_frm;
