/*
 * Opens the shared document editor on a new exchange; sp_xshhglupdate uses the same descriptor
 * function in modify mode.
 */
#include "documents/sales/sp_xshhgladd.h"

#include "documents/sales/exchange_editors.h"
#include "shell/form_registry.h"

Tsp_xshhgladd_frm* sp_xshhgladd_frm = nullptr;

Tsp_xshhgladd_frm::Tsp_xshhgladd_frm(QWidget* parent)
    : DocumentEditorFrame(sales::exchangeEditorDescriptor(frames::EditorMode::New), parent) {}

INVFREE_REGISTER_FORM(Tsp_xshhgladd_frm, sp_xshhgladd_frm)
