/*
 * Opens the editor for an existing Spbs document, using the same descriptor function as
 * sp_spbsgladd but with mode Modify.
 */
#include "documents/stock/sp_spbsglupdate.h"

#include "documents/stock/transfer_documents.h"
#include "shell/form_registry.h"

Tsp_spbsglupdate_frm* sp_spbsglupdate_frm = nullptr;

Tsp_spbsglupdate_frm::Tsp_spbsglupdate_frm(QWidget* parent)
    : DocumentEditorFrame(
          transfers::documentEditorDescriptor(frames::DocumentType::Spbs, frames::EditorMode::Modify), parent) {}

INVFREE_REGISTER_FORM(Tsp_spbsglupdate_frm, sp_spbsglupdate_frm)
