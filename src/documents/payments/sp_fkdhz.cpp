/*
 * Builds the summary report of supplier payments, amounts per partner, by passing true for
 * summary.
 */
#include "documents/payments/sp_fkdhz.h"

#include "documents/payments/payment_reports.h"
#include "shell/form_registry.h"

Tsp_fkdhz_frm* sp_fkdhz_frm = nullptr;

Tsp_fkdhz_frm::Tsp_fkdhz_frm(QWidget* parent)
    : ReportWindowFrame(payments::paymentReportSpec(payments::Side::Paid, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_fkdhz_frm, sp_fkdhz_frm)
