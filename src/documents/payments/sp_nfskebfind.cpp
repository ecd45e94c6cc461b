/*
 * Builds the dialog that asks for the year and loads the monthly customer payments into the open
 * report.
 */
#include "documents/payments/sp_nfskebfind.h"

#include "documents/payments/payment_yearly.h"
#include "shell/form_registry.h"

Tsp_nfskebfind_frm* sp_nfskebfind_frm = nullptr;

Tsp_nfskebfind_frm::Tsp_nfskebfind_frm(QWidget* parent)
    : ReportQueryFrame(payments::yearlyQuerySpec(payments::Side::Received, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_nfskebfind_frm, sp_nfskebfind_frm)
