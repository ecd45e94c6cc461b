#pragma once

#include "documents/purchase/purchase_report_sql.h"

namespace purchase {

// The month windows: "A01" to "A24", and "AALL01", "AALL02" for the whole year.
using frames::monthParams;
using frames::yearParams;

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
