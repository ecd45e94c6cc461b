/*
 * Builds the khnfxslrb query dialog from the query spec looked up by the window's own short name.
 */
#include "analysis/sp_khnfxslrbfind.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_khnfxslrbfind_frm* sp_khnfxslrbfind_frm = nullptr;

Tsp_khnfxslrbfind_frm::Tsp_khnfxslrbfind_frm(QWidget* parent)
    : ReportQueryFrame(analysis::querySpec(QStringLiteral("khnfxslrb")), parent) {}

INVFREE_REGISTER_FORM(Tsp_khnfxslrbfind_frm, sp_khnfxslrbfind_frm)
