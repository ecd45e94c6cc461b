/*
 * Asks for the inputs of the Paid side's yearly report; its side and flag must match those of the
 * sp_wldwnffkeb window.
 */
#include "documents/payments/sp_wldwnffkebfind.h"

#include "documents/payments/payment_yearly.h"
#include "shell/form_registry.h"

Tsp_wldwnffkebfind_frm* sp_wldwnffkebfind_frm = nullptr;

Tsp_wldwnffkebfind_frm::Tsp_wldwnffkebfind_frm(QWidget* parent)
    : ReportQueryFrame(payments::yearlyQuerySpec(payments::Side::Paid, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_wldwnffkebfind_frm, sp_wldwnffkebfind_frm)
