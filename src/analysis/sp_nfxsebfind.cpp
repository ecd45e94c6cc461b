/*
 * Builds the nfxseb query dialog from the query spec looked up by the window's own short name.
 */
#include "analysis/sp_nfxsebfind.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_nfxsebfind_frm* sp_nfxsebfind_frm = nullptr;

Tsp_nfxsebfind_frm::Tsp_nfxsebfind_frm(QWidget* parent)
    : ReportQueryFrame(analysis::querySpec(QStringLiteral("nfxseb")), parent) {}

INVFREE_REGISTER_FORM(Tsp_nfxsebfind_frm, sp_nfxsebfind_frm)
