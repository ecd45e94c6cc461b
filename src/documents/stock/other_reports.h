#pragma once

#include "documents/stock/other_type.h"
#include "frames/report_query.h"
#include "frames/report_window.h"

namespace stock {

// "其它入库明细表" … "其它出库汇总表": the lines of other receipts or issues, one row each or
// totalled per product, with no export.
frames::ReportSpec otherReportSpec(OtherType type, bool summary);

// Their query dialogs; the summaries test the product's current values in sp_spb.
frames::ReportQuerySpec otherReportQuery(OtherType type, bool summary);

} // namespace stock
