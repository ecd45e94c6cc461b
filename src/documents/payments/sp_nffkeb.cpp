/*
 * Builds the yearly report of supplier payments by month with its chart; false means not by
 * partner.
 */
#include "documents/payments/sp_nffkeb.h"

#include "documents/payments/payment_yearly.h"
#include "shell/form_registry.h"

Tsp_nffkeb_frm* sp_nffkeb_frm = nullptr;

Tsp_nffkeb_frm::Tsp_nffkeb_frm(QWidget* parent)
    : ReportWindowFrame(payments::yearlyReportSpec(payments::Side::Paid, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_nffkeb_frm, sp_nffkeb_frm)
