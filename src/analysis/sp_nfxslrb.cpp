/*
 * Builds the nfxslrb report window from the spec looked up by that name and registers it.
 */
#include "analysis/sp_nfxslrb.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_nfxslrb_frm* sp_nfxslrb_frm = nullptr;

Tsp_nfxslrb_frm::Tsp_nfxslrb_frm(QWidget* parent)
    : ReportWindowFrame(analysis::reportSpec(QStringLiteral("nfxslrb")), parent) {}

INVFREE_REGISTER_FORM(Tsp_nfxslrb_frm, sp_nfxslrb_frm)
