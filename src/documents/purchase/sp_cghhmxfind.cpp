/*
 * Asks for the filter of the exchange detail report; its type and flag must match those of the
 * report window.
 */
#include "documents/purchase/sp_cghhmxfind.h"

#include "documents/purchase/purchase_reports.h"
#include "shell/form_registry.h"

Tsp_cghhmxfind_frm* sp_cghhmxfind_frm = nullptr;

Tsp_cghhmxfind_frm::Tsp_cghhmxfind_frm(QWidget* parent)
    : ReportQueryFrame(purchase::querySpec(purchase::DocType::Exchange, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_cghhmxfind_frm, sp_cghhmxfind_frm)
