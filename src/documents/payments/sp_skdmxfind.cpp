/*
 * Asks for the inputs of the received-side payment report, using the same side and false flag as
 * sp_skdmx.
 */
#include "documents/payments/sp_skdmxfind.h"

#include "documents/payments/payment_reports.h"
#include "shell/form_registry.h"

Tsp_skdmxfind_frm* sp_skdmxfind_frm = nullptr;

Tsp_skdmxfind_frm::Tsp_skdmxfind_frm(QWidget* parent)
    : ReportQueryFrame(payments::paymentReportQuery(payments::Side::Received, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_skdmxfind_frm, sp_skdmxfind_frm)
