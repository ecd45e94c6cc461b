/*
 * Builds the dialog that asks for the year and loads the monthly supplier payments into the open
 * report.
 */
#include "documents/payments/sp_nffkebfind.h"

#include "documents/payments/payment_yearly.h"
#include "shell/form_registry.h"

Tsp_nffkebfind_frm* sp_nffkebfind_frm = nullptr;

Tsp_nffkebfind_frm::Tsp_nffkebfind_frm(QWidget* parent)
    : ReportQueryFrame(payments::yearlyQuerySpec(payments::Side::Paid, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_nffkebfind_frm, sp_nffkebfind_frm)
