/*
 * Asks for the conditions of the other receipts summary; its flag must agree with the one in
 * sp_qtrkhz.
 */
#include "documents/stock/sp_qtrkhzfind.h"

#include "documents/stock/other_reports.h"
#include "shell/form_registry.h"

Tsp_qtrkhzfind_frm* sp_qtrkhzfind_frm = nullptr;

Tsp_qtrkhzfind_frm::Tsp_qtrkhzfind_frm(QWidget* parent)
    : ReportQueryFrame(stock::otherReportQuery(stock::OtherType::Receipt, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_qtrkhzfind_frm, sp_qtrkhzfind_frm)
