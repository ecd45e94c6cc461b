/*
 * Builds the receipt report window whose spec flag is false; Tsp_cgzhhz_frm is its counterpart
 * with true.
 */
#include "documents/purchase/sp_cgzhmx.h"

#include "documents/purchase/purchase_reports.h"
#include "shell/form_registry.h"

Tsp_cgzhmx_frm* sp_cgzhmx_frm = nullptr;

Tsp_cgzhmx_frm::Tsp_cgzhmx_frm(QWidget* parent)
    : ReportWindowFrame(purchase::reportSpec(purchase::DocType::Receipt, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_cgzhmx_frm, sp_cgzhmx_frm)
