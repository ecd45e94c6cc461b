/*
 * Builds the exchange list window by passing the exchange list spec to the shared list frame, then
 * registers it.
 */
#include "documents/sales/sp_xshhgl.h"

#include "documents/sales/sales_lists.h"
#include "shell/form_registry.h"

Tsp_xshhgl_frm* sp_xshhgl_frm = nullptr;

Tsp_xshhgl_frm::Tsp_xshhgl_frm(QWidget* parent)
    : DocumentListFrame(sales::documentListSpec(sales::ListType::Exchange), parent) {}

INVFREE_REGISTER_FORM(Tsp_xshhgl_frm, sp_xshhgl_frm)
