/*
 * Builds the list window of payments from customers from the shared list description and registers
 * it.
 */
#include "documents/payments/sp_skdgl.h"

#include "documents/payments/payment_lists.h"
#include "shell/form_registry.h"

Tsp_skdgl_frm* sp_skdgl_frm = nullptr;

Tsp_skdgl_frm::Tsp_skdgl_frm(QWidget* parent)
    : DocumentListFrame(payments::documentListSpec(payments::Side::Received), parent) {}

INVFREE_REGISTER_FORM(Tsp_skdgl_frm, sp_skdgl_frm)
