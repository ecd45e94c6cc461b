/*
 * Opens the shared document editor on deliveries in modify mode; only the mode argument differs
 * from the descriptor call in sp_xschgladd.
 */
#include "documents/sales/sp_xschglupdate.h"

#include "documents/sales/sales_editors.h"
#include "shell/form_registry.h"

Tsp_xschglupdate_frm* sp_xschglupdate_frm = nullptr;

Tsp_xschglupdate_frm::Tsp_xschglupdate_frm(QWidget* parent)
    : DocumentEditorFrame(sales::deliveryEditorDescriptor(frames::EditorMode::Modify), parent) {}

INVFREE_REGISTER_FORM(Tsp_xschglupdate_frm, sp_xschglupdate_frm)
