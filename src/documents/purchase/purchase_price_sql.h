#pragma once

#include "documents/purchase/purchase_report_sql.h"

#include <optional>

namespace purchase {

// The receipt-date range of the price dialogs; an invalid day leaves its side open.
struct DateRange {
    QDate from, to;
};

// Price analysis: per product the weighted average, highest, lowest and latest unit price
// and the latest receipt date, over the receipts that are not voided. Empty when the
// warehouse text is malformed.
std::optional<Statement> priceAnalysisStatement(const ReceiptFilter& f, const DateRange& range);
// The same statement with no rows, for opening the report.
Statement priceAnalysisEmpty();

// Price history: one row per counted receipt line, by product, newest first.
std::optional<Statement> priceHistoryStatement(const ReceiptFilter& f, const DateRange& range);
Statement priceHistoryEmpty();

} // namespace purchase
