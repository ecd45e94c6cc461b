/*
 * Defines the editor for a new return of borrowed goods; the ReturnBorrowed type and New mode are
 * all it adds to the frame.
 */
#include "documents/lending/sp_jrghdgladd.h"

#include "documents/lending/lending_documents.h"
#include "shell/form_registry.h"

Tsp_jrghdgladd_frm* sp_jrghdgladd_frm = nullptr;

Tsp_jrghdgladd_frm::Tsp_jrghdgladd_frm(QWidget* parent)
    : DocumentEditorFrame(
          lending::lendingEditorDescriptor(lending::LendingType::ReturnBorrowed, frames::EditorMode::New),
          parent) {}

INVFREE_REGISTER_FORM(Tsp_jrghdgladd_frm, sp_jrghdgladd_frm)
