/*
 * Shows other receipts totalled per product, since the true passed to otherReportSpec selects the
 * summary report.
 */
#include "documents/stock/sp_qtrkhz.h"

#include "documents/stock/other_reports.h"
#include "shell/form_registry.h"

Tsp_qtrkhz_frm* sp_qtrkhz_frm = nullptr;

Tsp_qtrkhz_frm::Tsp_qtrkhz_frm(QWidget* parent)
    : ReportWindowFrame(stock::otherReportSpec(stock::OtherType::Receipt, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_qtrkhz_frm, sp_qtrkhz_frm)
