/*
 * Builds the spnfxslb report window from the spec looked up by that name and registers it.
 */
#include "analysis/sp_spnfxslb.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_spnfxslb_frm* sp_spnfxslb_frm = nullptr;

Tsp_spnfxslb_frm::Tsp_spnfxslb_frm(QWidget* parent)
    : ReportWindowFrame(analysis::reportSpec(QStringLiteral("spnfxslb")), parent) {}

INVFREE_REGISTER_FORM(Tsp_spnfxslb_frm, sp_spnfxslb_frm)
