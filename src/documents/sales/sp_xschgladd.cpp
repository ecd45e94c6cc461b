/*
 * Opens the shared document editor on a new delivery; sp_xschglupdate uses the same descriptor
 * function in modify mode.
 */
#include "documents/sales/sp_xschgladd.h"

#include "documents/sales/sales_editors.h"
#include "shell/form_registry.h"

Tsp_xschgladd_frm* sp_xschgladd_frm = nullptr;

Tsp_xschgladd_frm::Tsp_xschgladd_frm(QWidget* parent)
    : DocumentEditorFrame(sales::deliveryEditorDescriptor(frames::EditorMode::New), parent) {}

INVFREE_REGISTER_FORM(Tsp_xschgladd_frm, sp_xschgladd_frm)
