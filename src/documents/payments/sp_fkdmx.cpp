/*
 * Builds the detail report of supplier payments, a row per line, by passing false for summary.
 */
#include "documents/payments/sp_fkdmx.h"

#include "documents/payments/payment_reports.h"
#include "shell/form_registry.h"

Tsp_fkdmx_frm* sp_fkdmx_frm = nullptr;

Tsp_fkdmx_frm::Tsp_fkdmx_frm(QWidget* parent)
    : ReportWindowFrame(payments::paymentReportSpec(payments::Side::Paid, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_fkdmx_frm, sp_fkdmx_frm)
