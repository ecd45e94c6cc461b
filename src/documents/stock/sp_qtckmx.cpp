/*
 * Shows other issues with one row per line, since the false passed to otherReportSpec selects the
 * detail report.
 */
#include "documents/stock/sp_qtckmx.h"

#include "documents/stock/other_reports.h"
#include "shell/form_registry.h"

Tsp_qtckmx_frm* sp_qtckmx_frm = nullptr;

Tsp_qtckmx_frm::Tsp_qtckmx_frm(QWidget* parent)
    : ReportWindowFrame(stock::otherReportSpec(stock::OtherType::Issue, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_qtckmx_frm, sp_qtckmx_frm)
