/*
 * Builds the Sppd detail report window, one row per line, and registers the class with its global
 * pointer.
 */
#include "documents/stock/sp_sppdmx.h"

#include "documents/stock/stock_reports.h"
#include "shell/form_registry.h"

Tsp_sppdmx_frm* sp_sppdmx_frm = nullptr;

Tsp_sppdmx_frm::Tsp_sppdmx_frm(QWidget* parent)
    : ReportWindowFrame(stock::stockReportSpec(frames::DocumentType::Sppd, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_sppdmx_frm, sp_sppdmx_frm)
