/*
 * Builds the query dialog for order reports with the flag true, the same arguments sp_xsddhz
 * passes for its window.
 */
#include "documents/sales/sp_xsddhzfind.h"

#include "documents/sales/sales_reports.h"
#include "shell/form_registry.h"

Tsp_xsddhzfind_frm* sp_xsddhzfind_frm = nullptr;

Tsp_xsddhzfind_frm::Tsp_xsddhzfind_frm(QWidget* parent)
    : ReportQueryFrame(sales::querySpec(sales::ReportType::Order, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_xsddhzfind_frm, sp_xsddhzfind_frm)
