/*
 * Builds the query dialog for return reports with the flag false, the same arguments sp_xsthmx
 * passes for its window.
 */
#include "documents/sales/sp_xsthmxfind.h"

#include "documents/sales/sales_reports.h"
#include "shell/form_registry.h"

Tsp_xsthmxfind_frm* sp_xsthmxfind_frm = nullptr;

Tsp_xsthmxfind_frm::Tsp_xsthmxfind_frm(QWidget* parent)
    : ReportQueryFrame(sales::querySpec(sales::ReportType::Return, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_xsthmxfind_frm, sp_xsthmxfind_frm)
