/*
 * Builds the query dialog for page 1 of the stock alarm, the products above their upper limit, and
 * registers it.
 */
#include "documents/inventory/sp_kcbj2_find.h"

#include "documents/inventory/stock_views.h"
#include "shell/form_registry.h"

Tsp_kcbj2_find_frm* sp_kcbj2_find_frm = nullptr;

Tsp_kcbj2_find_frm::Tsp_kcbj2_find_frm(QWidget* parent)
    : ReportQueryFrame(inventory::stockViewQuery(inventory::StockView::Alarm, 1), parent) {}

INVFREE_REGISTER_FORM(Tsp_kcbj2_find_frm, sp_kcbj2_find_frm)
