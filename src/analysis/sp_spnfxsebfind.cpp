/*
 * Builds the spnfxseb query dialog from the query spec looked up by the window's own short name.
 */
#include "analysis/sp_spnfxsebfind.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_spnfxsebfind_frm* sp_spnfxsebfind_frm = nullptr;

Tsp_spnfxsebfind_frm::Tsp_spnfxsebfind_frm(QWidget* parent)
    : ReportQueryFrame(analysis::querySpec(QStringLiteral("spnfxseb")), parent) {}

INVFREE_REGISTER_FORM(Tsp_spnfxsebfind_frm, sp_spnfxsebfind_frm)
