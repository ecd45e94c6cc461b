/*
 * Shows the purchase exchange summary report; the true passed to reportSpec selects summary over
 * detail.
 */
#include "documents/purchase/sp_cghhhz.h"

#include "documents/purchase/purchase_reports.h"
#include "shell/form_registry.h"

Tsp_cghhhz_frm* sp_cghhhz_frm = nullptr;

Tsp_cghhhz_frm::Tsp_cghhhz_frm(QWidget* parent)
    : ReportWindowFrame(purchase::reportSpec(purchase::DocType::Exchange, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_cghhhz_frm, sp_cghhhz_frm)
