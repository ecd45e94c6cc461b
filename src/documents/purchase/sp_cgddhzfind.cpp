/*
 * Asks for the filter of the order summary; its type and flag must match those of the report
 * window.
 */
#include "documents/purchase/sp_cgddhzfind.h"

#include "documents/purchase/purchase_reports.h"
#include "shell/form_registry.h"

Tsp_cgddhzfind_frm* sp_cgddhzfind_frm = nullptr;

Tsp_cgddhzfind_frm::Tsp_cgddhzfind_frm(QWidget* parent)
    : ReportQueryFrame(purchase::querySpec(purchase::DocType::Order, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_cgddhzfind_frm, sp_cgddhzfind_frm)
