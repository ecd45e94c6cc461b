/*
 * Asks for the inputs of the received-side payment report, using the same side and true flag as
 * sp_skdhz.
 */
#include "documents/payments/sp_skdhzfind.h"

#include "documents/payments/payment_reports.h"
#include "shell/form_registry.h"

Tsp_skdhzfind_frm* sp_skdhzfind_frm = nullptr;

Tsp_skdhzfind_frm::Tsp_skdhzfind_frm(QWidget* parent)
    : ReportQueryFrame(payments::paymentReportQuery(payments::Side::Received, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_skdhzfind_frm, sp_skdhzfind_frm)
