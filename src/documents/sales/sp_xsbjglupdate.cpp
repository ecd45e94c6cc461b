/*
 * Opens the shared document editor on quotations in modify mode; document type and mode both come
 * from the order editor descriptor.
 */
#include "documents/sales/sp_xsbjglupdate.h"

#include "documents/sales/order_editors.h"
#include "shell/form_registry.h"

Tsp_xsbjglupdate_frm* sp_xsbjglupdate_frm = nullptr;

Tsp_xsbjglupdate_frm::Tsp_xsbjglupdate_frm(QWidget* parent)
    : DocumentEditorFrame(sales::orderEditorDescriptor(sales::SalesType::Quotation, frames::EditorMode::Modify),
                          parent) {}

INVFREE_REGISTER_FORM(Tsp_xsbjglupdate_frm, sp_xsbjglupdate_frm)
