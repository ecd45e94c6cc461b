// The transfer detail report over 1,000,000 lines of 100,000 transfers of this month, run by
// its query dialog with a product name fragment and a list of out-warehouses, beside the same
// statement with the same values stepped through on the raw SQLite C API.
#include "support/bench_db.h"
#include "support/bench_rows.h"
#include "support/raw_steps.h"
#include "support/time_collector.h"

#include "frames/report_query.h"
#include "frames/report_window.h"
#include "frames/warehouse_list.h"
#include "platform/db/condition.h"
#include "platform/db/query.h"
#include "shell/form_registry.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QLineEdit>

#include <cstdio>
#include <memory>

namespace {

using namespace benchsupport;

// Fills a database with transfers of the current month and times one detail query two ways:
// through the query dialog, with the result read from a report window that stays open, and through
// a statement stepped directly on SQLite. Both sides share the connection and the report window,
// which setUp creates, so it runs before the benchmarks. The raw side takes its SQL from the
// report window itself and its values from condition(), so it follows the report's statement when
// that changes.
constexpr int kDocuments = 100000;
constexpr int kLinesPerDocument = 10;
constexpr int kProducts = 5000;
// As a fragment of a product name this fits the numbers 12, 120 to 129 and 1200 to 1299, which is
// 111 of the numbers below kProducts.
const char* const kName = "名称12";
// Names two of the three warehouses setUp uses, so transfers out of B库 (d % 3 == 1) fall outside
// the query.
const char* const kWarehouses = "/A库/C库/";

std::unique_ptr<ProgramDatabase> g_db;
frames::ReportWindowFrame* g_report = nullptr;

void setUp() {
    g_db = std::make_unique<ProgramDatabase>();
    sqlite3* h = g_db->conn.handle();
    // condition() derives the same first day, so the dates stored here lie inside its range.
    const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    const int days = first.daysInMonth();
    const char* warehouses[] = {"A库", "B库", "C库"};
    exec(h, "begin");
    insertRows(h, "insert into sp_spdbb (djbh,kdrq,ckckmc,rkckmc,jbrxm,sfsh,sfzf) values (?,?,?,?,?,?,?)",
               kDocuments, [&](Row& r, int d) {
                   r.text(code("KB", d, 8)).text(stamp(first.addDays(d % days)));
                   // The two remainders differ by one, so a transfer never goes into the warehouse
                   // it leaves: d = 5 goes out of C库 into A库.
                   r.text(warehouses[d % 3]).text(warehouses[(d + 1) % 3]).text("张三");
                   // Transfers 0, 50, 100 and so on are voided, which gives the sfzf = 'N'
                   // condition 2,000 documents to leave out.
                   r.text(d % 2 ? "Y" : "N").text(d % 50 ? "N" : "Y");
               });
    insertRows(h,
               "insert into sp_spdbjlb (djbh,spbh,spmc,spgg,spdwmc,spflmc,sl,dj,je) "
               "values (?,?,?,'M6','个','五金',?,?,?)",
               kDocuments * kLinesPerDocument, [](Row& r, int i) {
                   const int d = i / kLinesPerDocument, l = i % kLinesPerDocument;
                   const int p = productOfLine(d, l, 131, kProducts);
                   const double sl = 1 + (d + l) % 9, dj = 0.5 + (l % 7);
                   r.text(code("KB", d, 8)).text(code("SP", p, 6)).text(numbered("商品名称%d", p));
                   r.number(sl).number(dj).number(sl * dj);
               });
    exec(h, "commit");
    // Gathers the planner's statistics, so it has to follow the inserts.
    exec(h, "analyze");

    g_report = qobject_cast<frames::ReportWindowFrame*>(
        shell::findForm(QStringLiteral("Tsp_spdbmx_frm"))->create());
    g_report->show();
}

void BM_TransferDetail_Report(benchmark::State& state) {
    for (auto _ : state) {
        // A new dialog each round, so building it and filling it in are part of the time.
        std::unique_ptr<QWidget> w(shell::findForm(QStringLiteral("Tsp_spdbmxfind_frm"))->create());
        w->findChild<QLineEdit*>(QStringLiteral("Edit51"))->setText(QString::fromUtf8(kName));
        w->findChild<QComboBox*>(QStringLiteral("ComboBox3"))->setEditText(QString::fromUtf8(kWarehouses));
        static_cast<frames::ReportQueryFrame*>(w.get())->SpeedButton1Click();
        // The footers are what the user sees first.
        benchmark::DoNotOptimize(g_report->DBGridEh1->footerValue(9, 1));
        state.counters["rows"] = g_report->ADOQuery1->recordCount();
    }
}

// The dialog's condition with the same values: the name fragment, not voided, the two
// out-warehouses and this month.
db::Condition condition() {
    const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    db::Condition c(QStringLiteral("p"));
    c.like(QStringLiteral("b.spmc"), QString::fromUtf8(kName), db::Condition::Like::ContainsWildcards);
    c.equals(QStringLiteral("a.sfzf"), QStringLiteral("N"));
    frames::warehouseListCondition(QString::fromUtf8(kWarehouses), QStringLiteral("a.ckckmc"), c);
    // The last day of the month: 1 April plus a month is 1 May, less a day is 30 April.
    c.dateRange(QStringLiteral("a.kdrq"), first, first.addMonths(1).addDays(-1));
    return c;
}

void BM_TransferDetail_Raw(benchmark::State& state) {
    const db::Condition c = condition();
    // The text is built once outside the loop, while preparing, binding and stepping are timed in
    // each round.
    const QByteArray sql = g_report->statement(c.where()).toUtf8();
    sqlite3* h = g_db->conn.handle();
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        check(sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr), h);
        benchsupport::bindCondition(st, c);
        benchsupport::stepRows(state, st, 14);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Has to be set before QApplication is constructed, which picks the platform then; a value
    // from the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("BM_TransferDetail_Report", &BM_TransferDetail_Report)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("BM_TransferDetail_Raw", &BM_TransferDetail_Raw)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::Initialize(&argc, argv);
    setUp();
    TimeCollector rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    if (rep.has("BM_TransferDetail_Report", "BM_TransferDetail_Raw"))
        std::printf(
            "\ntransfer detail of %d lines, name \"%s\", warehouses \"%s\": report %.1f ms  raw SQLite %.1f ms  "
            "ratio %.2f\n",
            kDocuments * kLinesPerDocument, kName, kWarehouses, rep.t["BM_TransferDetail_Report"],
            rep.t["BM_TransferDetail_Raw"], rep.t["BM_TransferDetail_Report"] / rep.t["BM_TransferDetail_Raw"]);
    benchmark::Shutdown();
    // The window reads through the database's connection, so it goes first.
    delete g_report;
    g_report = nullptr;
    g_db.reset();
    return 0;
}
