/*
 * Builds the quotation report window whose spec is requested with false, where sp_xsbjhz asks for
 * it with true.
 */
#include "documents/sales/sp_xsbjmx.h"

#include "documents/sales/sales_reports.h"
#include "shell/form_registry.h"

Tsp_xsbjmx_frm* sp_xsbjmx_frm = nullptr;

Tsp_xsbjmx_frm::Tsp_xsbjmx_frm(QWidget* parent)
    : ReportWindowFrame(sales::reportSpec(sales::ReportType::Quotation, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_xsbjmx_frm, sp_xsbjmx_frm)
