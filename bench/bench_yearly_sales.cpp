// The product yearly sales amounts over 1,000,000 lines of 100,000 deliveries of one year and
// 10,000 products: the report window run by its query dialog (statement, open, grid and
// footers), beside the same statement stepped through on the raw SQLite C API, and beside one
// pass over the lines with a conditional sum per month, the floor of what the rows cost.
#include "support/bench_db.h"
#include "support/bench_rows.h"
#include "support/time_collector.h"

#include "frames/report_query.h"
#include "frames/report_window.h"
#include "frames/yearly_sql.h"
#include "platform/db/condition.h"
#include "platform/db/query.h"
#include "shell/form_registry.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QDateTime>

#include <cstdio>
#include <memory>

namespace {

constexpr int kYear = 2024;
constexpr int kDeliveries = 100000;
constexpr int kLinesPerDelivery = 10;
constexpr int kProducts = 10000;

std::unique_ptr<benchsupport::ProgramDatabase> g_db;
frames::ReportWindowFrame* g_report = nullptr;

QDate dayOfYear(int d) { return QDate(kYear, 1, 1).addDays(d % QDate(kYear, 1, 1).daysInYear()); }

void setUp() {
    using namespace benchsupport;
    g_db = std::make_unique<ProgramDatabase>();
    sqlite3* h = g_db->conn.handle();
    exec(h, "begin");
    insertRows(h, "insert into sp_spb (spbh,spmc,spgg,spdwmc,spflmc,spcbj) values (?,?,'M6','个','五金',2)",
               kProducts, [](Row& r, int i) { r.text(code("SP", i, 6)).text(numbered("商品名称%d", i)); });
    PartnerDocuments deliveries{"sp_xschb", "sp_xschjlb", "XC",      kDeliveries, kLinesPerDelivery,
                                kProducts,  1031,         dayOfYear, 10};
    insertPartnerDocuments(h, deliveries);
    exec(h, "commit");
    exec(h, "analyze");
    g_report = qobject_cast<frames::ReportWindowFrame*>(
        shell::findForm(QStringLiteral("Tsp_spnfxseb_frm"))->create());
    g_report->show();
}

void BM_Yearly_Report(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<QWidget> w(shell::findForm(QStringLiteral("Tsp_spnfxsebfind_frm"))->create());
        w->findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->setDate(QDate(kYear, 6, 1));
        static_cast<frames::ReportQueryFrame*>(w.get())->SpeedButton1Click();
        benchmark::DoNotOptimize(g_report->DBGridEh1->footerValue(5, 1));
        state.counters["rows"] = g_report->ADOQuery1->recordCount();
    }
}

// Steps through sql with the year's windows bound by name.
void runRaw(benchmark::State& state, const QByteArray& sql) {
    sqlite3* h = g_db->conn.handle();
    const auto params = frames::yearParams(kYear) + frames::monthParams(kYear);
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        benchsupport::check(sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr), h);
        for (const auto& [name, value] : params) {
            const int at = sqlite3_bind_parameter_index(st, (":" + name).toUtf8().constData());
            if (at == 0) continue;
            const QByteArray text = value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
            sqlite3_bind_text(st, at, text.constData(), -1, SQLITE_TRANSIENT);
        }
        int rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++rows;
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                benchmark::DoNotOptimize(sqlite3_column_text(st, i));
        }
        sqlite3_finalize(st);
        state.counters["rows"] = rows;
    }
}

// The report's own statement: the year's table and twelve month tables joined on the code.
void BM_Yearly_Raw(benchmark::State& state) { runRaw(state, g_report->ADOQuery1->sql().text().toUtf8()); }

// One pass over the year's lines summing each month under a condition: the same rows.
void BM_Yearly_RawOnePass(benchmark::State& state) {
    QString sql = QStringLiteral(
        "select b.spbh,c.spmc,c.sptxm,c.spgg,c.spdwmc,c.spflmc,c.spbz, sum(b.je) as allyear");
    for (int m = 1; m <= 12; ++m)
        sql += QStringLiteral(", sum(case when a.kdrq>=:A%1 and a.kdrq<:A%2 then b.je end) as month%3")
                   .arg(2 * m - 1, 2, 10, QLatin1Char('0'))
                   .arg(2 * m, 2, 10, QLatin1Char('0'))
                   .arg(m, 2, 10, QLatin1Char('0'));
    sql += QStringLiteral(
        " from sp_xschb as a inner join sp_xschjlb as b on a.djbh=b.djbh left join sp_spb as c on b.spbh=c.spbh"
        " where a.sfzf<>'Y' and a.kdrq>=:AALL01 and a.kdrq<:AALL02"
        " group by b.spbh,c.spmc,c.sptxm,c.spgg,c.spdwmc,c.spflmc,c.spbz order by b.spbh");
    runRaw(state, sql.toUtf8());
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (auto [name, fn] :
         {std::pair{"BM_Yearly_Report", &BM_Yearly_Report}, std::pair{"BM_Yearly_Raw", &BM_Yearly_Raw},
          std::pair{"BM_Yearly_RawOnePass", &BM_Yearly_RawOnePass}})
        benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMillisecond)->Iterations(2);
    benchmark::Initialize(&argc, argv);
    setUp();
    // The report's statement as the dialog leaves it, for the raw runs.
    {
        std::unique_ptr<QWidget> w(shell::findForm(QStringLiteral("Tsp_spnfxsebfind_frm"))->create());
        w->findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->setDate(QDate(kYear, 6, 1));
        static_cast<frames::ReportQueryFrame*>(w.get())->SpeedButton1Click();
    }
    benchsupport::TimeCollector rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    if (rep.has("BM_Yearly_Report", "BM_Yearly_Raw") && rep.t.count("BM_Yearly_RawOnePass"))
        std::printf("\nproduct yearly amounts of %d lines, %d products: report %.1f ms  raw SQLite %.1f ms  "
                    "ratio %.2f;  one pass %.1f ms, raw over one pass %.2f\n",
                    kDeliveries * kLinesPerDelivery, kProducts, rep.t["BM_Yearly_Report"], rep.t["BM_Yearly_Raw"],
                    rep.t["BM_Yearly_Report"] / rep.t["BM_Yearly_Raw"], rep.t["BM_Yearly_RawOnePass"],
                    rep.t["BM_Yearly_Raw"] / rep.t["BM_Yearly_RawOnePass"]);
    benchmark::Shutdown();
    delete g_report;
    g_report = nullptr;
    g_db.reset();
    return 0;
}
