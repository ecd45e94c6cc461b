/*
 * Opens the shared payment editor for the paid side in Modify mode, where the add form uses New.
 */
#include "documents/payments/sp_fkdglupdate.h"

#include "documents/payments/payment_editors.h"
#include "shell/form_registry.h"

Tsp_fkdglupdate_frm* sp_fkdglupdate_frm = nullptr;

Tsp_fkdglupdate_frm::Tsp_fkdglupdate_frm(QWidget* parent)
    : DocumentEditorFrame(payments::editorDescriptor(payments::Side::Paid, frames::EditorMode::Modify), parent) {}

INVFREE_REGISTER_FORM(Tsp_fkdglupdate_frm, sp_fkdglupdate_frm)
