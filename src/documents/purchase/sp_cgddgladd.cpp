/*
 * Sets up the shared document editor to enter a new purchase order; the New mode separates it from
 * the modify window.
 */
#include "documents/purchase/sp_cgddgladd.h"

#include "documents/purchase/purchase_editors.h"
#include "shell/form_registry.h"

Tsp_cgddgladd_frm* sp_cgddgladd_frm = nullptr;

Tsp_cgddgladd_frm::Tsp_cgddgladd_frm(QWidget* parent)
    : DocumentEditorFrame(purchase::documentEditorDescriptor(purchase::DocType::Order, frames::EditorMode::New),
                          parent) {}

INVFREE_REGISTER_FORM(Tsp_cgddgladd_frm, sp_cgddgladd_frm)
