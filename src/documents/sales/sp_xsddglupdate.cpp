/*
 * Opens the shared document editor on orders in modify mode; only the mode argument differs from
 * the descriptor call in sp_xsddgladd.
 */
#include "documents/sales/sp_xsddglupdate.h"

#include "documents/sales/order_editors.h"
#include "shell/form_registry.h"

Tsp_xsddglupdate_frm* sp_xsddglupdate_frm = nullptr;

Tsp_xsddglupdate_frm::Tsp_xsddglupdate_frm(QWidget* parent)
    : DocumentEditorFrame(sales::orderEditorDescriptor(sales::SalesType::Order, frames::EditorMode::Modify),
                          parent) {}

INVFREE_REGISTER_FORM(Tsp_xsddglupdate_frm, sp_xsddglupdate_frm)
