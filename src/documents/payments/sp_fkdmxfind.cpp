/*
 * Builds the query dialog of the supplier payment detail; its arguments must match those of the
 * report window.
 */
#include "documents/payments/sp_fkdmxfind.h"

#include "documents/payments/payment_reports.h"
#include "shell/form_registry.h"

Tsp_fkdmxfind_frm* sp_fkdmxfind_frm = nullptr;

Tsp_fkdmxfind_frm::Tsp_fkdmxfind_frm(QWidget* parent)
    : ReportQueryFrame(payments::paymentReportQuery(payments::Side::Paid, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_fkdmxfind_frm, sp_fkdmxfind_frm)
