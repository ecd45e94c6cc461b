/*
 * Builds the spxsmx report window from the spec looked up by that name and registers it.
 */
#include "analysis/sp_spxsmx.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_spxsmx_frm* sp_spxsmx_frm = nullptr;

Tsp_spxsmx_frm::Tsp_spxsmx_frm(QWidget* parent)
    : ReportWindowFrame(analysis::reportSpec(QStringLiteral("spxsmx")), parent) {}

INVFREE_REGISTER_FORM(Tsp_spxsmx_frm, sp_spxsmx_frm)
