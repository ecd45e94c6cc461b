/*
 * Shows the purchase exchange detail report; the false passed to reportSpec selects detail over
 * summary.
 */
#include "documents/purchase/sp_cghhmx.h"

#include "documents/purchase/purchase_reports.h"
#include "shell/form_registry.h"

Tsp_cghhmx_frm* sp_cghhmx_frm = nullptr;

Tsp_cghhmx_frm::Tsp_cghhmx_frm(QWidget* parent)
    : ReportWindowFrame(purchase::reportSpec(purchase::DocType::Exchange, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_cghhmx_frm, sp_cghhmx_frm)
