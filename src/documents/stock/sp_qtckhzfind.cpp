/*
 * Asks for the conditions of the other issues summary; its flag must agree with the one in
 * sp_qtckhz.
 */
#include "documents/stock/sp_qtckhzfind.h"

#include "documents/stock/other_reports.h"
#include "shell/form_registry.h"

Tsp_qtckhzfind_frm* sp_qtckhzfind_frm = nullptr;

Tsp_qtckhzfind_frm::Tsp_qtckhzfind_frm(QWidget* parent)
    : ReportQueryFrame(stock::otherReportQuery(stock::OtherType::Issue, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_qtckhzfind_frm, sp_qtckhzfind_frm)
