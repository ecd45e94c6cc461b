/*
 * Builds the spnfxslrb report window from the spec looked up by that name and registers it.
 */
#include "analysis/sp_spnfxslrb.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_spnfxslrb_frm* sp_spnfxslrb_frm = nullptr;

Tsp_spnfxslrb_frm::Tsp_spnfxslrb_frm(QWidget* parent)
    : ReportWindowFrame(analysis::reportSpec(QStringLiteral("spnfxslrb")), parent) {}

INVFREE_REGISTER_FORM(Tsp_spnfxslrb_frm, sp_spnfxslrb_frm)
