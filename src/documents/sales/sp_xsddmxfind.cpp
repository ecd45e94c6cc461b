/*
 * Builds the query dialog for order reports with the flag false, the same arguments sp_xsddmx
 * passes for its window.
 */
#include "documents/sales/sp_xsddmxfind.h"

#include "documents/sales/sales_reports.h"
#include "shell/form_registry.h"

Tsp_xsddmxfind_frm* sp_xsddmxfind_frm = nullptr;

Tsp_xsddmxfind_frm::Tsp_xsddmxfind_frm(QWidget* parent)
    : ReportQueryFrame(sales::querySpec(sales::ReportType::Order, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_xsddmxfind_frm, sp_xsddmxfind_frm)
