/*
 * Gives ten performance reports, five of delivery lines (yjmx) and five of totals (yjhz), a window
 * and a query dialog each. The constructors hold no logic: each passes a report name to
 * analysis::reportSpec or analysis::querySpec and hands the finished spec to the shared frame
 * class, which receives everything specific to the report that way. Window and dialog of one
 * report must use the same name, since each spec names the other class by a string built from it.
 * The registration line after each constructor takes the class together with its global pointer.
 */
#include "analysis/performance_windows.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_bmyjmx_frm* sp_bmyjmx_frm = nullptr;
// The name must be one listed in kMembers. For "bmyjmx" reportSpec first fills in the family's
// captions, files and rights, then performanceReport splits the name into "bm" and "yjmx" and adds
// the statement and columns.
Tsp_bmyjmx_frm::Tsp_bmyjmx_frm(QWidget* parent)
    : ReportWindowFrame(analysis::reportSpec(QStringLiteral("bmyjmx")), parent) {}
INVFREE_REGISTER_FORM(Tsp_bmyjmx_frm, sp_bmyjmx_frm)

Tsp_bmyjmxfind_frm* sp_bmyjmxfind_frm = nullptr;
// In the department dialogs performanceQuery swaps the code box Edit57 for the department tree
// Edit25 and removes the name box Edit58; the other four roles keep both boxes.
Tsp_bmyjmxfind_frm::Tsp_bmyjmxfind_frm(QWidget* parent)
    : ReportQueryFrame(analysis::querySpec(QStringLiteral("bmyjmx")), parent) {}
INVFREE_REGISTER_FORM(Tsp_bmyjmxfind_frm, sp_bmyjmxfind_frm)

Tsp_zryjmx_frm* sp_zryjmx_frm = nullptr;
Tsp_zryjmx_frm::Tsp_zryjmx_frm(QWidget* parent)
    : ReportWindowFrame(analysis::reportSpec(QStringLiteral("zryjmx")), parent) {}
INVFREE_REGISTER_FORM(Tsp_zryjmx_frm, sp_zryjmx_frm)

Tsp_zryjmxfind_frm* sp_zryjmxfind_frm = nullptr;
Tsp_zryjmxfind_frm::Tsp_zryjmxfind_frm(QWidget* parent)
    : ReportQueryFrame(analysis::querySpec(QStringLiteral("zryjmx")), parent) {}
INVFREE_REGISTER_FORM(Tsp_zryjmxfind_frm, sp_zryjmxfind_frm)

Tsp_kfyyjmx_frm* sp_kfyyjmx_frm = nullptr;
// The double y is no slip: the prefix "kfy" meets the suffix "yjmx". With a single y the name
// matches no role.
Tsp_kfyyjmx_frm::Tsp_kfyyjmx_frm(QWidget* parent)
    : ReportWindowFrame(analysis::reportSpec(QStringLiteral("kfyyjmx")), parent) {}
INVFREE_REGISTER_FORM(Tsp_kfyyjmx_frm, sp_kfyyjmx_frm)

Tsp_kfyyjmxfind_frm* sp_kfyyjmxfind_frm = nullptr;
Tsp_kfyyjmxfind_frm::Tsp_kfyyjmxfind_frm(QWidget* parent)
    : ReportQueryFrame(analysis::querySpec(QStringLiteral("kfyyjmx")), parent) {}
INVFREE_REGISTER_FORM(Tsp_kfyyjmxfind_frm, sp_kfyyjmxfind_frm)

Tsp_gdyyjmx_frm* sp_gdyyjmx_frm = nullptr;
Tsp_gdyyjmx_frm::Tsp_gdyyjmx_frm(QWidget* parent)
    : ReportWindowFrame(analysis::reportSpec(QStringLiteral("gdyyjmx")), parent) {}
INVFREE_REGISTER_FORM(Tsp_gdyyjmx_frm, sp_gdyyjmx_frm)

Tsp_gdyyjmxfind_frm* sp_gdyyjmxfind_frm = nullptr;
Tsp_gdyyjmxfind_frm::Tsp_gdyyjmxfind_frm(QWidget* parent)
    : ReportQueryFrame(analysis::querySpec(QStringLiteral("gdyyjmx")), parent) {}
INVFREE_REGISTER_FORM(Tsp_gdyyjmxfind_frm, sp_gdyyjmxfind_frm)

Tsp_ywyyjmx_frm* sp_ywyyjmx_frm = nullptr;
Tsp_ywyyjmx_frm::Tsp_ywyyjmx_frm(QWidget* parent)
    : ReportWindowFrame(analysis::reportSpec(QStringLiteral("ywyyjmx")), parent) {}
INVFREE_REGISTER_FORM(Tsp_ywyyjmx_frm, sp_ywyyjmx_frm)

