/*
 * Builds the editor that changes an existing purchase receipt: the shared DocumentEditorFrame gets
 * the Receipt descriptor in EditorMode::Modify.
 */
#include "documents/purchase/sp_cgzhglupdate.h"

#include "documents/purchase/purchase_editors.h"
#include "shell/form_registry.h"

Tsp_cgzhglupdate_frm* sp_cgzhglupdate_frm = nullptr;

Tsp_cgzhglupdate_frm::Tsp_cgzhglupdate_frm(QWidget* parent)
    : DocumentEditorFrame(
          purchase::documentEditorDescriptor(purchase::DocType::Receipt, frames::EditorMode::Modify), parent) {}

INVFREE_REGISTER_FORM(Tsp_cgzhglupdate_frm, sp_cgzhglupdate_frm)
