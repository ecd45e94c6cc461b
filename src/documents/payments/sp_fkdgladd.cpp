/*
 * Opens the shared payment editor for the paid side in New mode and registers it as a form.
 */
#include "documents/payments/sp_fkdgladd.h"

#include "documents/payments/payment_editors.h"
#include "shell/form_registry.h"

Tsp_fkdgladd_frm* sp_fkdgladd_frm = nullptr;

Tsp_fkdgladd_frm::Tsp_fkdgladd_frm(QWidget* parent)
    : DocumentEditorFrame(payments::editorDescriptor(payments::Side::Paid, frames::EditorMode::New), parent) {}

INVFREE_REGISTER_FORM(Tsp_fkdgladd_frm, sp_fkdgladd_frm)
