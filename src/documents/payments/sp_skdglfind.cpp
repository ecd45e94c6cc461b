/*
 * Opens the received-side payment list query by passing that side's list query spec to
 * ListQueryFrame, then registers the form.
 */
#include "documents/payments/sp_skdglfind.h"

#include "documents/payments/payment_lists.h"
#include "shell/form_registry.h"

Tsp_skdglfind_frm* sp_skdglfind_frm = nullptr;

Tsp_skdglfind_frm::Tsp_skdglfind_frm(QWidget* parent)
    : ListQueryFrame(payments::listQuerySpec(payments::Side::Received), parent) {}

INVFREE_REGISTER_FORM(Tsp_skdglfind_frm, sp_skdglfind_frm)
