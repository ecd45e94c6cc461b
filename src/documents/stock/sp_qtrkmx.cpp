/*
 * Shows other receipts with one row per line, since the false passed to otherReportSpec selects
 * the detail report.
 */
#include "documents/stock/sp_qtrkmx.h"

#include "documents/stock/other_reports.h"
#include "shell/form_registry.h"

Tsp_qtrkmx_frm* sp_qtrkmx_frm = nullptr;

Tsp_qtrkmx_frm::Tsp_qtrkmx_frm(QWidget* parent)
    : ReportWindowFrame(stock::otherReportSpec(stock::OtherType::Receipt, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_qtrkmx_frm, sp_qtrkmx_frm)
