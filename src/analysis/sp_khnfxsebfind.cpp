/*
 * Builds the khnfxseb query dialog from the query spec looked up by the window's own short name.
 */
#include "analysis/sp_khnfxsebfind.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_khnfxsebfind_frm* sp_khnfxsebfind_frm = nullptr;

Tsp_khnfxsebfind_frm::Tsp_khnfxsebfind_frm(QWidget* parent)
    : ReportQueryFrame(analysis::querySpec(QStringLiteral("khnfxseb")), parent) {}

INVFREE_REGISTER_FORM(Tsp_khnfxsebfind_frm, sp_khnfxsebfind_frm)
