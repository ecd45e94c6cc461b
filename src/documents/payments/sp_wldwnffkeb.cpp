/*
 * Shows the yearly report of the Paid side; its side and flag must match those of the
 * sp_wldwnffkebfind query.
 */
#include "documents/payments/sp_wldwnffkeb.h"

#include "documents/payments/payment_yearly.h"
#include "shell/form_registry.h"

Tsp_wldwnffkeb_frm* sp_wldwnffkeb_frm = nullptr;

Tsp_wldwnffkeb_frm::Tsp_wldwnffkeb_frm(QWidget* parent)
    : ReportWindowFrame(payments::yearlyReportSpec(payments::Side::Paid, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_wldwnffkeb_frm, sp_wldwnffkeb_frm)
