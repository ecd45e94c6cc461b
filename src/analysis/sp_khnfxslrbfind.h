/*
 * Declares the query dialog that belongs to the khnfxslrb report window.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_khnfxslrbfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_khnfxslrbfind_frm(QWidget* parent = nullptr);
};

extern Tsp_khnfxslrbfind_frm* sp_khnfxslrbfind_frm;
