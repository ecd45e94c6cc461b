// The product profit ranking over 1,000,000 lines of 100,000 deliveries of this month and
// 5,000 products: the report window run by its query dialog with the defaults (statement,
// open, grid and footers), beside the same statement stepped through on the raw SQLite C API.
#include "support/bench_db.h"
#include "support/bench_rows.h"
#include "support/raw_steps.h"
#include "support/time_collector.h"

#include "frames/report_query.h"
#include "frames/report_window.h"
#include "platform/db/condition.h"
#include "platform/db/query.h"
#include "shell/form_registry.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDate>
#include <QDateTime>

#include <cstdio>
#include <memory>

namespace {

// Fills a program database with synthetic deliveries, opens one report window over it, and times
// two routes to the same ranking. setUp needs the QApplication and has to come before the
// benchmarks, because both read g_db and g_report. The report benchmark drives the window through
// a new query dialog in each pass; the raw one asks the window for its statement and steps it on
// the same database. main compares the two times at the end.
constexpr int kDeliveries = 100000;
constexpr int kLinesPerDelivery = 10;
constexpr int kProducts = 5000;

std::unique_ptr<benchsupport::ProgramDatabase> g_db;
frames::ReportWindowFrame* g_report = nullptr;

QDate firstOfMonth() { return QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1); }

void setUp() {
    using namespace benchsupport;
    g_db = std::make_unique<ProgramDatabase>();
    sqlite3* h = g_db->conn.handle();
    exec(h, "begin");
    insertRows(h, "insert into sp_spb (spbh,spmc,spgg,spdwmc,spflmc,spcbj) values (?,?,'M6','个','五金',?)",
               kProducts, [](Row& r, int i) {
                   r.text(code("SP", i, 6)).text(numbered("商品名称%d", i));
                   // A product whose index divides by ten gets a null cost; the others cost 0.25
                   // to 4.25, so i = 7 gives 0.25 + 7 % 5 = 2.25.
                   if (i % 10)
                       r.number(0.25 + i % 5);
                   else
                       r.null(); // some products have no cost price
               });
    PartnerDocuments deliveries{
        "sp_xschb", "sp_xschjlb", "XC", kDeliveries, kLinesPerDelivery, kProducts, 131, [](int d) {
            // The deliveries go round the days of the month, so none falls outside the range the
            // raw condition asks for: in a 30-day month d = 65 gives offset 5, the 6th.
            return firstOfMonth().addDays(d % firstOfMonth().daysInMonth());
        }};
    insertPartnerDocuments(h, deliveries);
    exec(h, "commit");
    exec(h, "analyze");
    g_report = qobject_cast<frames::ReportWindowFrame*>(
        shell::findForm(QStringLiteral("Tsp_spxslrphb_frm"))->create());
    g_report->show();
}

void BM_Ranking_Report(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<QWidget> w(shell::findForm(QStringLiteral("Tsp_spxslrphbfind_frm"))->create());
        static_cast<frames::ReportQueryFrame*>(w.get())->SpeedButton1Click();
        // The footers are what the user sees first.
        benchmark::DoNotOptimize(g_report->DBGridEh1->footerValue(7, 1));
        state.counters["rows"] = g_report->ADOQuery1->recordCount();
    }
}

// The report's statement with the dialog's default condition, its values bound by name.
void BM_Ranking_Raw(benchmark::State& state) {
    const QDate first = firstOfMonth();
    db::Condition c(QStringLiteral("p"));
    c.add(QStringLiteral("a.sfzf<>'Y'"));
    // One month on and one day back gives the last day whatever the month's length: from 1
    // February 2026 to 1 March, then 28 February.
    c.dateRange(QStringLiteral("a.kdrq"), first, first.addMonths(1).addDays(-1));
    // Made before the loop, so the raw time holds preparing, binding and stepping, but not
    // building the text.
    const QByteArray sql = g_report->statement(c.where()).toUtf8();
    sqlite3* h = g_db->conn.handle();
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        benchsupport::check(sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr), h);
        benchsupport::bindCondition(st, c);
        benchsupport::stepRows(state, st, 9);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Has to come before the QApplication, which picks its platform plugin when constructed; a
    // platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("BM_Ranking_Report", BM_Ranking_Report)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("BM_Ranking_Raw", BM_Ranking_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::Initialize(&argc, argv);
    setUp();
    benchsupport::TimeCollector rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    // A benchmark filter can leave one of the two out, and the ratio needs both.
    if (rep.has("BM_Ranking_Report", "BM_Ranking_Raw"))
        std::printf("\nprofit ranking of %d lines: report %.1f ms  raw SQLite %.1f ms  ratio %.2f  "
                    "(fastest: %.1f ms, %.1f ms, ratio %.2f)\n",
                    kDeliveries * kLinesPerDelivery, rep.t["BM_Ranking_Report"], rep.t["BM_Ranking_Raw"],
                    rep.t["BM_Ranking_Report"] / rep.t["BM_Ranking_Raw"], rep.fastest["BM_Ranking_Report"],
                    rep.fastest["BM_Ranking_Raw"],
                    rep.fastest["BM_Ranking_Report"] / rep.fastest["BM_Ranking_Raw"]);
    benchmark::Shutdown();
    // The window goes while its database is still there and while app lives, as Qt widgets need
    // the QApplication until they are destroyed.
    delete g_report;
    g_report = nullptr;
    g_db.reset();
    return 0;
}
