/*
 * Asks for the conditions of the sp_spbsmx report, so stockReportQuery gets the same type and flag
 * as that window.
 */
#include "documents/stock/sp_spbsmxfind.h"

#include "documents/stock/stock_reports.h"
#include "shell/form_registry.h"

Tsp_spbsmxfind_frm* sp_spbsmxfind_frm = nullptr;

Tsp_spbsmxfind_frm::Tsp_spbsmxfind_frm(QWidget* parent)
    : ReportQueryFrame(stock::stockReportQuery(frames::DocumentType::Spbs, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_spbsmxfind_frm, sp_spbsmxfind_frm)
