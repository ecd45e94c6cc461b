/*
 * Builds the query dialog for page 0 of stock on hand, the totals over the warehouses, and
 * registers it.
 */
#include "documents/inventory/sp_spkc1_find.h"

#include "documents/inventory/stock_views.h"
#include "shell/form_registry.h"

Tsp_spkc1_find_frm* sp_spkc1_find_frm = nullptr;

Tsp_spkc1_find_frm::Tsp_spkc1_find_frm(QWidget* parent)
    : ReportQueryFrame(inventory::stockViewQuery(inventory::StockView::OnHand, 0), parent) {}

INVFREE_REGISTER_FORM(Tsp_spkc1_find_frm, sp_spkc1_find_frm)
