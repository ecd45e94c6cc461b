/*
 * Asks for the conditions of the other receipts detail report; its flag must agree with the one in
 * sp_qtrkmx.
 */
#include "documents/stock/sp_qtrkmxfind.h"

#include "documents/stock/other_reports.h"
#include "shell/form_registry.h"

Tsp_qtrkmxfind_frm* sp_qtrkmxfind_frm = nullptr;

Tsp_qtrkmxfind_frm::Tsp_qtrkmxfind_frm(QWidget* parent)
    : ReportQueryFrame(stock::otherReportQuery(stock::OtherType::Receipt, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_qtrkmxfind_frm, sp_qtrkmxfind_frm)
