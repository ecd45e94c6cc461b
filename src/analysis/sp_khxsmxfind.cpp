/*
 * Builds the khxsmx query dialog from the query spec looked up by the window's own short name.
 */
#include "analysis/sp_khxsmxfind.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_khxsmxfind_frm* sp_khxsmxfind_frm = nullptr;

Tsp_khxsmxfind_frm::Tsp_khxsmxfind_frm(QWidget* parent)
    : ReportQueryFrame(analysis::querySpec(QStringLiteral("khxsmx")), parent) {}

INVFREE_REGISTER_FORM(Tsp_khxsmxfind_frm, sp_khxsmxfind_frm)
