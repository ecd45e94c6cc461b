#pragma once

#include "documents/payments/payment_type.h"
#include "frames/report_query.h"
#include "frames/report_window.h"

// The yearly amounts of payments received and paid: by month with a bar chart, and by partner
// and month.
namespace payments {

frames::ReportSpec yearlyReportSpec(Side side, bool byPartner);
frames::ReportQuerySpec yearlyQuerySpec(Side side, bool byPartner);

} // namespace payments
