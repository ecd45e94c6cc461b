/*
 * Builds the receipt report window whose spec flag is true; Tsp_cgzhmx_frm passes false instead.
 */
#include "documents/purchase/sp_cgzhhz.h"

#include "documents/purchase/purchase_reports.h"
#include "shell/form_registry.h"

Tsp_cgzhhz_frm* sp_cgzhhz_frm = nullptr;

Tsp_cgzhhz_frm::Tsp_cgzhhz_frm(QWidget* parent)
    : ReportWindowFrame(purchase::reportSpec(purchase::DocType::Receipt, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_cgzhhz_frm, sp_cgzhhz_frm)
