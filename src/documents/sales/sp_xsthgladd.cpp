/*
 * Opens the shared document editor on a new return; its descriptor function is declared alongside
 * the one for exchanges.
 */
#include "documents/sales/sp_xsthgladd.h"

#include "documents/sales/exchange_editors.h"
#include "shell/form_registry.h"

Tsp_xsthgladd_frm* sp_xsthgladd_frm = nullptr;

Tsp_xsthgladd_frm::Tsp_xsthgladd_frm(QWidget* parent)
    : DocumentEditorFrame(sales::returnEditorDescriptor(frames::EditorMode::New), parent) {}

INVFREE_REGISTER_FORM(Tsp_xsthgladd_frm, sp_xsthgladd_frm)
