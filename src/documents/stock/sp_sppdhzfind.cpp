/*
 * Builds the query dialog of the Sppd summary report (summary = true) and registers the class with
 * its global pointer.
 */
#include "documents/stock/sp_sppdhzfind.h"

#include "documents/stock/stock_reports.h"
#include "shell/form_registry.h"

Tsp_sppdhzfind_frm* sp_sppdhzfind_frm = nullptr;

Tsp_sppdhzfind_frm::Tsp_sppdhzfind_frm(QWidget* parent)
    : ReportQueryFrame(stock::stockReportQuery(frames::DocumentType::Sppd, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_sppdhzfind_frm, sp_sppdhzfind_frm)
