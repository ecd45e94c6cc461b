/*
 * Builds the nfxslrb query dialog from the query spec looked up by the window's own short name.
 */
#include "analysis/sp_nfxslrbfind.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_nfxslrbfind_frm* sp_nfxslrbfind_frm = nullptr;

Tsp_nfxslrbfind_frm::Tsp_nfxslrbfind_frm(QWidget* parent)
    : ReportQueryFrame(analysis::querySpec(QStringLiteral("nfxslrb")), parent) {}

INVFREE_REGISTER_FORM(Tsp_nfxslrbfind_frm, sp_nfxslrbfind_frm)