Tsp_ywyyjmxfind_frm* sp_ywyyjmxfind_frm = nullptr;
Tsp_ywyyjmxfind_frm::Tsp_ywyyjmxfind_frm(QWidget* parent)
    : ReportQueryFrame(analysis::querySpec(QStringLiteral("ywyyjmx")), parent) {}
INVFREE_REGISTER_FORM(Tsp_ywyyjmxfind_frm, sp_ywyyjmxfind_frm)

Tsp_bmyjhz_frm* sp_bmyjhz_frm = nullptr;
// A "yjhz" name selects the summary branch: sum(b.je) grouped by a.bmbh and a.bmmc, in place of
// one row per line.
Tsp_bmyjhz_frm::Tsp_bmyjhz_frm(QWidget* parent)
    : ReportWindowFrame(analysis::reportSpec(QStringLiteral("bmyjhz")), parent) {}
INVFREE_REGISTER_FORM(Tsp_bmyjhz_frm, sp_bmyjhz_frm)

Tsp_bmyjhzfind_frm* sp_bmyjhzfind_frm = nullptr;
Tsp_bmyjhzfind_frm::Tsp_bmyjhzfind_frm(QWidget* parent)
    : ReportQueryFrame(analysis::querySpec(QStringLiteral("bmyjhz")), parent) {}
INVFREE_REGISTER_FORM(Tsp_bmyjhzfind_frm, sp_bmyjhzfind_frm)

Tsp_zryjhz_frm* sp_zryjhz_frm = nullptr;
Tsp_zryjhz_frm::Tsp_zryjhz_frm(QWidget* parent)
    : ReportWindowFrame(analysis::reportSpec(QStringLiteral("zryjhz")), parent) {}
INVFREE_REGISTER_FORM(Tsp_zryjhz_frm, sp_zryjhz_frm)

Tsp_zryjhzfind_frm* sp_zryjhzfind_frm = nullptr;
Tsp_zryjhzfind_frm::Tsp_zryjhzfind_frm(QWidget* parent)
    : ReportQueryFrame(analysis::querySpec(QStringLiteral("zryjhz")), parent) {}
INVFREE_REGISTER_FORM(Tsp_zryjhzfind_frm, sp_zryjhzfind_frm)

Tsp_kfyyjhz_frm* sp_kfyyjhz_frm = nullptr;
Tsp_kfyyjhz_frm::Tsp_kfyyjhz_frm(QWidget* parent)
    : ReportWindowFrame(analysis::reportSpec(QStringLiteral("kfyyjhz")), parent) {}
INVFREE_REGISTER_FORM(Tsp_kfyyjhz_frm, sp_kfyyjhz_frm)

Tsp_kfyyjhzfind_frm* sp_kfyyjhzfind_frm = nullptr;
Tsp_kfyyjhzfind_frm::Tsp_kfyyjhzfind_frm(QWidget* parent)
    : ReportQueryFrame(analysis::querySpec(QStringLiteral("kfyyjhz")), parent) {}
INVFREE_REGISTER_FORM(Tsp_kfyyjhzfind_frm, sp_kfyyjhzfind_frm)

Tsp_gdyyjhz_frm* sp_gdyyjhz_frm = nullptr;
Tsp_gdyyjhz_frm::Tsp_gdyyjhz_frm(QWidget* parent)
    : ReportWindowFrame(analysis::reportSpec(QStringLiteral("gdyyjhz")), parent) {}
INVFREE_REGISTER_FORM(Tsp_gdyyjhz_frm, sp_gdyyjhz_frm)

Tsp_gdyyjhzfind_frm* sp_gdyyjhzfind_frm = nullptr;
Tsp_gdyyjhzfind_frm::Tsp_gdyyjhzfind_frm(QWidget* parent)
    : ReportQueryFrame(analysis::querySpec(QStringLiteral("gdyyjhz")), parent) {}
INVFREE_REGISTER_FORM(Tsp_gdyyjhzfind_frm, sp_gdyyjhzfind_frm)

Tsp_ywyyjhz_frm* sp_ywyyjhz_frm = nullptr;
// This report has number 10 in its group, so its rights keys read "05a8g1k1z" to "05a8g1k4z" and
// not "f10".
Tsp_ywyyjhz_frm::Tsp_ywyyjhz_frm(QWidget* parent)
    : ReportWindowFrame(analysis::reportSpec(QStringLiteral("ywyyjhz")), parent) {}
INVFREE_REGISTER_FORM(Tsp_ywyyjhz_frm, sp_ywyyjhz_frm)

Tsp_ywyyjhzfind_frm* sp_ywyyjhzfind_frm = nullptr;
Tsp_ywyyjhzfind_frm::Tsp_ywyyjhzfind_frm(QWidget* parent)
    : ReportQueryFrame(analysis::querySpec(QStringLiteral("ywyyjhz")), parent) {}
INVFREE_REGISTER_FORM(Tsp_ywyyjhzfind_frm, sp_ywyyjhzfind_frm)
