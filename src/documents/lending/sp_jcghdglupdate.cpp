/*
 * Defines the editor that changes an existing return of lent goods, using the same description
 * builder as the new editor but in Modify mode.
 */
#include "documents/lending/sp_jcghdglupdate.h"

#include "documents/lending/lending_documents.h"
#include "shell/form_registry.h"

Tsp_jcghdglupdate_frm* sp_jcghdglupdate_frm = nullptr;

Tsp_jcghdglupdate_frm::Tsp_jcghdglupdate_frm(QWidget* parent)
    : DocumentEditorFrame(
          lending::lendingEditorDescriptor(lending::LendingType::ReturnLent, frames::EditorMode::Modify), parent) {
}

INVFREE_REGISTER_FORM(Tsp_jcghdglupdate_frm, sp_jcghdglupdate_frm)
