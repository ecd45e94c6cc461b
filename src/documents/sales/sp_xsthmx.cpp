/*
 * Builds the return report window whose spec is requested with false, where sp_xsthhz asks for it
 * with true.
 */
#include "documents/sales/sp_xsthmx.h"

#include "documents/sales/sales_reports.h"
#include "shell/form_registry.h"

Tsp_xsthmx_frm* sp_xsthmx_frm = nullptr;

Tsp_xsthmx_frm::Tsp_xsthmx_frm(QWidget* parent)
    : ReportWindowFrame(sales::reportSpec(sales::ReportType::Return, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_xsthmx_frm, sp_xsthmx_frm)
