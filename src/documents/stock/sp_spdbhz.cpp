/*
 * Builds the Spdb summary report window, totalled per product, and registers the class with its
 * global pointer.
 */
#include "documents/stock/sp_spdbhz.h"

#include "documents/stock/stock_reports.h"
#include "shell/form_registry.h"

Tsp_spdbhz_frm* sp_spdbhz_frm = nullptr;

Tsp_spdbhz_frm::Tsp_spdbhz_frm(QWidget* parent)
    : ReportWindowFrame(stock::stockReportSpec(frames::DocumentType::Spdb, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_spdbhz_frm, sp_spdbhz_frm)
