/*
 * Builds the query dialog for page 1 of stock on hand, the stock per warehouse, and registers it.
 */
#include "documents/inventory/sp_spkc2_find.h"

#include "documents/inventory/stock_views.h"
#include "shell/form_registry.h"

Tsp_spkc2_find_frm* sp_spkc2_find_frm = nullptr;

Tsp_spkc2_find_frm::Tsp_spkc2_find_frm(QWidget* parent)
    : ReportQueryFrame(inventory::stockViewQuery(inventory::StockView::OnHand, 1), parent) {}

INVFREE_REGISTER_FORM(Tsp_spkc2_find_frm, sp_spkc2_find_frm)
