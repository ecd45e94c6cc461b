/*
 * Builds the query dialog of the Spdb summary report (summary = true) and registers the class with
 * its global pointer.
 */
#include "documents/stock/sp_spdbhzfind.h"

#include "documents/stock/stock_reports.h"
#include "shell/form_registry.h"

Tsp_spdbhzfind_frm* sp_spdbhzfind_frm = nullptr;

Tsp_spdbhzfind_frm::Tsp_spdbhzfind_frm(QWidget* parent)
    : ReportQueryFrame(stock::stockReportQuery(frames::DocumentType::Spdb, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_spdbhzfind_frm, sp_spdbhzfind_frm)
