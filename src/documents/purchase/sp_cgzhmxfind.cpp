/*
 * Builds the query dialog for Tsp_cgzhmx_frm; the flag given to querySpec() is false, as in that
 * window's reportSpec() call.
 */
#include "documents/purchase/sp_cgzhmxfind.h"

#include "documents/purchase/purchase_reports.h"
#include "shell/form_registry.h"

Tsp_cgzhmxfind_frm* sp_cgzhmxfind_frm = nullptr;

Tsp_cgzhmxfind_frm::Tsp_cgzhmxfind_frm(QWidget* parent)
    : ReportQueryFrame(purchase::querySpec(purchase::DocType::Receipt, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_cgzhmxfind_frm, sp_cgzhmxfind_frm)
