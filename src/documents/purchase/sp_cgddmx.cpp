/*
 * Shows the purchase order detail report; the false passed to reportSpec selects detail over
 * summary.
 */
#include "documents/purchase/sp_cgddmx.h"

#include "documents/purchase/purchase_reports.h"
#include "shell/form_registry.h"

Tsp_cgddmx_frm* sp_cgddmx_frm = nullptr;

Tsp_cgddmx_frm::Tsp_cgddmx_frm(QWidget* parent)
    : ReportWindowFrame(purchase::reportSpec(purchase::DocType::Order, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_cgddmx_frm, sp_cgddmx_frm)
