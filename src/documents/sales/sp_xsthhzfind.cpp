/*
 * Builds the query dialog for return reports with the flag true, the same arguments sp_xsthhz
 * passes for its window.
 */
#include "documents/sales/sp_xsthhzfind.h"

#include "documents/sales/sales_reports.h"
#include "shell/form_registry.h"

Tsp_xsthhzfind_frm* sp_xsthhzfind_frm = nullptr;

Tsp_xsthhzfind_frm::Tsp_xsthhzfind_frm(QWidget* parent)
    : ReportQueryFrame(sales::querySpec(sales::ReportType::Return, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_xsthhzfind_frm, sp_xsthhzfind_frm)
