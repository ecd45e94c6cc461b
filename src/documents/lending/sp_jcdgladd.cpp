/*
 * Defines the editor for a new lend-out document; only the LendOut type and New mode set it apart
 * from its sibling editors.
 */
#include "documents/lending/sp_jcdgladd.h"

#include "documents/lending/lending_documents.h"
#include "shell/form_registry.h"

Tsp_jcdgladd_frm* sp_jcdgladd_frm = nullptr;

Tsp_jcdgladd_frm::Tsp_jcdgladd_frm(QWidget* parent)
    : DocumentEditorFrame(lending::lendingEditorDescriptor(lending::LendingType::LendOut, frames::EditorMode::New),
                          parent) {}

INVFREE_REGISTER_FORM(Tsp_jcdgladd_frm, sp_jcdgladd_frm)
