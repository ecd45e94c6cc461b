#pragma once

#include "frames/report_window.h"

// "操作日志": who logged in and out, when and from which computer; the newest rows first.
class Tsp_czrz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_czrz_frm(QWidget* parent = nullptr);
    static frames::ReportSpec descriptor();
};

extern Tsp_czrz_frm* sp_czrz_frm;
