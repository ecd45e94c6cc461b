/*
 * Asks for the filter of the order detail report; its type and flag must match those of the report
 * window.
 */
#include "documents/purchase/sp_cgddmxfind.h"

#include "documents/purchase/purchase_reports.h"
#include "shell/form_registry.h"

Tsp_cgddmxfind_frm* sp_cgddmxfind_frm = nullptr;

Tsp_cgddmxfind_frm::Tsp_cgddmxfind_frm(QWidget* parent)
    : ReportQueryFrame(purchase::querySpec(purchase::DocType::Order, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_cgddmxfind_frm, sp_cgddmxfind_frm)
