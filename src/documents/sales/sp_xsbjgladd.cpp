/*
 * Opens the document editor frame with the quotation descriptor in New mode and registers the
 * window with its global pointer.
 */
#include "documents/sales/sp_xsbjgladd.h"

#include "documents/sales/order_editors.h"
#include "shell/form_registry.h"

Tsp_xsbjgladd_frm* sp_xsbjgladd_frm = nullptr;

Tsp_xsbjgladd_frm::Tsp_xsbjgladd_frm(QWidget* parent)
    : DocumentEditorFrame(sales::orderEditorDescriptor(sales::SalesType::Quotation, frames::EditorMode::New),
                          parent) {}

INVFREE_REGISTER_FORM(Tsp_xsbjgladd_frm, sp_xsbjgladd_frm)
