/*
 * Shows the purchase order summary report; the true passed to reportSpec selects summary over
 * detail.
 */
#include "documents/purchase/sp_cgddhz.h"

#include "documents/purchase/purchase_reports.h"
#include "shell/form_registry.h"

Tsp_cgddhz_frm* sp_cgddhz_frm = nullptr;

Tsp_cgddhz_frm::Tsp_cgddhz_frm(QWidget* parent)
    : ReportWindowFrame(purchase::reportSpec(purchase::DocType::Order, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_cgddhz_frm, sp_cgddhz_frm)
