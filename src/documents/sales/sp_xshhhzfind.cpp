/*
 * Builds the query dialog for exchange reports with the flag true, the same arguments sp_xshhhz
 * passes for its window.
 */
#include "documents/sales/sp_xshhhzfind.h"

#include "documents/sales/sales_reports.h"
#include "shell/form_registry.h"

Tsp_xshhhzfind_frm* sp_xshhhzfind_frm = nullptr;

Tsp_xshhhzfind_frm::Tsp_xshhhzfind_frm(QWidget* parent)
    : ReportQueryFrame(sales::querySpec(sales::ReportType::Exchange, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_xshhhzfind_frm, sp_xshhhzfind_frm)
