/*
 * Builds the spnfxslrb query dialog from the query spec looked up by the window's own short name.
 */
#include "analysis/sp_spnfxslrbfind.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_spnfxslrbfind_frm* sp_spnfxslrbfind_frm = nullptr;

Tsp_spnfxslrbfind_frm::Tsp_spnfxslrbfind_frm(QWidget* parent)
    : ReportQueryFrame(analysis::querySpec(QStringLiteral("spnfxslrb")), parent) {}

INVFREE_REGISTER_FORM(Tsp_spnfxslrbfind_frm, sp_spnfxslrbfind_frm)
