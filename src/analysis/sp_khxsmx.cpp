/*
 * Builds the khxsmx report window from the spec looked up by that name and registers it.
 */
#include "analysis/sp_khxsmx.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_khxsmx_frm* sp_khxsmx_frm = nullptr;

Tsp_khxsmx_frm::Tsp_khxsmx_frm(QWidget* parent)
    : ReportWindowFrame(analysis::reportSpec(QStringLiteral("khxsmx")), parent) {}

INVFREE_REGISTER_FORM(Tsp_khxsmx_frm, sp_khxsmx_frm)
