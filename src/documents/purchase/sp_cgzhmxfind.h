/*
 * Declares the query dialog of Tsp_cgzhmx_frm and its global pointer.
 */
#pragma once

#include "frames/report_query.h"

class Tsp_cgzhmxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_cgzhmxfind_frm(QWidget* parent = nullptr);
};

extern Tsp_cgzhmxfind_frm* sp_cgzhmxfind_frm;
