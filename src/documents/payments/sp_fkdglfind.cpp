/*
 * Builds the query dialog of the supplier payment list from the paid side's query description and
 * registers it.
 */
#include "documents/payments/sp_fkdglfind.h"

#include "documents/payments/payment_lists.h"
#include "shell/form_registry.h"

Tsp_fkdglfind_frm* sp_fkdglfind_frm = nullptr;

Tsp_fkdglfind_frm::Tsp_fkdglfind_frm(QWidget* parent)
    : ListQueryFrame(payments::listQuerySpec(payments::Side::Paid), parent) {}

INVFREE_REGISTER_FORM(Tsp_fkdglfind_frm, sp_fkdglfind_frm)
