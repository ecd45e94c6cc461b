/*
 * Builds the spxsmx query dialog from the query spec looked up by the window's own short name.
 */
#include "analysis/sp_spxsmxfind.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_spxsmxfind_frm* sp_spxsmxfind_frm = nullptr;

Tsp_spxsmxfind_frm::Tsp_spxsmxfind_frm(QWidget* parent)
    : ReportQueryFrame(analysis::querySpec(QStringLiteral("spxsmx")), parent) {}

INVFREE_REGISTER_FORM(Tsp_spxsmxfind_frm, sp_spxsmxfind_frm)
