/*
 * Sets up the shared document editor to enter a new purchase receipt and registers it with its
 * global pointer.
 */
#include "documents/purchase/sp_cgzhgladd.h"

#include "documents/purchase/purchase_editors.h"
#include "shell/form_registry.h"

Tsp_cgzhgladd_frm* sp_cgzhgladd_frm = nullptr;

Tsp_cgzhgladd_frm::Tsp_cgzhgladd_frm(QWidget* parent)
    : DocumentEditorFrame(purchase::documentEditorDescriptor(purchase::DocType::Receipt, frames::EditorMode::New),
                          parent) {}

INVFREE_REGISTER_FORM(Tsp_cgzhgladd_frm, sp_cgzhgladd_frm)
