/*
 * Builds the entry settings window for supplier payments from the paid side's descriptor and
 * registers it.
 */
#include "documents/payments/sp_fkdglsz.h"

#include "documents/payments/payment_editors.h"
#include "shell/form_registry.h"

Tsp_fkdglsz_frm* sp_fkdglsz_frm = nullptr;

Tsp_fkdglsz_frm::Tsp_fkdglsz_frm(QWidget* parent)
    : EntrySettingsFrame(payments::settingsDescriptor(payments::Side::Paid), parent) {}

INVFREE_REGISTER_FORM(Tsp_fkdglsz_frm, sp_fkdglsz_frm)
