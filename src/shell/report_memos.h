#pragma once

#include "platform/report/layout.h"

#include <QStringList>

namespace report {
class Report;
}

namespace shell {

// The memos every printed list of the program shares.
inline const QString kCompanyMemo = QStringLiteral("Memo100");      // company name above the title
inline const QString kTitleMemo = QStringLiteral("Memo40");         // the title line
inline const QString kOperatorMemo = QStringLiteral("Memo18");      // 操作员, under the table
inline const QString kAmountInWordsMemo = QStringLiteral("Memo88"); // 金额大写, under the table

// A window's memos for report::defaultListLayout: "Memo22:单据编号" is a header memo with its
// caption; the shared memos above take their places and captions.
QList<report::LayoutMemo> listLayoutMemos(const QStringList& names);

// The company name of the main window, when it is open, into the report's company memo.
void setCompanyMemo(report::Report& report);

// The main window's company name, while it is open, into a report's company memo.
void setCompanyMemo(report::Report& report);

// The company line and operator of the layout a report falls back to without a file.
void installReportMemos();

} // namespace shell
