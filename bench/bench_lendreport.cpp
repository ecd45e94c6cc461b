// The borrow-in detail report over 1,000,000 lines of 100,000 documents, run by its query
// dialog without conditions (作废 emptied, both dates unticked), beside the same statement
// stepped through on the raw SQLite C API.
#include "support/bench_db.h"
#include "support/bench_rows.h"
#include "support/raw_steps.h"
#include "support/time_collector.h"

#include "frames/query_dialog.h"
#include "frames/report_query.h"
#include "frames/report_window.h"
#include "platform/db/query.h"
#include "shell/form_registry.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>

#include <cstdio>
#include <memory>

namespace {

using namespace benchsupport;

constexpr int kDocuments = 100000;
constexpr int kLinesPerDocument = 10;
constexpr int kProducts = 5000;

// Held globally because both benchmarks use one database and one report window, built once by
// setUp().
std::unique_ptr<ProgramDatabase> g_db;
frames::ReportWindowFrame* g_report = nullptr;

// Spreads documents over the current year: 0 gives 1 January, 364 the 365th day, and 365 starts
// again at 1 January.
QDate dayOfYear(int d) { return QDate(QDate::currentDate().year(), 1, 1).addDays(d % 365); }

void setUp() {
    g_db = std::make_unique<ProgramDatabase>();
    sqlite3* h = g_db->conn.handle();
    // One transaction around all the inserts avoids a commit for each row. The analyze comes after
    // them so that SQLite's planner has statistics on the full tables, and both benchmarks then
    // plan with the same ones.
    exec(h, "begin");
    insertPartnerDocuments(
        h, {"sp_jrdb", "sp_jrdjlb", "KJ", kDocuments, kLinesPerDocument, kProducts, 131, dayOfYear});
    exec(h, "commit");
    exec(h, "analyze");
    g_report = qobject_cast<frames::ReportWindowFrame*>(
        shell::findForm(QStringLiteral("Tsp_jrdmx_frm"))->create());
    g_report->show();
}

void BM_LendDetail_Report(benchmark::State& state) {
    for (auto _ : state) {
        // A new dialog is created in each iteration, so building it and setting its fields count
        // towards the report's time. Its button fills the long-lived g_report, whose footer is
        // read next.
        std::unique_ptr<QWidget> w(shell::findForm(QStringLiteral("Tsp_jrdmxfind_frm"))->create());
        auto* d = static_cast<frames::ReportQueryFrame*>(w.get());
        d->FormShow();
        d->findChild<QComboBox*>(QStringLiteral("ComboBox52"))->setEditText(QString());
        for (const char* box : {"DateTimePicker1", "DateTimePicker2"})
            d->findChild<frames::DateTimePicker*>(QString::fromLatin1(box))->setChecked(false);
        d->SpeedButton1Click();
        // The footers are what the user sees first.
        benchmark::DoNotOptimize(g_report->DBGridEh1->footerValue(8, 1));
        state.counters["rows"] = g_report->ADOQuery1->recordCount();
    }
}

void BM_LendDetail_Raw(benchmark::State& state) {
    // The SQL text is taken from the report window, so the raw side cannot drift from what the
    // program runs. This needs setUp() to have created the window. Preparing the statement is
    // timed, while fetching its text is not.
    const QByteArray sql = g_report->statement(QString()).toUtf8();
    sqlite3* h = g_db->conn.handle();
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        check(sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr), h);
        stepRows(state, st, 21); // the quantity
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (auto [name, fn] : {std::pair{"BM_LendDetail_Report", &BM_LendDetail_Report},
                            std::pair{"BM_LendDetail_Raw", &BM_LendDetail_Raw}})
        benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::Initialize(&argc, argv);
    // Runs after Initialize(), so a call that only asks for help ends before the million rows are
    // built, and before the benchmarks, so none of them is charged for it.
    setUp();
    TimeCollector rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    if (rep.has("BM_LendDetail_Report", "BM_LendDetail_Raw"))
        std::printf(
            "\nborrow-in detail of %d lines without conditions: report %.1f ms  raw SQLite %.1f ms  ratio %.2f\n",
            kDocuments * kLinesPerDocument, rep.t["BM_LendDetail_Report"], rep.t["BM_LendDetail_Raw"],
            rep.t["BM_LendDetail_Report"] / rep.t["BM_LendDetail_Raw"]);
    benchmark::Shutdown();
    // The window goes first, while the database and the application object still exist. Left to
    // static destruction, the database would be closed only after QApplication was gone.
    delete g_report;
    g_report = nullptr;
    g_db.reset();
    return 0;
}
