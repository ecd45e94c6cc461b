/*
 * Shows a Spbs report from stockReportSpec, passing false where the sibling window sp_spbshz
 * passes true.
 */
#include "documents/stock/sp_spbsmx.h"

#include "documents/stock/stock_reports.h"
#include "shell/form_registry.h"

Tsp_spbsmx_frm* sp_spbsmx_frm = nullptr;

Tsp_spbsmx_frm::Tsp_spbsmx_frm(QWidget* parent)
    : ReportWindowFrame(stock::stockReportSpec(frames::DocumentType::Spbs, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_spbsmx_frm, sp_spbsmx_frm)
