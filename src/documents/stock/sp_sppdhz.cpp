/*
 * Builds the Sppd summary report window, totalled per product, and registers the class with its
 * global pointer.
 */
#include "documents/stock/sp_sppdhz.h"

#include "documents/stock/stock_reports.h"
#include "shell/form_registry.h"

Tsp_sppdhz_frm* sp_sppdhz_frm = nullptr;

Tsp_sppdhz_frm::Tsp_sppdhz_frm(QWidget* parent)
    : ReportWindowFrame(stock::stockReportSpec(frames::DocumentType::Sppd, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_sppdhz_frm, sp_sppdhz_frm)
