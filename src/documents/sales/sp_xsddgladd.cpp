/*
 * Opens the shared document editor on a new order, through the same descriptor function that
 * sp_xsbjglupdate uses for quotations.
 */
#include "documents/sales/sp_xsddgladd.h"

#include "documents/sales/order_editors.h"
#include "shell/form_registry.h"

Tsp_xsddgladd_frm* sp_xsddgladd_frm = nullptr;

Tsp_xsddgladd_frm::Tsp_xsddgladd_frm(QWidget* parent)
    : DocumentEditorFrame(sales::orderEditorDescriptor(sales::SalesType::Order, frames::EditorMode::New), parent) {
}

INVFREE_REGISTER_FORM(Tsp_xsddgladd_frm, sp_xsddgladd_frm)
