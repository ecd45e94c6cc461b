/*
 * Builds the khxslrphb query dialog from the query spec looked up by the window's own short name.
 */
#include "analysis/sp_khxslrphbfind.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_khxslrphbfind_frm* sp_khxslrphbfind_frm = nullptr;

Tsp_khxslrphbfind_frm::Tsp_khxslrphbfind_frm(QWidget* parent)
    : ReportQueryFrame(analysis::querySpec(QStringLiteral("khxslrphb")), parent) {}

INVFREE_REGISTER_FORM(Tsp_khxslrphbfind_frm, sp_khxslrphbfind_frm)
