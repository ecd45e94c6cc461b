/*
 * Builds the spxshz query dialog from the query spec looked up by the window's own short name.
 */
#include "analysis/sp_spxshzfind.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_spxshzfind_frm* sp_spxshzfind_frm = nullptr;

Tsp_spxshzfind_frm::Tsp_spxshzfind_frm(QWidget* parent)
    : ReportQueryFrame(analysis::querySpec(QStringLiteral("spxshz")), parent) {}

INVFREE_REGISTER_FORM(Tsp_spxshzfind_frm, sp_spxshzfind_frm)
