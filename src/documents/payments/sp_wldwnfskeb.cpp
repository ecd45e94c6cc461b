/*
 * Shows the yearly report of the Received side; its side and flag must match those of the
 * sp_wldwnfskebfind query.
 */
#include "documents/payments/sp_wldwnfskeb.h"

#include "documents/payments/payment_yearly.h"
#include "shell/form_registry.h"

Tsp_wldwnfskeb_frm* sp_wldwnfskeb_frm = nullptr;

Tsp_wldwnfskeb_frm::Tsp_wldwnfskeb_frm(QWidget* parent)
    : ReportWindowFrame(payments::yearlyReportSpec(payments::Side::Received, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_wldwnfskeb_frm, sp_wldwnfskeb_frm)
