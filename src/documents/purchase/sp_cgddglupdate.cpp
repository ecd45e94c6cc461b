/*
 * Sets up the shared document editor to change an existing purchase order; it differs from the
 * window for new orders by the Modify mode.
 */
#include "documents/purchase/sp_cgddglupdate.h"

#include "documents/purchase/purchase_editors.h"
#include "shell/form_registry.h"

Tsp_cgddglupdate_frm* sp_cgddglupdate_frm = nullptr;

Tsp_cgddglupdate_frm::Tsp_cgddglupdate_frm(QWidget* parent)
    : DocumentEditorFrame(purchase::documentEditorDescriptor(purchase::DocType::Order, frames::EditorMode::Modify),
                          parent) {}

INVFREE_REGISTER_FORM(Tsp_cgddglupdate_frm, sp_cgddglupdate_frm)
