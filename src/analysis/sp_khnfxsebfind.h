/*
 * Declares the query dialog that belongs to the khnfxseb report window.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_khnfxsebfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_khnfxsebfind_frm(QWidget* parent = nullptr);
};

extern Tsp_khnfxsebfind_frm* sp_khnfxsebfind_frm;
