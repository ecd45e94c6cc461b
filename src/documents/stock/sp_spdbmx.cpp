/*
 * Builds the Spdb detail report window, one row per line, and registers the class with its global
 * pointer.
 */
#include "documents/stock/sp_spdbmx.h"

#include "documents/stock/stock_reports.h"
#include "shell/form_registry.h"

Tsp_spdbmx_frm* sp_spdbmx_frm = nullptr;

Tsp_spdbmx_frm::Tsp_spdbmx_frm(QWidget* parent)
    : ReportWindowFrame(stock::stockReportSpec(frames::DocumentType::Spdb, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_spdbmx_frm, sp_spdbmx_frm)
