/*
 * Shows the received-side payment report whose spec is asked for with true; the sp_skdmx window
 * passes false.
 */
#include "documents/payments/sp_skdhz.h"

#include "documents/payments/payment_reports.h"
#include "shell/form_registry.h"

Tsp_skdhz_frm* sp_skdhz_frm = nullptr;

Tsp_skdhz_frm::Tsp_skdhz_frm(QWidget* parent)
    : ReportWindowFrame(payments::paymentReportSpec(payments::Side::Received, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_skdhz_frm, sp_skdhz_frm)
