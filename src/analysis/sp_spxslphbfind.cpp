/*
 * Builds the spxslphb query dialog from the query spec looked up by the window's own short name.
 */
#include "analysis/sp_spxslphbfind.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_spxslphbfind_frm* sp_spxslphbfind_frm = nullptr;

Tsp_spxslphbfind_frm::Tsp_spxslphbfind_frm(QWidget* parent)
    : ReportQueryFrame(analysis::querySpec(QStringLiteral("spxslphb")), parent) {}

INVFREE_REGISTER_FORM(Tsp_spxslphbfind_frm, sp_spxslphbfind_frm)
