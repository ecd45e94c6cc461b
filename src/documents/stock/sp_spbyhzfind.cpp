/*
 * Asks for the conditions of the sp_spbyhz report, so stockReportQuery gets the same type and flag
 * as that window.
 */
#include "documents/stock/sp_spbyhzfind.h"

#include "documents/stock/stock_reports.h"
#include "shell/form_registry.h"

Tsp_spbyhzfind_frm* sp_spbyhzfind_frm = nullptr;

Tsp_spbyhzfind_frm::Tsp_spbyhzfind_frm(QWidget* parent)
    : ReportQueryFrame(stock::stockReportQuery(frames::DocumentType::Spby, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_spbyhzfind_frm, sp_spbyhzfind_frm)
