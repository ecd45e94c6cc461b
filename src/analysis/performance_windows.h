/*
 * Declares a window class and a query dialog class for each of ten reports, five listing delivery
 * lines and five showing totals. The classes add nothing but a constructor to
 * frames::ReportWindowFrame or frames::ReportQueryFrame; they differ in the spec which that
 * constructor passes to its base. A global pointer goes with each class and starts as null in the
 * source file that defines it.
 */
#pragma once

#include "frames/report_query.h"
#include "frames/report_window.h"

// The windows and dialogs of the performance reports (analysis/performance.h).

class Tsp_bmyjmx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_bmyjmx_frm(QWidget* parent = nullptr);
};
extern Tsp_bmyjmx_frm* sp_bmyjmx_frm;

// The class name has to stay equal to strings built from "bmyjmx": the window's spec puts
// "Tsp_bmyjmxfind_frm" in queryDialog, and the dialog's spec puts "Tsp_bmyjmx_frm" in reportClass.
// Renaming one class alone breaks that match, and the same holds for the other pairs.
class Tsp_bmyjmxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_bmyjmxfind_frm(QWidget* parent = nullptr);
};
extern Tsp_bmyjmxfind_frm* sp_bmyjmxfind_frm;

class Tsp_zryjmx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_zryjmx_frm(QWidget* parent = nullptr);
};
extern Tsp_zryjmx_frm* sp_zryjmx_frm;

class Tsp_zryjmxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_zryjmxfind_frm(QWidget* parent = nullptr);
};
extern Tsp_zryjmxfind_frm* sp_zryjmxfind_frm;

class Tsp_kfyyjmx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_kfyyjmx_frm(QWidget* parent = nullptr);
};
extern Tsp_kfyyjmx_frm* sp_kfyyjmx_frm;

class Tsp_kfyyjmxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_kfyyjmxfind_frm(QWidget* parent = nullptr);
};
extern Tsp_kfyyjmxfind_frm* sp_kfyyjmxfind_frm;

class Tsp_gdyyjmx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_gdyyjmx_frm(QWidget* parent = nullptr);
};
extern Tsp_gdyyjmx_frm* sp_gdyyjmx_frm;

class Tsp_gdyyjmxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_gdyyjmxfind_frm(QWidget* parent = nullptr);
};
extern Tsp_gdyyjmxfind_frm* sp_gdyyjmxfind_frm;

class Tsp_ywyyjmx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_ywyyjmx_frm(QWidget* parent = nullptr);
};
extern Tsp_ywyyjmx_frm* sp_ywyyjmx_frm;

class Tsp_ywyyjmxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_ywyyjmxfind_frm(QWidget* parent = nullptr);
};
extern Tsp_ywyyjmxfind_frm* sp_ywyyjmxfind_frm;

// One row per pair of department code and name with a single amount column, so its spec turns off
// the column chooser and the frozen columns that the family rule sets up.
class Tsp_bmyjhz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_bmyjhz_frm(QWidget* parent = nullptr);
};
extern Tsp_bmyjhz_frm* sp_bmyjhz_frm;

// Offers the same boxes as the dialog of the department details; in performanceQuery the two
// differ only in the summary flag given to documentProductInputs.
class Tsp_bmyjhzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_bmyjhzfind_frm(QWidget* parent = nullptr);
};
extern Tsp_bmyjhzfind_frm* sp_bmyjhzfind_frm;

class Tsp_zryjhz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_zryjhz_frm(QWidget* parent = nullptr);
};
extern Tsp_zryjhz_frm* sp_zryjhz_frm;

class Tsp_zryjhzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_zryjhzfind_frm(QWidget* parent = nullptr);
};
extern Tsp_zryjhzfind_frm* sp_zryjhzfind_frm;

class Tsp_kfyyjhz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_kfyyjhz_frm(QWidget* parent = nullptr);
};
extern Tsp_kfyyjhz_frm* sp_kfyyjhz_frm;

class Tsp_kfyyjhzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_kfyyjhzfind_frm(QWidget* parent = nullptr);
};
extern Tsp_kfyyjhzfind_frm* sp_kfyyjhzfind_frm;

class Tsp_gdyyjhz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_gdyyjhz_frm(QWidget* parent = nullptr);
};
extern Tsp_gdyyjhz_frm* sp_gdyyjhz_frm;

class Tsp_gdyyjhzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_gdyyjhzfind_frm(QWidget* parent = nullptr);
};
extern Tsp_gdyyjhzfind_frm* sp_gdyyjhzfind_frm;

class Tsp_ywyyjhz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_ywyyjhz_frm(QWidget* parent = nullptr);
};
extern Tsp_ywyyjhz_frm* sp_ywyyjhz_frm;

// Asks for the person by a.ywybh and a.ywyxm, the code and name on the delivery header, so no
// partner or staff table is needed for these two boxes.
class Tsp_ywyyjhzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_ywyyjhzfind_frm(QWidget* parent = nullptr);
};
extern Tsp_ywyyjhzfind_frm* sp_ywyyjhzfind_frm;
