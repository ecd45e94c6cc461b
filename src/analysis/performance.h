#pragma once

#include "frames/report_query.h"
#include "frames/report_window.h"

#include <QString>

// The performance reports of the sales analysis: the delivery lines credited to a person or a
// department (the details "<role>yjmx") and their totals (the summaries "<role>yjhz"), for the
// department, director, developer, order follower and salesman.
namespace analysis {

bool isPerformance(const QString& name);

// A member's window and dialog, from what the family's rule made of its name and caption.
frames::ReportSpec performanceReport(frames::ReportSpec family, const QString& name);
frames::ReportQuerySpec performanceQuery(frames::ReportQuerySpec family, const QString& name);

} // namespace analysis
