/*
 * Builds the khnfxslrb report window from the spec looked up by that name and registers it.
 */
#include "analysis/sp_khnfxslrb.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_khnfxslrb_frm* sp_khnfxslrb_frm = nullptr;

Tsp_khnfxslrb_frm::Tsp_khnfxslrb_frm(QWidget* parent)
    : ReportWindowFrame(analysis::reportSpec(QStringLiteral("khnfxslrb")), parent) {}

INVFREE_REGISTER_FORM(Tsp_khnfxslrb_frm, sp_khnfxslrb_frm)
