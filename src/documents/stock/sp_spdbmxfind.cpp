/*
 * Builds the query dialog of the Spdb detail report (summary = false) and registers the class with
 * its global pointer.
 */
#include "documents/stock/sp_spdbmxfind.h"

#include "documents/stock/stock_reports.h"
#include "shell/form_registry.h"

Tsp_spdbmxfind_frm* sp_spdbmxfind_frm = nullptr;

Tsp_spdbmxfind_frm::Tsp_spdbmxfind_frm(QWidget* parent)
    : ReportQueryFrame(stock::stockReportQuery(frames::DocumentType::Spdb, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_spdbmxfind_frm, sp_spdbmxfind_frm)
