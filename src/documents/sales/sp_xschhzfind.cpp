/*
 * Builds the query dialog for delivery reports with the flag true, the same arguments sp_xschhz
 * passes for its window.
 */
#include "documents/sales/sp_xschhzfind.h"

#include "documents/sales/sales_reports.h"
#include "shell/form_registry.h"

Tsp_xschhzfind_frm* sp_xschhzfind_frm = nullptr;

Tsp_xschhzfind_frm::Tsp_xschhzfind_frm(QWidget* parent)
    : ReportQueryFrame(sales::querySpec(sales::ReportType::Delivery, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_xschhzfind_frm, sp_xschhzfind_frm)
