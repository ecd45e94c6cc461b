// A document summary report over 1,000,000 lines of 100,000 documents of this month: the
// report window run by its query dialog with the defaults (statement, open, grid and
// footers), beside the same statement stepped through on the raw SQLite C API, and beside
// the statement that joins every line to its product before grouping, and beside the
// statement kept off the index of the totals' columns or sorted without helper threads.
// Each kind of document names its tables and windows.
#pragma once

#include "bench_db.h"
#include "bench_rows.h"
#include "raw_steps.h"
#include "time_collector.h"

#include "frames/report_query.h"
#include "frames/report_window.h"
#include "platform/db/condition.h"
#include "platform/db/query.h"
#include "shell/form_registry.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDate>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace benchsupport {

struct SummaryReportBench {
    const char* header;     // header table
    const char* lines;      // lines table
    const char* prefix;     // document number prefix
    const char* reportForm; // the report window's form name
    const char* queryForm;  // its query dialog's form name
};

namespace summary {

constexpr int kDocuments = 100000;
constexpr int kLinesPerDocument = 10;
constexpr int kProducts = 5000;

inline const SummaryReportBench* g_bench = nullptr;
inline std::unique_ptr<ProgramDatabase> g_db;
inline frames::ReportWindowFrame* g_report = nullptr;

inline QByteArray named(const char* format) {
    return QString::fromUtf8(format)
        .replace(QStringLiteral("{h}"), QString::fromUtf8(g_bench->header))
        .replace(QStringLiteral("{l}"), QString::fromUtf8(g_bench->lines))
        .toUtf8();
}

inline QDate dayOfMonth(int d) {
    const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    return first.addDays(d % first.daysInMonth());
}

inline void setUp() {
    g_db = std::make_unique<ProgramDatabase>();
    sqlite3* h = g_db->conn.handle();
    exec(h, "begin");
    insertRows(h,
               "insert into sp_spb (spbh,spmc,spgg,spdwmc,spflbh,spflmc,spbz) values "
               "(?,?,'M6','个','00010001','五金','')",
               kProducts, [](Row& r, int i) { r.text(code("SP", i, 6)).text(numbered("商品名称%d", i)); });
    PartnerDocuments docs{
        g_bench->header, g_bench->lines, g_bench->prefix, kDocuments, kLinesPerDocument, kProducts, 131,
        dayOfMonth};
    docs.warehouses[0] = "A库";
    docs.warehouses[1] = "B库";
    docs.partners = 1;
    insertPartnerDocuments(h, docs);
    exec(h, "commit");
    exec(h, "analyze");

    g_report = qobject_cast<frames::ReportWindowFrame*>(
        shell::findForm(QString::fromUtf8(g_bench->reportForm))->create());
    g_report->show();
}

inline void BM_Summary_Report(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<QWidget> w(shell::findForm(QString::fromUtf8(g_bench->queryForm))->create());
        static_cast<frames::ReportQueryFrame*>(w.get())->SpeedButton1Click();
        // The footers are what the user sees first.
        benchmark::DoNotOptimize(g_report->DBGridEh1->footerValue(5, 1));
        state.counters["rows"] = g_report->ADOQuery1->recordCount();
    }
}

// Steps through a statement with the dialog's default values bound.
inline void runRaw(benchmark::State& state, const QByteArray& sql) {
    const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    sqlite3* h = g_db->conn.handle();
    const QByteArray from = first.toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toUtf8();
    const QByteArray to = first.addMonths(1).toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toUtf8();
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        check(sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr), h);
        sqlite3_bind_text(st, 1, "N", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 2, from.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 3, to.constData(), -1, SQLITE_STATIC);
        stepRows(state, st, 7);
    }
}

inline QString defaultCondition() {
    const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    db::Condition c(QStringLiteral("p"));
    c.equals(QStringLiteral("a.sfzf"), QStringLiteral("N"));
    c.dateRange(QStringLiteral("a.kdrq"), first, first.addMonths(1).addDays(-1));
    return c.where();
}

// The report's own statement.
inline void BM_Summary_Raw(benchmark::State& state) {
    runRaw(state, g_report->statement(defaultCondition()).toUtf8());
}

// The same statement kept off the index that holds the totals' columns of the lines, so
// that every line is read from its row: what that index saves.
inline void BM_Summary_RawWithoutTotalsIndex(benchmark::State& state) {
    QString sql = g_report->statement(defaultCondition());
    sql.replace(QString::fromUtf8(named("{l} as b ")), QString::fromUtf8(named("{l} as b indexed by {l}_djbh ")));
    runRaw(state, sql.toUtf8());
}

