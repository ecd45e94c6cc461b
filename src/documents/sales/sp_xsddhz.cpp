/*
 * Builds the order report window whose spec is requested with true, the counterpart of sp_xsddmx,
 * which passes false.
 */
#include "documents/sales/sp_xsddhz.h"

#include "documents/sales/sales_reports.h"
#include "shell/form_registry.h"

Tsp_xsddhz_frm* sp_xsddhz_frm = nullptr;

Tsp_xsddhz_frm::Tsp_xsddhz_frm(QWidget* parent)
    : ReportWindowFrame(sales::reportSpec(sales::ReportType::Order, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_xsddhz_frm, sp_xsddhz_frm)
