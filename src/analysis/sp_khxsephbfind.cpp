/*
 * Builds the khxsephb query dialog from the query spec looked up by the window's own short name.
 */
#include "analysis/sp_khxsephbfind.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_khxsephbfind_frm* sp_khxsephbfind_frm = nullptr;

Tsp_khxsephbfind_frm::Tsp_khxsephbfind_frm(QWidget* parent)
    : ReportQueryFrame(analysis::querySpec(QStringLiteral("khxsephb")), parent) {}

INVFREE_REGISTER_FORM(Tsp_khxsephbfind_frm, sp_khxsephbfind_frm)
