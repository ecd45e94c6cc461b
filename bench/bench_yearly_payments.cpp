// "往来单位年份收款额表" over 500,000 payments received of 2,000 partners in two years: the
// report window run by its query dialog for one year (statement, open, grid and footers),
// beside the same statement with the same bounds stepped through on the raw SQLite C API.
#include "support/bench_db.h"
#include "support/bench_rows.h"
#include "support/raw_steps.h"
#include "support/time_collector.h"

#include "frames/report_query.h"
#include "frames/report_window.h"
#include "platform/db/query.h"
#include "shell/form_registry.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDate>
#include <QDateEdit>

#include <cstdio>
#include <memory>

namespace {

using namespace benchsupport;

constexpr int kPayments = 500000;
constexpr int kPartners = 2000;
constexpr int kYear = 2024;

std::unique_ptr<benchsupport::ProgramDatabase> g_db;
frames::ReportWindowFrame* g_report = nullptr;
QByteArray g_sql; // the report's statement, as its dialog made it

void setUp() {
    g_db = std::make_unique<benchsupport::ProgramDatabase>();
    sqlite3* h = g_db->conn.handle();
    exec(h, "begin");
    insertRows(h, "insert into sp_wldwb (wldwbh,wldwmc,dqbh,dqmc,hybh,hymc) values (?,?,?,'地区','0001','五金')",
               kPartners, [](Row& r, int i) {
                   r.text(code("W", i, 5)).text(numbered("往来单位%d", i)).text(code("0001", i % 30, 4));
               });
    const QDate first(kYear - 1, 1, 1);
    insertRows(h, "insert into sp_skdb (djbh,kdrq,wldwbh,ze,sfsh,sfzf) values (?,?,?,?,?,?)", kPayments,
               [&](Row& r, int p) {
                   // Two years, the later one being the report's.
                   r.text(code("YS", p, 8)).text(stamp(first.addDays((p * 13) % 731), p % 24));
                   r.text(code("W", p % kPartners, 5)).number(10 + p % 97);
                   r.text(p % 2 ? "Y" : "N").text(p % 50 ? "N" : "Y");
               });
    exec(h, "commit");
    exec(h, "analyze");
    g_report = qobject_cast<frames::ReportWindowFrame*>(
        shell::findForm(QStringLiteral("Tsp_wldwnfskeb_frm"))->create());
    g_report->show();
}

void runDialog() {
    std::unique_ptr<QWidget> w(shell::findForm(QStringLiteral("Tsp_wldwnfskebfind_frm"))->create());
    w->findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->setDate(QDate(kYear, 1, 1));
    static_cast<frames::ReportQueryFrame*>(w.get())->SpeedButton1Click();
}

void BM_Partner_Report(benchmark::State& state) {
    for (auto _ : state) {
        runDialog();
        // The footers are what the user sees first.
        benchmark::DoNotOptimize(g_report->DBGridEh1->footerValue(4, 1));
        state.counters["rows"] = g_report->ADOQuery1->recordCount();
    }
}

QByteArray day(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toUtf8(); }

void bindDay(sqlite3_stmt* st, const char* name, const QDate& d) {
    const int i = sqlite3_bind_parameter_index(st, name);
    if (i > 0) sqlite3_bind_text(st, i, day(d).constData(), -1, SQLITE_TRANSIENT);
}

// The same statement with the year's and the months' bounds, every column read.
void BM_Partner_Raw(benchmark::State& state) {
    sqlite3* h = g_db->conn.handle();
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        check(sqlite3_prepare_v2(h, g_sql.constData(), -1, &st, nullptr), h);
        bindDay(st, ":AALL01", QDate(kYear, 1, 1));
        bindDay(st, ":AALL02", QDate(kYear + 1, 1, 1));
        for (int m = 1; m <= 12; ++m) {
            char from[8], to[8];
            std::snprintf(from, sizeof from, ":A%02d", 2 * m - 1);
            std::snprintf(to, sizeof to, ":A%02d", 2 * m);
            bindDay(st, from, QDate(kYear, m, 1));
            bindDay(st, to, QDate(kYear, m, 1).addMonths(1));
        }
        // Each value as it is stored: the amounts as numbers, the names as text.
        stepStoredRows(state, st, 4);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("BM_Partner_Report", BM_Partner_Report)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Partner_Raw", BM_Partner_Raw)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    setUp();
    runDialog();
    g_sql = g_report->ADOQuery1->sql().text().toUtf8();
    benchsupport::TimeCollector rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    if (rep.has("BM_Partner_Report", "BM_Partner_Raw"))
        std::printf(
            "\npartner report of %d payments of %d partners: report %.1f ms  raw SQLite %.1f ms  ratio %.2f"
            "  (fastest: %.1f / %.1f ms, ratio %.2f)\n",
            kPayments, kPartners, rep.t["BM_Partner_Report"], rep.t["BM_Partner_Raw"],
            rep.t["BM_Partner_Report"] / rep.t["BM_Partner_Raw"], rep.fastest["BM_Partner_Report"],
            rep.fastest["BM_Partner_Raw"], rep.fastest["BM_Partner_Report"] / rep.fastest["BM_Partner_Raw"]);
    benchmark::Shutdown();
    delete g_report;
    g_report = nullptr;
    g_db.reset();
    return 0;
}
