/*
 * Builds the order report window whose spec is requested with false, where sp_xsddhz asks for it
 * with true.
 */
#include "documents/sales/sp_xsddmx.h"

#include "documents/sales/sales_reports.h"
#include "shell/form_registry.h"

Tsp_xsddmx_frm* sp_xsddmx_frm = nullptr;

Tsp_xsddmx_frm::Tsp_xsddmx_frm(QWidget* parent)
    : ReportWindowFrame(sales::reportSpec(sales::ReportType::Order, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_xsddmx_frm, sp_xsddmx_frm)
