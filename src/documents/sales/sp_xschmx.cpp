/*
 * Builds the delivery report window whose spec is requested with false, where sp_xschhz asks for
 * it with true.
 */
#include "documents/sales/sp_xschmx.h"

#include "documents/sales/sales_reports.h"
#include "shell/form_registry.h"

Tsp_xschmx_frm* sp_xschmx_frm = nullptr;

Tsp_xschmx_frm::Tsp_xschmx_frm(QWidget* parent)
    : ReportWindowFrame(sales::reportSpec(sales::ReportType::Delivery, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_xschmx_frm, sp_xschmx_frm)
