/*
 * Opens the shared document editor on exchanges in modify mode; only the mode argument differs
 * from the descriptor call in sp_xshhgladd.
 */
#include "documents/sales/sp_xshhglupdate.h"

#include "documents/sales/exchange_editors.h"
#include "shell/form_registry.h"

Tsp_xshhglupdate_frm* sp_xshhglupdate_frm = nullptr;

Tsp_xshhglupdate_frm::Tsp_xshhglupdate_frm(QWidget* parent)
    : DocumentEditorFrame(sales::exchangeEditorDescriptor(frames::EditorMode::Modify), parent) {}

INVFREE_REGISTER_FORM(Tsp_xshhglupdate_frm, sp_xshhglupdate_frm)
