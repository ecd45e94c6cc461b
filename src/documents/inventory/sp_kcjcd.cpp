/*
 * Builds the balance sheet window by passing balanceSheetSpec() to the generic report frame, and
 * registers the form.
 */
#include "documents/inventory/sp_kcjcd.h"

#include "documents/inventory/stock_views.h"
#include "shell/form_registry.h"

Tsp_kcjcd_frm* sp_kcjcd_frm = nullptr;

Tsp_kcjcd_frm::Tsp_kcjcd_frm(QWidget* parent) : ReportWindowFrame(inventory::balanceSheetSpec(), parent) {}

INVFREE_REGISTER_FORM(Tsp_kcjcd_frm, sp_kcjcd_frm)
