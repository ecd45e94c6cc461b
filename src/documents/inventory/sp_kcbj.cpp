/*
 * Builds the stock alarm window by passing the Alarm view's spec to the generic report frame, and
 * registers the form.
 */
#include "documents/inventory/sp_kcbj.h"

#include "documents/inventory/stock_views.h"
#include "shell/form_registry.h"

Tsp_kcbj_frm* sp_kcbj_frm = nullptr;

Tsp_kcbj_frm::Tsp_kcbj_frm(QWidget* parent)
    : ReportWindowFrame(inventory::stockViewSpec(inventory::StockView::Alarm), parent) {}

INVFREE_REGISTER_FORM(Tsp_kcbj_frm, sp_kcbj_frm)
