/*
 * Builds the query dialog of the Sppd detail report (summary = false) and registers the class with
 * its global pointer.
 */
#include "documents/stock/sp_sppdmxfind.h"

#include "documents/stock/stock_reports.h"
#include "shell/form_registry.h"

Tsp_sppdmxfind_frm* sp_sppdmxfind_frm = nullptr;

Tsp_sppdmxfind_frm::Tsp_sppdmxfind_frm(QWidget* parent)
    : ReportQueryFrame(stock::stockReportQuery(frames::DocumentType::Sppd, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_sppdmxfind_frm, sp_sppdmxfind_frm)
