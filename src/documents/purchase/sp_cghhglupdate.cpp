/*
 * Sets up the shared document editor to change an existing purchase exchange; the Modify mode
 * separates it from the window for new ones.
 */
#include "documents/purchase/sp_cghhglupdate.h"

#include "documents/purchase/purchase_editors.h"
#include "shell/form_registry.h"

Tsp_cghhglupdate_frm* sp_cghhglupdate_frm = nullptr;

Tsp_cghhglupdate_frm::Tsp_cghhglupdate_frm(QWidget* parent)
    : DocumentEditorFrame(
          purchase::documentEditorDescriptor(purchase::DocType::Exchange, frames::EditorMode::Modify), parent) {}

INVFREE_REGISTER_FORM(Tsp_cghhglupdate_frm, sp_cghhglupdate_frm)
