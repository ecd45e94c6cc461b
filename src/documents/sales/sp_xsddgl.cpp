/*
 * Builds the order list window by passing the order list spec to the shared list frame, then
 * registers it.
 */
#include "documents/sales/sp_xsddgl.h"

#include "documents/sales/sales_lists.h"
#include "shell/form_registry.h"

Tsp_xsddgl_frm* sp_xsddgl_frm = nullptr;

Tsp_xsddgl_frm::Tsp_xsddgl_frm(QWidget* parent)
    : DocumentListFrame(sales::documentListSpec(sales::ListType::Order), parent) {}

INVFREE_REGISTER_FORM(Tsp_xsddgl_frm, sp_xsddgl_frm)
