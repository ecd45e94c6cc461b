/*
 * Shows a Spbs report from stockReportSpec, passing true where the sibling window sp_spbsmx passes
 * false.
 */
#include "documents/stock/sp_spbshz.h"

#include "documents/stock/stock_reports.h"
#include "shell/form_registry.h"

Tsp_spbshz_frm* sp_spbshz_frm = nullptr;

Tsp_spbshz_frm::Tsp_spbshz_frm(QWidget* parent)
    : ReportWindowFrame(stock::stockReportSpec(frames::DocumentType::Spbs, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_spbshz_frm, sp_spbshz_frm)
