/*
 * Asks for the inputs of the Received side's yearly report; its side and flag must match those of
 * the sp_wldwnfskeb window.
 */
#include "documents/payments/sp_wldwnfskebfind.h"

#include "documents/payments/payment_yearly.h"
#include "shell/form_registry.h"

Tsp_wldwnfskebfind_frm* sp_wldwnfskebfind_frm = nullptr;

Tsp_wldwnfskebfind_frm::Tsp_wldwnfskebfind_frm(QWidget* parent)
    : ReportQueryFrame(payments::yearlyQuerySpec(payments::Side::Received, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_wldwnfskebfind_frm, sp_wldwnfskebfind_frm)
