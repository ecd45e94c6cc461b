// The receivables list over 200,000 deliveries, run by its query dialog with both ranges
// unticked (every delivery that carries a term and is not voided), beside the same statement
// stepped through on the raw SQLite C API.
#include "support/bench_db.h"
#include "support/bench_rows.h"
#include "support/raw_steps.h"
#include "support/time_collector.h"

#include "frames/query_dialog.h"
#include "frames/report_query.h"
#include "frames/report_window.h"
#include "platform/db/jet.h"
#include "platform/db/query.h"
#include "shell/form_registry.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDate>

#include <cstdio>
#include <memory>

namespace {

using namespace benchsupport;

constexpr int kDeliveries = 200000;

std::unique_ptr<ProgramDatabase> g_db;
frames::ReportWindowFrame* g_report = nullptr;
QByteArray g_sql;

QDate dayOfYear(int d) { return QDate(QDate::currentDate().year(), 1, 1).addDays(d % 365); }

// Every tenth delivery has no term, every fiftieth is voided; the settled amounts run from
// nothing to the whole total.
void setUp() {
    g_db = std::make_unique<ProgramDatabase>();
    sqlite3* h = g_db->conn.handle();
    exec(h, "begin");
    insertRows(h,
               "insert into sp_xschb (djbh,kdrq,fkqx,ckmc,wldwbh,wldwmc,sfsh,sfzf,ze,yje,jzfs,jbrbh,jbrxm) "
               "values (?,?,?,?,?,'华通五金',?,?,?,?,'月结','R001','张三')",
               kDeliveries, [](Row& r, int d) {
                   r.text(code("XC", d, 8)).text(stamp(dayOfYear(d), 9));
                   if (d % 10)
                       r.text(stamp(dayOfYear(d + 30)));
                   else
                       r.null();
                   r.text(d % 3 ? "甲" : "乙").text(code("W", d % 1000, 4));
                   r.text(d % 2 ? "Y" : "N").text(d % 50 ? "N" : "Y");
                   const double ze = 100 + d % 900;
                   r.number(ze).number(ze * (d % 5) / 4);
               });
    exec(h, "commit");
    exec(h, "analyze");
    g_report = qobject_cast<frames::ReportWindowFrame*>(
        shell::findForm(QStringLiteral("Tsp_ysklb_frm"))->create());
    g_report->show();
}

void runDialog() {
    std::unique_ptr<QWidget> w(shell::findForm(QStringLiteral("Tsp_ysklbfind_frm"))->create());
    auto* d = static_cast<frames::ReportQueryFrame*>(w.get());
    for (const char* box : {"DateTimePicker1", "DateTimePicker2", "DateTimePicker5", "DateTimePicker6"})
        d->findChild<frames::DateTimePicker*>(QString::fromLatin1(box))->setChecked(false);
    d->SpeedButton1Click();
}

void BM_Receivables_Report(benchmark::State& state) {
    for (auto _ : state) {
        runDialog();
        // The footers are what the user sees first.
        benchmark::DoNotOptimize(g_report->DBGridEh1->footerValue(8, 1));
        state.counters["rows"] = g_report->ADOQuery1->recordCount();
    }
}

// The statement the dialog ran, every value read as stored and the open amount summed. The
// program keeps its prepared statement for the next open of the same text, so this side
// prepares once too and only resets it between runs.
void BM_Receivables_Raw(benchmark::State& state) {
    sqlite3* h = g_db->conn.handle();
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v3(h, db::jet::translate(QString::fromUtf8(g_sql)).toUtf8().constData(), -1,
                             SQLITE_PREPARE_PERSISTENT, &st, nullptr),
          h);
    for (auto _ : state) {
        sqlite3_reset(st);
        stepStoredRows(state, st, sqlite3_column_count(st) - 1, false);
    }
    sqlite3_finalize(st);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (auto [name, fn] : {std::pair{"BM_Receivables_Report", &BM_Receivables_Report},
                            std::pair{"BM_Receivables_Raw", &BM_Receivables_Raw}})
        benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::Initialize(&argc, argv);
    setUp();
    runDialog();
    g_sql = g_report->ADOQuery1->sql().text().toUtf8();
    TimeCollector rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    if (rep.has("BM_Receivables_Report", "BM_Receivables_Raw"))
        std::printf("\nreceivables over %d deliveries (%d rows listed): report %.1f ms  raw SQLite %.1f ms  "
                    "ratio %.2f  (fastest: %.1f / %.1f ms, ratio %.2f)\n",
                    kDeliveries, g_report->ADOQuery1->recordCount(), rep.t["BM_Receivables_Report"],
                    rep.t["BM_Receivables_Raw"], rep.t["BM_Receivables_Report"] / rep.t["BM_Receivables_Raw"],
                    rep.fastest["BM_Receivables_Report"], rep.fastest["BM_Receivables_Raw"],
                    rep.fastest["BM_Receivables_Report"] / rep.fastest["BM_Receivables_Raw"]);
    benchmark::Shutdown();
    delete g_report;
    g_report = nullptr;
    g_db.reset();
    return 0;
}
