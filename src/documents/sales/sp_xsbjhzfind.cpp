/*
 * Builds the query dialog for quotation reports with the flag true, the same arguments sp_xsbjhz
 * passes for its window.
 */
#include "documents/sales/sp_xsbjhzfind.h"

#include "documents/sales/sales_reports.h"
#include "shell/form_registry.h"

Tsp_xsbjhzfind_frm* sp_xsbjhzfind_frm = nullptr;

Tsp_xsbjhzfind_frm::Tsp_xsbjhzfind_frm(QWidget* parent)
    : ReportQueryFrame(sales::querySpec(sales::ReportType::Quotation, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_xsbjhzfind_frm, sp_xsbjhzfind_frm)
