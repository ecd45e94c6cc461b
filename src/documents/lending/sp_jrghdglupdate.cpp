/*
 * Defines the editor that changes an existing return of borrowed goods, using the same description
 * builder as the new editor but in Modify mode.
 */
#include "documents/lending/sp_jrghdglupdate.h"

#include "documents/lending/lending_documents.h"
#include "shell/form_registry.h"

Tsp_jrghdglupdate_frm* sp_jrghdglupdate_frm = nullptr;

Tsp_jrghdglupdate_frm::Tsp_jrghdglupdate_frm(QWidget* parent)
    : DocumentEditorFrame(
          lending::lendingEditorDescriptor(lending::LendingType::ReturnBorrowed, frames::EditorMode::Modify),
          parent) {}

INVFREE_REGISTER_FORM(Tsp_jrghdglupdate_frm, sp_jrghdglupdate_frm)
