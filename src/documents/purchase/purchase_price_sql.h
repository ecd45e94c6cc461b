#pragma once

#include "documents/purchase/purchase_report_sql.h"

namespace purchase {

// The filter of these statements is what the query dialog made of its inputs, the receipt
// date range included; the statements add that voided receipts never count.

// Price analysis: per product the weighted average, highest, lowest and latest unit price
// and the latest receipt date.
Statement priceAnalysisStatement(const db::Condition& filter);
// Price history: one row per counted receipt line, by product, newest first.
Statement priceHistoryStatement(const db::Condition& filter);

// The statements as the reports open them, with no rows.
QString priceAnalysisEmpty();
QString priceHistoryEmpty();

} // namespace purchase
