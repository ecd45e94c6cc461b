/*
 * Builds the exchange report window whose spec is requested with true, the counterpart of
 * sp_xshhmx, which passes false.
 */
#include "documents/sales/sp_xshhhz.h"

#include "documents/sales/sales_reports.h"
#include "shell/form_registry.h"

Tsp_xshhhz_frm* sp_xshhhz_frm = nullptr;

Tsp_xshhhz_frm::Tsp_xshhhz_frm(QWidget* parent)
    : ReportWindowFrame(sales::reportSpec(sales::ReportType::Exchange, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_xshhhz_frm, sp_xshhhz_frm)
