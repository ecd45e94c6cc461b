/*
 * Builds the spxsephb report window from the spec looked up by that name and registers it.
 */
#include "analysis/sp_spxsephb.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_spxsephb_frm* sp_spxsephb_frm = nullptr;

Tsp_spxsephb_frm::Tsp_spxsephb_frm(QWidget* parent)
    : ReportWindowFrame(analysis::reportSpec(QStringLiteral("spxsephb")), parent) {}

INVFREE_REGISTER_FORM(Tsp_spxsephb_frm, sp_spxsephb_frm)
