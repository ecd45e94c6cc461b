/*
 * Builds the khxshz query dialog from the query spec looked up by the window's own short name.
 */
#include "analysis/sp_khxshzfind.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_khxshzfind_frm* sp_khxshzfind_frm = nullptr;

Tsp_khxshzfind_frm::Tsp_khxshzfind_frm(QWidget* parent)
    : ReportQueryFrame(analysis::querySpec(QStringLiteral("khxshz")), parent) {}

INVFREE_REGISTER_FORM(Tsp_khxshzfind_frm, sp_khxshzfind_frm)
