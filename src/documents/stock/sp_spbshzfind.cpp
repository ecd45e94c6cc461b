/*
 * Asks for the conditions of the sp_spbshz report, so stockReportQuery gets the same type and flag
 * as that window.
 */
#include "documents/stock/sp_spbshzfind.h"

#include "documents/stock/stock_reports.h"
#include "shell/form_registry.h"

Tsp_spbshzfind_frm* sp_spbshzfind_frm = nullptr;

Tsp_spbshzfind_frm::Tsp_spbshzfind_frm(QWidget* parent)
    : ReportQueryFrame(stock::stockReportQuery(frames::DocumentType::Spbs, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_spbshzfind_frm, sp_spbshzfind_frm)
