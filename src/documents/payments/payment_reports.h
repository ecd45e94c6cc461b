#pragma once

#include "documents/payments/payment_type.h"
#include "frames/report_query.h"
#include "frames/report_window.h"

// The payment reports of one side: the detail (a row per line, a payment without lines as one
// row of its total) and the summary (the amounts per partner), and their query dialogs.
namespace payments {

frames::ReportSpec paymentReportSpec(Side side, bool summary);
frames::ReportQuerySpec paymentReportQuery(Side side, bool summary);

} // namespace payments
