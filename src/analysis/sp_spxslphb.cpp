/*
 * Builds the spxslphb report window from the spec looked up by that name and registers it.
 */
#include "analysis/sp_spxslphb.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_spxslphb_frm* sp_spxslphb_frm = nullptr;

Tsp_spxslphb_frm::Tsp_spxslphb_frm(QWidget* parent)
    : ReportWindowFrame(analysis::reportSpec(QStringLiteral("spxslphb")), parent) {}

INVFREE_REGISTER_FORM(Tsp_spxslphb_frm, sp_spxslphb_frm)
