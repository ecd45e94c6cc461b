/*
 * Builds the query dialog for quotation reports with the flag false, the same arguments sp_xsbjmx
 * passes for its window.
 */
#include "documents/sales/sp_xsbjmxfind.h"

#include "documents/sales/sales_reports.h"
#include "shell/form_registry.h"

Tsp_xsbjmxfind_frm* sp_xsbjmxfind_frm = nullptr;

Tsp_xsbjmxfind_frm::Tsp_xsbjmxfind_frm(QWidget* parent)
    : ReportQueryFrame(sales::querySpec(sales::ReportType::Quotation, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_xsbjmxfind_frm, sp_xsbjmxfind_frm)
