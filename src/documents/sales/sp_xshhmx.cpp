/*
 * Builds the exchange report window whose spec is requested with false, where sp_xshhhz asks for
 * it with true.
 */
#include "documents/sales/sp_xshhmx.h"

#include "documents/sales/sales_reports.h"
#include "shell/form_registry.h"

Tsp_xshhmx_frm* sp_xshhmx_frm = nullptr;

Tsp_xshhmx_frm::Tsp_xshhmx_frm(QWidget* parent)
    : ReportWindowFrame(sales::reportSpec(sales::ReportType::Exchange, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_xshhmx_frm, sp_xshhmx_frm)
