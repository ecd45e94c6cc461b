/*
 * Opens the shared payment editor for the received side in New mode and registers it as a form.
 */
#include "documents/payments/sp_skdgladd.h"

#include "documents/payments/payment_editors.h"
#include "shell/form_registry.h"

Tsp_skdgladd_frm* sp_skdgladd_frm = nullptr;

Tsp_skdgladd_frm::Tsp_skdgladd_frm(QWidget* parent)
    : DocumentEditorFrame(payments::editorDescriptor(payments::Side::Received, frames::EditorMode::New), parent) {}

INVFREE_REGISTER_FORM(Tsp_skdgladd_frm, sp_skdgladd_frm)
