/*
 * Opens the editor for a new Spbs document by giving DocumentEditorFrame the transfers descriptor
 * for that type in mode New.
 */
#include "documents/stock/sp_spbsgladd.h"

#include "documents/stock/transfer_documents.h"
#include "shell/form_registry.h"

Tsp_spbsgladd_frm* sp_spbsgladd_frm = nullptr;

Tsp_spbsgladd_frm::Tsp_spbsgladd_frm(QWidget* parent)
    : DocumentEditorFrame(transfers::documentEditorDescriptor(frames::DocumentType::Spbs, frames::EditorMode::New),
                          parent) {}

INVFREE_REGISTER_FORM(Tsp_spbsgladd_frm, sp_spbsgladd_frm)
