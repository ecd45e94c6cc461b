/*
 * Builds the spxslrphb report window from the spec looked up by that name and registers it.
 */
#include "analysis/sp_spxslrphb.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_spxslrphb_frm* sp_spxslrphb_frm = nullptr;

Tsp_spxslrphb_frm::Tsp_spxslrphb_frm(QWidget* parent)
    : ReportWindowFrame(analysis::reportSpec(QStringLiteral("spxslrphb")), parent) {}

INVFREE_REGISTER_FORM(Tsp_spxslrphb_frm, sp_spxslrphb_frm)
