/*
 * Builds the query dialog for page 0 of the stock alarm, the products below their lower limit, and
 * registers it.
 */
#include "documents/inventory/sp_kcbj1_find.h"

#include "documents/inventory/stock_views.h"
#include "shell/form_registry.h"

Tsp_kcbj1_find_frm* sp_kcbj1_find_frm = nullptr;

Tsp_kcbj1_find_frm::Tsp_kcbj1_find_frm(QWidget* parent)
    : ReportQueryFrame(inventory::stockViewQuery(inventory::StockView::Alarm, 0), parent) {}

INVFREE_REGISTER_FORM(Tsp_kcbj1_find_frm, sp_kcbj1_find_frm)
