/*
 * Builds the spxslrphb query dialog from the query spec looked up by the window's own short name.
 */
#include "analysis/sp_spxslrphbfind.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_spxslrphbfind_frm* sp_spxslrphbfind_frm = nullptr;

Tsp_spxslrphbfind_frm::Tsp_spxslrphbfind_frm(QWidget* parent)
    : ReportQueryFrame(analysis::querySpec(QStringLiteral("spxslrphb")), parent) {}

INVFREE_REGISTER_FORM(Tsp_spxslrphbfind_frm, sp_spxslrphbfind_frm)
