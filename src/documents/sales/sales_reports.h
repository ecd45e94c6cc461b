#pragma once

#include "frames/report_query.h"
#include "frames/report_window.h"
#include "documents/sales/sales_type.h"

// The detail and summary reports of sales deliveries, orders, quotations, returns and exchanges.
namespace sales {

// The report window of a type, detail or summary.
frames::ReportSpec reportSpec(ReportType type, bool summary);

// Its query dialog; summary dialogs test product attributes on sp_spb.
frames::ReportQuerySpec querySpec(ReportType type, bool summary);

} // namespace sales
