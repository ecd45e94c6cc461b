#pragma once

#include "documents/purchase/purchase_report_sql.h"

#include <optional>

namespace purchase {

// The twelve month windows of year: "A01" (1 January) to "A24" (1 January of the next
// year), each a date at midnight; month m is [A(2m-1), A(2m)).
QVector<QPair<QString, QVariant>> monthParams(int year);
// "AALL01" and "AALL02": the whole year.
QVector<QPair<QString, QVariant>> yearParams(int year);

// Purchase amounts of the receipts that are not voided, per month of year: twelve rows
// "01月" to "12月" in calendar order (yearmonth, sumwqsje; null for a month without lines).
// Empty when the warehouse text is malformed.
std::optional<Statement> yearlyOverallStatement(int year, const QString& warehouse);
Statement yearlyOverallEmpty();

// One row per product (supplier) with lines in year: allyear and month01..month12.
std::optional<Statement> yearlyProductStatement(int year, const ReceiptFilter& f);
Statement yearlyProductEmpty();
std::optional<Statement> yearlySupplierStatement(int year, const ReceiptFilter& f);
Statement yearlySupplierEmpty();

} // namespace purchase
