/*
 * Shows a Spby report from stockReportSpec, passing false where the sibling window sp_spbyhz
 * passes true.
 */
#include "documents/stock/sp_spbymx.h"

#include "documents/stock/stock_reports.h"
#include "shell/form_registry.h"

Tsp_spbymx_frm* sp_spbymx_frm = nullptr;

Tsp_spbymx_frm::Tsp_spbymx_frm(QWidget* parent)
    : ReportWindowFrame(stock::stockReportSpec(frames::DocumentType::Spby, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_spbymx_frm, sp_spbymx_frm)
