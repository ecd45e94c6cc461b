/*
 * Sets up the shared document editor to enter a new purchase exchange; the New mode separates it
 * from the modify window.
 */
#include "documents/purchase/sp_cghhgladd.h"

#include "documents/purchase/purchase_editors.h"
#include "shell/form_registry.h"

Tsp_cghhgladd_frm* sp_cghhgladd_frm = nullptr;

Tsp_cghhgladd_frm::Tsp_cghhgladd_frm(QWidget* parent)
    : DocumentEditorFrame(purchase::documentEditorDescriptor(purchase::DocType::Exchange, frames::EditorMode::New),
                          parent) {}

INVFREE_REGISTER_FORM(Tsp_cghhgladd_frm, sp_cghhgladd_frm)
