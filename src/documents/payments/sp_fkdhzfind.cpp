/*
 * Builds the query dialog of the supplier payment summary; its arguments must match those of the
 * report window.
 */
#include "documents/payments/sp_fkdhzfind.h"

#include "documents/payments/payment_reports.h"
#include "shell/form_registry.h"

Tsp_fkdhzfind_frm* sp_fkdhzfind_frm = nullptr;

Tsp_fkdhzfind_frm::Tsp_fkdhzfind_frm(QWidget* parent)
    : ReportQueryFrame(payments::paymentReportQuery(payments::Side::Paid, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_fkdhzfind_frm, sp_fkdhzfind_frm)
