/*
 * Builds the stock-on-hand window by passing the OnHand view's spec to the generic report frame,
 * and registers the form.
 */
#include "documents/inventory/sp_spkc.h"

#include "documents/inventory/stock_views.h"
#include "shell/form_registry.h"

Tsp_spkc_frm* sp_spkc_frm = nullptr;

Tsp_spkc_frm::Tsp_spkc_frm(QWidget* parent)
    : ReportWindowFrame(inventory::stockViewSpec(inventory::StockView::OnHand), parent) {}

INVFREE_REGISTER_FORM(Tsp_spkc_frm, sp_spkc_frm)
