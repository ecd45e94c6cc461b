/*
 * Asks for the conditions of the other issues detail report; its flag must agree with the one in
 * sp_qtckmx.
 */
#include "documents/stock/sp_qtckmxfind.h"

#include "documents/stock/other_reports.h"
#include "shell/form_registry.h"

Tsp_qtckmxfind_frm* sp_qtckmxfind_frm = nullptr;

Tsp_qtckmxfind_frm::Tsp_qtckmxfind_frm(QWidget* parent)
    : ReportQueryFrame(stock::otherReportQuery(stock::OtherType::Issue, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_qtckmxfind_frm, sp_qtckmxfind_frm)
