/*
 * Builds the delivery list window by passing the delivery list spec to the shared list frame, then
 * registers it.
 */
#include "documents/sales/sp_xschgl.h"

#include "documents/sales/sales_lists.h"
#include "shell/form_registry.h"

Tsp_xschgl_frm* sp_xschgl_frm = nullptr;

Tsp_xschgl_frm::Tsp_xschgl_frm(QWidget* parent)
    : DocumentListFrame(sales::documentListSpec(sales::ListType::Delivery), parent) {}

INVFREE_REGISTER_FORM(Tsp_xschgl_frm, sp_xschgl_frm)
