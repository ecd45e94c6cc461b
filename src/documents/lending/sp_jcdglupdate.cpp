/*
 * Defines the editor that changes an existing lend-out document, using the same description
 * builder as the new editor but in Modify mode.
 */
#include "documents/lending/sp_jcdglupdate.h"

#include "documents/lending/lending_documents.h"
#include "shell/form_registry.h"

Tsp_jcdglupdate_frm* sp_jcdglupdate_frm = nullptr;

Tsp_jcdglupdate_frm::Tsp_jcdglupdate_frm(QWidget* parent)
    : DocumentEditorFrame(
          lending::lendingEditorDescriptor(lending::LendingType::LendOut, frames::EditorMode::Modify), parent) {}

INVFREE_REGISTER_FORM(Tsp_jcdglupdate_frm, sp_jcdglupdate_frm)
