/*
 * Asks for the filter of the exchange summary; its type and flag must match those of the report
 * window.
 */
#include "documents/purchase/sp_cghhhzfind.h"

#include "documents/purchase/purchase_reports.h"
#include "shell/form_registry.h"

Tsp_cghhhzfind_frm* sp_cghhhzfind_frm = nullptr;

Tsp_cghhhzfind_frm::Tsp_cghhhzfind_frm(QWidget* parent)
    : ReportQueryFrame(purchase::querySpec(purchase::DocType::Exchange, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_cghhhzfind_frm, sp_cghhhzfind_frm)
