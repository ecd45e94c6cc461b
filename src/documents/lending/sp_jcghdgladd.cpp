/*
 * Defines the editor for a new return of lent goods; the ReturnLent type and New mode are all it
 * adds to the frame.
 */
#include "documents/lending/sp_jcghdgladd.h"

#include "documents/lending/lending_documents.h"
#include "shell/form_registry.h"

Tsp_jcghdgladd_frm* sp_jcghdgladd_frm = nullptr;

Tsp_jcghdgladd_frm::Tsp_jcghdgladd_frm(QWidget* parent)
    : DocumentEditorFrame(
          lending::lendingEditorDescriptor(lending::LendingType::ReturnLent, frames::EditorMode::New), parent) {}

INVFREE_REGISTER_FORM(Tsp_jcghdgladd_frm, sp_jcghdgladd_frm)
