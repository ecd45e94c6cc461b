/*
 * Makes the received-side payment editor in Modify mode: the side and mode given to
 * editorDescriptor are all that sets this window apart.
 */
#include "documents/payments/sp_skdglupdate.h"

#include "documents/payments/payment_editors.h"
#include "shell/form_registry.h"

Tsp_skdglupdate_frm* sp_skdglupdate_frm = nullptr;

Tsp_skdglupdate_frm::Tsp_skdglupdate_frm(QWidget* parent)
    : DocumentEditorFrame(payments::editorDescriptor(payments::Side::Received, frames::EditorMode::Modify),
                          parent) {}

INVFREE_REGISTER_FORM(Tsp_skdglupdate_frm, sp_skdglupdate_frm)
