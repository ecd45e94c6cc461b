/*
 * Builds the return report window whose spec is requested with true, the counterpart of sp_xsthmx,
 * which passes false.
 */
#include "documents/sales/sp_xsthhz.h"

#include "documents/sales/sales_reports.h"
#include "shell/form_registry.h"

Tsp_xsthhz_frm* sp_xsthhz_frm = nullptr;

Tsp_xsthhz_frm::Tsp_xsthhz_frm(QWidget* parent)
    : ReportWindowFrame(sales::reportSpec(sales::ReportType::Return, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_xsthhz_frm, sp_xsthhz_frm)
