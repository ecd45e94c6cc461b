/*
 * Builds the query dialog for exchange reports with the flag false, the same arguments sp_xshhmx
 * passes for its window.
 */
#include "documents/sales/sp_xshhmxfind.h"

#include "documents/sales/sales_reports.h"
#include "shell/form_registry.h"

Tsp_xshhmxfind_frm* sp_xshhmxfind_frm = nullptr;

Tsp_xshhmxfind_frm::Tsp_xshhmxfind_frm(QWidget* parent)
    : ReportQueryFrame(sales::querySpec(sales::ReportType::Exchange, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_xshhmxfind_frm, sp_xshhmxfind_frm)
