/*
 * Builds the khxshz report window from the spec looked up by that name and registers it.
 */
#include "analysis/sp_khxshz.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_khxshz_frm* sp_khxshz_frm = nullptr;

Tsp_khxshz_frm::Tsp_khxshz_frm(QWidget* parent)
    : ReportWindowFrame(analysis::reportSpec(QStringLiteral("khxshz")), parent) {}

INVFREE_REGISTER_FORM(Tsp_khxshz_frm, sp_khxshz_frm)
