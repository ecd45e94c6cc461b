/*
 * Builds the list window of payments to suppliers from the shared list description and registers
 * it.
 */
#include "documents/payments/sp_fkdgl.h"

#include "documents/payments/payment_lists.h"
#include "shell/form_registry.h"

Tsp_fkdgl_frm* sp_fkdgl_frm = nullptr;

Tsp_fkdgl_frm::Tsp_fkdgl_frm(QWidget* parent)
    : DocumentListFrame(payments::documentListSpec(payments::Side::Paid), parent) {}

INVFREE_REGISTER_FORM(Tsp_fkdgl_frm, sp_fkdgl_frm)
