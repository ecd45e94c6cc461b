/*
 * Opens the shared document editor on returns in modify mode; only the mode argument differs from
 * the descriptor call in sp_xsthgladd.
 */
#include "documents/sales/sp_xsthglupdate.h"

#include "documents/sales/exchange_editors.h"
#include "shell/form_registry.h"

Tsp_xsthglupdate_frm* sp_xsthglupdate_frm = nullptr;

Tsp_xsthglupdate_frm::Tsp_xsthglupdate_frm(QWidget* parent)
    : DocumentEditorFrame(sales::returnEditorDescriptor(frames::EditorMode::Modify), parent) {}

INVFREE_REGISTER_FORM(Tsp_xsthglupdate_frm, sp_xsthglupdate_frm)
