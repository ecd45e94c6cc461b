/*
 * Shows the received-side payment report whose spec is asked for with false; the sp_skdhz window
 * passes true.
 */
#include "documents/payments/sp_skdmx.h"

#include "documents/payments/payment_reports.h"
#include "shell/form_registry.h"

Tsp_skdmx_frm* sp_skdmx_frm = nullptr;

Tsp_skdmx_frm::Tsp_skdmx_frm(QWidget* parent)
    : ReportWindowFrame(payments::paymentReportSpec(payments::Side::Received, false), parent) {}

INVFREE_REGISTER_FORM(Tsp_skdmx_frm, sp_skdmx_frm)
