#pragma once

#include "frames/report_query.h"
#include "frames/report_window.h"

// The stock views over the stock table: stock on hand and the stock alarm on two pages each,
// the balance sheet in one grid, and their query dialogs.
namespace inventory {

enum class StockView { OnHand, Alarm };

frames::ReportSpec stockViewSpec(StockView view);
// The query dialog of a page (0 or 1) of a view.
frames::ReportQuerySpec stockViewQuery(StockView view, int page);

frames::ReportSpec balanceSheetSpec();
frames::ReportQuerySpec balanceSheetQuery();

} // namespace inventory
