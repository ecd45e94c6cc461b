/*
 * Builds the spnfxseb report window from the spec looked up by that name and registers it.
 */
#include "analysis/sp_spnfxseb.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_spnfxseb_frm* sp_spnfxseb_frm = nullptr;

Tsp_spnfxseb_frm::Tsp_spnfxseb_frm(QWidget* parent)
    : ReportWindowFrame(analysis::reportSpec(QStringLiteral("spnfxseb")), parent) {}

INVFREE_REGISTER_FORM(Tsp_spnfxseb_frm, sp_spnfxseb_frm)
