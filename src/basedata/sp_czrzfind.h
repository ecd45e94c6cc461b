#pragma once

#include "frames/report_query.h"

// "查询" of the operation log: every filled box narrows the whole log, no longer the newest 100.
class Tsp_czrzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_czrzfind_frm(QWidget* parent = nullptr);
    static frames::ReportQuerySpec descriptor();
};

extern Tsp_czrzfind_frm* sp_czrzfind_frm;
