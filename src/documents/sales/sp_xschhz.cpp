/*
 * Builds the delivery report window whose spec is requested with true, the counterpart of
 * sp_xschmx, which passes false.
 */
#include "documents/sales/sp_xschhz.h"

#include "documents/sales/sales_reports.h"
#include "shell/form_registry.h"

Tsp_xschhz_frm* sp_xschhz_frm = nullptr;

Tsp_xschhz_frm::Tsp_xschhz_frm(QWidget* parent)
    : ReportWindowFrame(sales::reportSpec(sales::ReportType::Delivery, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_xschhz_frm, sp_xschhz_frm)
