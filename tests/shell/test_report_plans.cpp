// On a database shaped like ten years of a shop (every document type, ten lines a document,
// a full operation log, analysed), a month of every built report seeks that month's documents
// by an index: no table is read whole but the operation log, which the sign-in keeps to its
// newest 2,000 entries.
#include "support/report_runs.h"
#include "support/ten_year_db.h"

#include "platform/ui/recorder.h"
#include "support/logintest.h"

#include <gtest/gtest.h>

namespace {

class ReportPlans : public LoggedInTest {};

TEST_F(ReportPlans, AMonthOfEveryReportSeeksItsDocuments) {
    sqlite3* h = conn->handle();
    benchsupport::tenyear::fillSmall(h);

    ui::Recorder rec;
    const auto periods = benchsupport::ReportPeriods::before(QDate::currentDate());
    int months = 0;
    for (const benchsupport::BuiltReport& r : benchsupport::builtReports()) {
        if (r.ranges.front() != benchsupport::ReportRange::Month) continue;
        SCOPED_TRACE(r.dialogClass.toStdString());
        ++months;
        frames::ReportWindowFrame* w = benchsupport::openReport(r.reportClass);
        ASSERT_TRUE(w);
        const benchsupport::FilledQuery filled(*w);
        auto d = benchsupport::reportDialog(r.dialogClass);
        benchsupport::setReportRange(*d, benchsupport::ReportRange::Month, periods);
        d->SpeedButton1Click();
        EXPECT_TRUE(rec.messages().isEmpty()) << rec.lastText().toStdString();
        rec.clear();
        ASSERT_TRUE(filled.query());
        const std::string whole = benchsupport::RawStatement::of(*filled.query()).tablesReadWhole(h);
        EXPECT_EQ(whole, r.reportClass == QLatin1String("Tsp_czrz_frm") ? "sp_czrzb" : "")
            << filled.query()->sql().text().toStdString();
        delete w;
    }
    // The purchase, sales, stock, count, payment, lending, gift and analysis reports.
    EXPECT_GT(months, 60);
}

} // namespace
