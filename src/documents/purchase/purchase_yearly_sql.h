#pragma once

#include "documents/purchase/purchase_report_sql.h"

namespace purchase {

// The twelve month windows of year: "A01" (1 January) to "A24" (1 January of the next
// year), each a date at midnight; month m is [A(2m-1), A(2m)).
QVector<QPair<QString, QVariant>> monthParams(int year);
// "AALL01" and "AALL02": the whole year.
QVector<QPair<QString, QVariant>> yearParams(int year);

// The filter is what the query dialog made of its inputs; every month (and the year) adds
// its own window and that voided receipts never count.

// Purchase amounts per month of year: twelve rows "01月" to "12月" in calendar order
// (yearmonth, sumwqsje; null for a month without lines).
Statement yearlyOverallStatement(int year, const db::Condition& filter);
// One row per product (supplier) with lines in year: allyear and month01..month12.
Statement yearlyProductStatement(int year, const db::Condition& filter);
Statement yearlySupplierStatement(int year, const db::Condition& filter);

// The statements as the reports open them: no rows, or the twelve months without amounts.
QString yearlyOverallEmpty();
QString yearlyProductEmpty();
QString yearlySupplierEmpty();

} // namespace purchase