// The report's statement with the sorter working alone, as without the connection's helper threads.
inline void BM_Summary_RawOneThread(benchmark::State& state) {
    exec(g_db->conn.handle(), "pragma threads=0");
    runRaw(state, g_report->statement(defaultCondition()).toUtf8());
    exec(g_db->conn.handle(), "pragma threads=4");
}

// Every line joined to its product, then grouped by the product's columns: the rows are
// the same, the time is what grouping first saves.
inline void BM_Summary_RawJoinedFirst(benchmark::State& state) {
    const QString sql =
        QString::fromUtf8(named(
            "select  b.spbh,c.spmc,c.spgg,c.spdwmc,c.spflmc,c.spbz,  sum(b.sl) as sumsl,  sum(b.je) as sumwqsje,  "
            "sum(b.je)/sum(b.sl) as avgwqsdj  from  (( {h} as a left join {l} as b  on a.djbh=b.djbh) "
            " "
            "left join sp_spb as c  on b.spbh=c.spbh) ")) +
        defaultCondition() +
        QStringLiteral(" group by  b.spbh,c.spmc,c.sptxm,c.spgg,c.spdwmc,c.spflmc,c.spbz  order by b.spbh ");
    runRaw(state, sql.toUtf8());
}

} // namespace summary

// Runs the benchmarks of each kind in turn, each on its own database filled when its first
// benchmark starts; a name carries its kind's report window after a slash.
inline int runSummaryReportBench(int argc, char** argv, std::initializer_list<SummaryReportBench> benches) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using namespace summary;
    const std::vector<SummaryReportBench> kinds(benches);
    for (const SummaryReportBench& b : kinds)
        for (auto [name, fn] :
             {std::pair{"BM_Summary_Report", &BM_Summary_Report}, std::pair{"BM_Summary_Raw", &BM_Summary_Raw},
              std::pair{"BM_Summary_RawWithoutTotalsIndex", &BM_Summary_RawWithoutTotalsIndex},
              std::pair{"BM_Summary_RawOneThread", &BM_Summary_RawOneThread},
              std::pair{"BM_Summary_RawJoinedFirst", &BM_Summary_RawJoinedFirst}})
            benchmark::RegisterBenchmark((std::string(name) + "/" + b.reportForm).c_str(),
                                         [bench = &b, fn = fn](benchmark::State& state) {
                                             if (g_bench != bench) {
                                                 delete g_report;
                                                 g_report = nullptr;
                                                 g_db.reset();
                                                 g_bench = bench;
                                                 setUp();
                                             }
                                             fn(state);
                                         })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
    benchmark::Initialize(&argc, argv);
    benchsupport::TimeCollector rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    for (const SummaryReportBench& b : kinds) {
        auto t = [&](const char* name) { return rep.t.find(std::string(name) + "/" + b.reportForm); };
        std::printf("\n%s:\n", b.reportForm);
        if (t("BM_Summary_Report") != rep.t.end() && t("BM_Summary_Raw") != rep.t.end())
            std::printf(
                "summary of %d lines: report %.1f ms  raw SQLite %.1f ms  ratio %.2f  (goal: about 1 s or less)\n",
                kDocuments * kLinesPerDocument, t("BM_Summary_Report")->second, t("BM_Summary_Raw")->second,
                t("BM_Summary_Report")->second / t("BM_Summary_Raw")->second);
        if (t("BM_Summary_RawWithoutTotalsIndex") != rep.t.end())
            std::printf("without the index of the totals' columns, raw SQLite %.1f ms\n",
                        t("BM_Summary_RawWithoutTotalsIndex")->second);
        if (t("BM_Summary_RawOneThread") != rep.t.end())
            std::printf("sorter without helper threads, raw SQLite %.1f ms\n",
                        t("BM_Summary_RawOneThread")->second);
        if (t("BM_Summary_RawJoinedFirst") != rep.t.end())
            std::printf("joined before grouping, raw SQLite %.1f ms\n", t("BM_Summary_RawJoinedFirst")->second);
    }
    benchmark::Shutdown();
    delete g_report;
    g_report = nullptr;
    g_db.reset();
    return 0;
}

inline int runSummaryReportBench(int argc, char** argv, const SummaryReportBench& bench) {
    return runSummaryReportBench(argc, argv, {bench});
}

} // namespace benchsupport
