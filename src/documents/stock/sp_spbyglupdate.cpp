/*
 * Opens the editor for an existing Spby document, using the same descriptor function as
 * sp_spbygladd but with mode Modify.
 */
#include "documents/stock/sp_spbyglupdate.h"

#include "documents/stock/transfer_documents.h"
#include "shell/form_registry.h"

Tsp_spbyglupdate_frm* sp_spbyglupdate_frm = nullptr;

Tsp_spbyglupdate_frm::Tsp_spbyglupdate_frm(QWidget* parent)
    : DocumentEditorFrame(
          transfers::documentEditorDescriptor(frames::DocumentType::Spby, frames::EditorMode::Modify), parent) {}

INVFREE_REGISTER_FORM(Tsp_spbyglupdate_frm, sp_spbyglupdate_frm)
