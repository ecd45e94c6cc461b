/*
 * Asks for the conditions of the sp_spbymx report, so stockReportQuery gets the same type and flag
 * as that window.
 */
#include "documents/stock/sp_spbymxfind.h"

#include "documents/stock/stock_reports.h"
#include "shell/form_registry.h"

Tsp_spbymxfind_frm* sp_spbymxfind_frm = nullptr;

Tsp_spbymxfind_frm::Tsp_spbymxfind_frm(QWidget* parent)
    : ReportQueryFrame(stock::stockReportQuery(frames::DocumentType::Spby, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_spbymxfind_frm, sp_spbymxfind_frm)
