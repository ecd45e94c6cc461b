/*
 * Shows a Spby report from stockReportSpec, passing true where the sibling window sp_spbymx passes
 * false.
 */
#include "documents/stock/sp_spbyhz.h"

#include "documents/stock/stock_reports.h"
#include "shell/form_registry.h"

Tsp_spbyhz_frm* sp_spbyhz_frm = nullptr;

Tsp_spbyhz_frm::Tsp_spbyhz_frm(QWidget* parent)
    : ReportWindowFrame(stock::stockReportSpec(frames::DocumentType::Spby, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_spbyhz_frm, sp_spbyhz_frm)
