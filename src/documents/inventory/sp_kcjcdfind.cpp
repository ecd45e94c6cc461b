/*
 * Builds the balance sheet's query dialog by passing balanceSheetQuery() to the generic query
 * frame, and registers the form.
 */
#include "documents/inventory/sp_kcjcdfind.h"

#include "documents/inventory/stock_views.h"
#include "shell/form_registry.h"

Tsp_kcjcdfind_frm* sp_kcjcdfind_frm = nullptr;

Tsp_kcjcdfind_frm::Tsp_kcjcdfind_frm(QWidget* parent) : ReportQueryFrame(inventory::balanceSheetQuery(), parent) {}

INVFREE_REGISTER_FORM(Tsp_kcjcdfind_frm, sp_kcjcdfind_frm)
