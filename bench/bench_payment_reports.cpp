// The payment-received detail report over 1,000,000 lines of 100,000 payments, run by its query
// dialog without conditions (作废 emptied, both dates unticked), beside the same statement
// stepped through on the raw SQLite C API, each value read as stored. Every hundredth payment
// has no lines and shows its total as its one row.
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

// kLines has to stay the number of payments with lines times kLinesPerPayment: setUp looks up a
// line's owner at index i / kLinesPerPayment, and a larger kLines would read past the end of that
// list.
constexpr int kPayments = 101000; // 100,000 with ten lines, 1,000 without
constexpr int kLinesPerPayment = 10;
constexpr int kLines = 1000000;

// Both are created in setUp and released by hand at the end of main, the window before the
// database and while the QApplication still exists.
std::unique_ptr<ProgramDatabase> g_db;
frames::ReportWindowFrame* g_report = nullptr;
int g_withLines = 0;

// Starts again after 365 days, so 0 and 365 both give 1 January of the current year.
QDate dayOfYear(int d) { return QDate(QDate::currentDate().year(), 1, 1).addDays(d % 365); }

// True for 100, 201, 302 and so on: 1,000 of the 101,000 payments.
bool withoutLines(int p) { return p % 101 == 100; }

void setUp() {
    g_db = std::make_unique<ProgramDatabase>();
    sqlite3* h = g_db->conn.handle();
    exec(h, "begin");
    insertRows(h,
               "insert into sp_skdb (djbh,kdrq,wldwbh,wldwmc,ze,sfsh,sfzf,jbrxm,zffs,zhmc,ysdh) "
               "values (?,?,?,'华通五金',?,?,?,'李四','现金','基本户',?)",
               kPayments, [](Row& r, int p) {
                   r.text(code("YS", p, 8)).text(stamp(dayOfYear(p))).text(code("W", p % 1000, 4));
                   // The total comes from the payment number alone and is not the sum of the
                   // lines: payment 101 gets 101, while its ten lines run from 21 to 30 and add up
                   // to 255.
                   r.number(100 + p % 50).text(p % 2 ? "Y" : "N").text(p % 50 ? "N" : "Y");
                   r.text(code("Y-", p, 6));
               });
    // The lines go to the payments with lines in order, ten each.
    std::vector<int> owners;
    owners.reserve(kPayments);
    for (int p = 0; p < kPayments; ++p)
        if (!withoutLines(p)) owners.push_back(p);
    g_withLines = int(owners.size());
    insertRows(
        h, "insert into sp_skdjlb (djbh,dh,rq,ze,yje,wje,bckje,hsje,bz) values (?,?,?,?,?,?,?,0,'')", kLines,
        [&owners](Row& r, int i) {
            const int p = owners[i / kLinesPerPayment], l = i % kLinesPerPayment;
            const double ze = 10 + (p + l) % 90;
            r.text(code("YS", p, 8)).text(code("XC", p * kLinesPerPayment + l, 9)).text(stamp(dayOfYear(p)));
            r.number(ze).number(0).number(ze).number(ze);
        });
    exec(h, "commit");
    // Gathers the query planner's statistics, so it has to follow the inserts.
    exec(h, "analyze");
    g_report = qobject_cast<frames::ReportWindowFrame*>(
        shell::findForm(QStringLiteral("Tsp_skdmx_frm"))->create());
    g_report->show();
}

// Creating and destroying the dialog is timed with the query, as each pass uses a fresh one. The
// rows are read from g_report, the window the dialog fills.
void BM_PaymentDetail_Report(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<QWidget> w(shell::findForm(QStringLiteral("Tsp_skdmxfind_frm"))->create());
        auto* d = static_cast<frames::ReportQueryFrame*>(w.get());
        // The dialog is not shown here, so its show handler is called by hand, before the
        // conditions are cleared, so that nothing it presets there remains.
        d->FormShow();
        d->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->setEditText(QString());
        for (const char* box : {"DateTimePicker1", "DateTimePicker2"})
            d->findChild<frames::DateTimePicker*>(QString::fromLatin1(box))->setChecked(false);
        d->SpeedButton1Click();
        // The footers are what the user sees first.
        benchmark::DoNotOptimize(g_report->DBGridEh1->footerValue(6, 1));
        state.counters["rows"] = g_report->ADOQuery1->recordCount();
    }
}

void BM_PaymentDetail_Raw(benchmark::State& state) {
    // The text is built once outside the loop, but each pass prepares the statement again, so
    // parsing and planning count in the raw time.
    const QByteArray sql = g_report->statement(QString()).toUtf8();
    sqlite3* h = g_db->conn.handle();
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        check(sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr), h);
        stepStoredRows(state, st, 21); // bckje
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (auto [name, fn] : {std::pair{"BM_PaymentDetail_Report", &BM_PaymentDetail_Report},
                            std::pair{"BM_PaymentDetail_Raw", &BM_PaymentDetail_Raw}})
        benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::Initialize(&argc, argv);
    // Creates a window and so needs the QApplication; the tables are filled once, before anything
    // is timed.
    setUp();
    TimeCollector rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    // A filter on the command line can leave out either side, and the ratio needs both.
    if (rep.has("BM_PaymentDetail_Report", "BM_PaymentDetail_Raw"))
        std::printf("\npayment-received detail of %d lines and %d payments without lines, no conditions: "
                    "report %.1f ms  raw SQLite %.1f ms  ratio %.2f  (fastest: %.1f ms, %.1f ms, ratio %.2f)\n",
                    kLines, kPayments - g_withLines, rep.t["BM_PaymentDetail_Report"],
                    rep.t["BM_PaymentDetail_Raw"],
                    rep.t["BM_PaymentDetail_Report"] / rep.t["BM_PaymentDetail_Raw"],
                    rep.fastest["BM_PaymentDetail_Report"], rep.fastest["BM_PaymentDetail_Raw"],
                    rep.fastest["BM_PaymentDetail_Report"] / rep.fastest["BM_PaymentDetail_Raw"]);
    benchmark::Shutdown();
    delete g_report;
    g_report = nullptr;
    g_db.reset();
    return 0;
}
