/*
 * Builds the spnfxslb query dialog from the query spec looked up by the window's own short name.
 */
#include "analysis/sp_spnfxslbfind.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_spnfxslbfind_frm* sp_spnfxslbfind_frm = nullptr;

Tsp_spnfxslbfind_frm::Tsp_spnfxslbfind_frm(QWidget* parent)
    : ReportQueryFrame(analysis::querySpec(QStringLiteral("spnfxslb")), parent) {}

INVFREE_REGISTER_FORM(Tsp_spnfxslbfind_frm, sp_spnfxslbfind_frm)
