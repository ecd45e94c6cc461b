/*
 * Sets up the received-side entry settings window from the shared payments settings descriptor and
 * registers it with its pointer.
 */
#include "documents/payments/sp_skdglsz.h"

#include "documents/payments/payment_editors.h"
#include "shell/form_registry.h"

Tsp_skdglsz_frm* sp_skdglsz_frm = nullptr;

Tsp_skdglsz_frm::Tsp_skdglsz_frm(QWidget* parent)
    : EntrySettingsFrame(payments::settingsDescriptor(payments::Side::Received), parent) {}

INVFREE_REGISTER_FORM(Tsp_skdglsz_frm, sp_skdglsz_frm)
