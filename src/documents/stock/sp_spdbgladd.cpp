/*
 * Opens the editor for a new Spdb document by giving DocumentEditorFrame the transfers descriptor
 * for that type in mode New.
 */
#include "documents/stock/sp_spdbgladd.h"

#include "documents/stock/transfer_documents.h"
#include "shell/form_registry.h"

Tsp_spdbgladd_frm* sp_spdbgladd_frm = nullptr;

Tsp_spdbgladd_frm::Tsp_spdbgladd_frm(QWidget* parent)
    : DocumentEditorFrame(transfers::documentEditorDescriptor(frames::DocumentType::Spdb, frames::EditorMode::New),
                          parent) {}

INVFREE_REGISTER_FORM(Tsp_spdbgladd_frm, sp_spdbgladd_frm)
