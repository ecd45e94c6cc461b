/*
 * Shows other issues totalled per product, since the true passed to otherReportSpec selects the
 * summary report.
 */
#include "documents/stock/sp_qtckhz.h"

#include "documents/stock/other_reports.h"
#include "shell/form_registry.h"

Tsp_qtckhz_frm* sp_qtckhz_frm = nullptr;

Tsp_qtckhz_frm::Tsp_qtckhz_frm(QWidget* parent)
    : ReportWindowFrame(stock::otherReportSpec(stock::OtherType::Issue, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_qtckhz_frm, sp_qtckhz_frm)
