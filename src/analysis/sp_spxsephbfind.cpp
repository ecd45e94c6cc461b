/*
 * Builds the spxsephb query dialog from the query spec looked up by the window's own short name.
 */
#include "analysis/sp_spxsephbfind.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_spxsephbfind_frm* sp_spxsephbfind_frm = nullptr;

Tsp_spxsephbfind_frm::Tsp_spxsephbfind_frm(QWidget* parent)
    : ReportQueryFrame(analysis::querySpec(QStringLiteral("spxsephb")), parent) {}

INVFREE_REGISTER_FORM(Tsp_spxsephbfind_frm, sp_spxsephbfind_frm)
