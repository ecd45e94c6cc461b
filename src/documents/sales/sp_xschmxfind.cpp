/*
 * Builds the query dialog for delivery reports with the flag false, the same arguments sp_xschmx
 * passes for its window.
 */
#include "documents/sales/sp_xschmxfind.h"

#include "documents/sales/sales_reports.h"
#include "shell/form_registry.h"

Tsp_xschmxfind_frm* sp_xschmxfind_frm = nullptr;

Tsp_xschmxfind_frm::Tsp_xschmxfind_frm(QWidget* parent)
    : ReportQueryFrame(sales::querySpec(sales::ReportType::Delivery, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_xschmxfind_frm, sp_xschmxfind_frm)
