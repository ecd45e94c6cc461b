/*
 * Builds the khxslrphb report window from the spec looked up by that name and registers it.
 */
#include "analysis/sp_khxslrphb.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_khxslrphb_frm* sp_khxslrphb_frm = nullptr;

Tsp_khxslrphb_frm::Tsp_khxslrphb_frm(QWidget* parent)
    : ReportWindowFrame(analysis::reportSpec(QStringLiteral("khxslrphb")), parent) {}

INVFREE_REGISTER_FORM(Tsp_khxslrphb_frm, sp_khxslrphb_frm)
