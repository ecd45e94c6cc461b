/*
 * Builds the yearly report of customer payments by month with its chart; false means not by
 * partner.
 */
#include "documents/payments/sp_nfskeb.h"

#include "documents/payments/payment_yearly.h"
#include "shell/form_registry.h"

Tsp_nfskeb_frm* sp_nfskeb_frm = nullptr;

Tsp_nfskeb_frm::Tsp_nfskeb_frm(QWidget* parent)
    : ReportWindowFrame(payments::yearlyReportSpec(payments::Side::Received, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_nfskeb_frm, sp_nfskeb_frm)
