/*
 * Declares the query dialog that belongs to the khxslrphb report window.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_khxslrphbfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_khxslrphbfind_frm(QWidget* parent = nullptr);
};

extern Tsp_khxslrphbfind_frm* sp_khxslrphbfind_frm;
