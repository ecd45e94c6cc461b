/*
 * Declares the query dialog that belongs to the nfxseb report window.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_nfxsebfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_nfxsebfind_frm(QWidget* parent = nullptr);
};

extern Tsp_nfxsebfind_frm* sp_nfxsebfind_frm;
