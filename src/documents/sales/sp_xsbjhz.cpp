/*
 * Builds the quotation report window whose spec is requested with true, the counterpart of
 * sp_xsbjmx, which passes false.
 */
#include "documents/sales/sp_xsbjhz.h"

#include "documents/sales/sales_reports.h"
#include "shell/form_registry.h"

Tsp_xsbjhz_frm* sp_xsbjhz_frm = nullptr;

Tsp_xsbjhz_frm::Tsp_xsbjhz_frm(QWidget* parent)
    : ReportWindowFrame(sales::reportSpec(sales::ReportType::Quotation, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_xsbjhz_frm, sp_xsbjhz_frm)
