/*
 * Builds the Spdb document editor in Modify mode from transfers::documentEditorDescriptor and
 * registers the class with its global pointer, null at start.
 */
#include "documents/stock/sp_spdbglupdate.h"

#include "documents/stock/transfer_documents.h"
#include "shell/form_registry.h"

Tsp_spdbglupdate_frm* sp_spdbglupdate_frm = nullptr;

Tsp_spdbglupdate_frm::Tsp_spdbglupdate_frm(QWidget* parent)
    : DocumentEditorFrame(
          transfers::documentEditorDescriptor(frames::DocumentType::Spdb, frames::EditorMode::Modify), parent) {}

INVFREE_REGISTER_FORM(Tsp_spdbglupdate_frm, sp_spdbglupdate_frm)
