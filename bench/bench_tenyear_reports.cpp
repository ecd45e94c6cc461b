// Every built report on the database of ten years (see support/ten_year_db.h): each report's
// query dialog, with its other boxes as they stand when it opens, run over the last whole
// month and the last whole year before the newest document and over all documents (a yearly
// report over that year alone, a report without dates as it opens), the rows in the report's
// grid with its footers; beside the statement the dialog built stepped through on raw SQLite
// with the same values, each value read as stored. Printed with both times and, for the
// month, what the statement reads whole without an index.
#include "support/bench_rows.h"
#include "support/raw_steps.h"
#include "support/report_runs.h"
#include "support/ten_year_db.h"
#include "support/time_collector.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "shell/sp_public_unit.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace benchsupport;

std::unique_ptr<db::Connection> g_conn;
std::unique_ptr<QTemporaryDir> g_home;

const char* const kRangeNames[] = {"month", "year", "all", "opened"};

struct ReportCase {
    QString dialogClass, reportClass;
    ReportRange range;
    std::string name; // "BM_cgzhmx_month", by the dialog's class
    // What the last program run put on the report's query, for the raw side.
    RawStatement statement;
    int rows = 0;
};
std::vector<ReportCase> g_cases;
// The last whole month and year before the newest document: the file keeps the dates it was
// built with, and the newest month may have begun only today.
ReportPeriods g_periods;

QDate newestDay() {
    db::Query q;
    q.sql().add(QStringLiteral("select max(kdrq) as d from sp_cgzhb"));
    q.open();
    const QDate d = q.isEmpty() ? QDate() : q.fieldByName("d").asDateTime().date();
    return d.isValid() ? d : QDate::currentDate();
}

// Keeps what the window's last run put on its query, for the raw side, and its rows.
void keepStatement(ReportCase* c, frames::ReportWindowFrame* w, const FilledQuery& filled) {
    db::Query* q = filled.query() ? filled.query() : w->ADOQuery1;
    c->rows = q->active() ? q->recordCount() : -1;
    c->statement = RawStatement::of(*q);
}

void reportProgram(benchmark::State& state, ReportCase* c) {
    frames::ReportWindowFrame* w = openReport(c->reportClass);
    const FilledQuery filled(*w);
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<frames::ReportQueryFrame> d = reportDialog(c->dialogClass);
        setReportRange(*d, c->range, g_periods);
        state.ResumeTiming();
        d->SpeedButton1Click();
        // The footers are what the user sees first.
        benchmark::DoNotOptimize(w->DBGridEh1->footerValue(0, 1));
    }
    keepStatement(c, w, filled);
    state.counters["rows"] = c->rows;
    // The rows of the last run go with the window: the next report starts from nothing.
    delete w;
}

// The report run once, untimed, when the raw side comes first (runs interleaved at random, or
// the raw side alone by a filter): it is what gives the raw side its statement.
void runReportOnce(ReportCase* c) {
    frames::ReportWindowFrame* w = openReport(c->reportClass);
    {
        const FilledQuery filled(*w);
        std::unique_ptr<frames::ReportQueryFrame> d = reportDialog(c->dialogClass);
        setReportRange(*d, c->range, g_periods);
        d->SpeedButton1Click();
        keepStatement(c, w, filled);
    }
    delete w;
}

// The window keeps its query's prepared statement from one run to the next, so this side
// prepares once and resets between runs.
void reportRaw(benchmark::State& state, ReportCase* c) {
    if (c->statement.sql.empty()) runReportOnce(c);
    sqlite3_stmt* st = c->statement.prepare(g_conn->handle());
    if (!st) {
        state.SkipWithError("the statement did not prepare");
        return;
    }
    for (auto _ : state) {
        sqlite3_reset(st);
        stepStoredRows(state, st, -1, false);
    }
    sqlite3_finalize(st);
}

// "Tsp_kcbj1_find_frm" → "kcbj1".
QString shortName(const QString& dialogClass) {
    QString s = dialogClass.mid(4, dialogClass.size() - 12);
    if (s.endsWith(QLatin1Char('_'))) s.chop(1);
    return s;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_home = std::make_unique<QTemporaryDir>();
    qputenv("INVFREE_HOME", g_home->path().toUtf8());
    const TenYearShape shape = TenYearShape::fromEnvironment();
    ensureTenYearDatabase(shape);
    g_conn = std::make_unique<db::Connection>();
    g_conn->setSchema(shell::programSchema());
    g_conn->setCheckOnOpen(false);
    g_conn->open(tenYearPath());
    db::Connection::setDefaultConnection(g_conn.get());
    sp_user = {QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
    sp_sz = {QStringLiteral("0.##"), QStringLiteral("0.##"), QStringLiteral("0.##"), 1};
    g_periods = ReportPeriods::before(newestDay());
    for (const BuiltReport& r : builtReports())
        for (const ReportRange range : r.ranges)
            g_cases.push_back({r.dialogClass,
                               r.reportClass,
                               range,
                               "BM_" + shortName(r.dialogClass).toStdString() + "_" + kRangeNames[int(range)],
                               {},
                               0});
    // Each program run leaves its statement for the raw run after it.
    for (ReportCase& c : g_cases) {
        benchmark::RegisterBenchmark((c.name + "_Program").c_str(), reportProgram, &c)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(2);
        benchmark::RegisterBenchmark((c.name + "_Raw").c_str(), reportRaw, &c)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(2);
    }
    benchmark::Initialize(&argc, argv);
    TimeCollector rep;
    benchmark::RunSpecifiedBenchmarks(&rep);

    std::printf("\nreports on the ten-year database %s (%s): month %s, year %d\n", qPrintable(tenYearPath()),
                shape.key().c_str(), qPrintable(g_periods.monthFrom.toString(QStringLiteral("yyyy-MM"))),
                g_periods.yearFrom.year());
    for (const ReportCase& c : g_cases) {
        const std::string p = c.name + "_Program", r = c.name + "_Raw";
        if (!rep.has(p, r)) continue;
        std::printf("  %-24s %-6s %8d rows  program %9.1f ms  raw %9.1f ms  ratio %.2f  (fastest ratio %.2f, "
                    "CPU ratio %.2f)",
                    qPrintable(shortName(c.dialogClass)), kRangeNames[int(c.range)], c.rows, rep.t[p], rep.t[r],
                    rep.t[p] / rep.t[r], rep.fastest[p] / rep.fastest[r], rep.cpu[p] / rep.cpu[r]);
        if (c.range == ReportRange::Month || c.range == ReportRange::AsOpened) {
            const std::string whole = c.statement.tablesReadWhole(g_conn->handle());
            if (!whole.empty()) std::printf("  reads whole: %s", whole.c_str());
        }
        std::printf("\n");
    }
    benchmark::Shutdown();
    db::Connection::setDefaultConnection(nullptr);
    g_conn.reset();
    return 0;
}
