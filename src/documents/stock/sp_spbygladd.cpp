/*
 * Opens the editor for a new Spby document by giving DocumentEditorFrame the transfers descriptor
 * for that type in mode New.
 */
#include "documents/stock/sp_spbygladd.h"

#include "documents/stock/transfer_documents.h"
#include "shell/form_registry.h"

Tsp_spbygladd_frm* sp_spbygladd_frm = nullptr;

Tsp_spbygladd_frm::Tsp_spbygladd_frm(QWidget* parent)
    : DocumentEditorFrame(transfers::documentEditorDescriptor(frames::DocumentType::Spby, frames::EditorMode::New),
                          parent) {}

INVFREE_REGISTER_FORM(Tsp_spbygladd_frm, sp_spbygladd_frm)
