/*
 * Builds the nfxseb report window from the spec looked up by that name and registers it.
 */
#include "analysis/sp_nfxseb.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_nfxseb_frm* sp_nfxseb_frm = nullptr;

Tsp_nfxseb_frm::Tsp_nfxseb_frm(QWidget* parent)
    : ReportWindowFrame(analysis::reportSpec(QStringLiteral("nfxseb")), parent) {}

INVFREE_REGISTER_FORM(Tsp_nfxseb_frm, sp_nfxseb_frm)
