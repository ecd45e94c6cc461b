#pragma once

#include "frames/document_types.h"
#include "frames/list_query.h"
#include "frames/report_query.h"
#include "frames/report_window.h"

// The detail and summary reports of transfers, loss write-offs, surplus write-ons and stock
// counts, and the query dialogs of their lists.
namespace stock {

// "商品调拨明细表" … "商品盘点汇总表": the lines one row each, or totalled per product.
frames::ReportSpec stockReportSpec(frames::DocumentType type, bool summary);

// Their query dialogs; the summaries test the product's current values in sp_spb.
frames::ReportQuerySpec stockReportQuery(frames::DocumentType type, bool summary);

// The query dialog "查询" of the type's list, over its header table in number order.
frames::ListQuerySpec stockListQuery(frames::DocumentType type);

} // namespace stock
