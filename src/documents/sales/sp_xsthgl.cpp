/*
 * Builds the return list window by passing the return list spec to the shared list frame, then
 * registers it.
 */
#include "documents/sales/sp_xsthgl.h"

#include "documents/sales/sales_lists.h"
#include "shell/form_registry.h"

Tsp_xsthgl_frm* sp_xsthgl_frm = nullptr;

Tsp_xsthgl_frm::Tsp_xsthgl_frm(QWidget* parent)
    : DocumentListFrame(sales::documentListSpec(sales::ListType::Return), parent) {}

INVFREE_REGISTER_FORM(Tsp_xsthgl_frm, sp_xsthgl_frm)
