/*
 * Builds the khxsephb report window from the spec looked up by that name and registers it.
 */
#include "analysis/sp_khxsephb.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_khxsephb_frm* sp_khxsephb_frm = nullptr;

Tsp_khxsephb_frm::Tsp_khxsephb_frm(QWidget* parent)
    : ReportWindowFrame(analysis::reportSpec(QStringLiteral("khxsephb")), parent) {}

INVFREE_REGISTER_FORM(Tsp_khxsephb_frm, sp_khxsephb_frm)
