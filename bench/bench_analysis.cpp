// The product profit ranking over 1,000,000 lines of 100,000 deliveries of this month and
// 5,000 products: the report window run by its query dialog with the defaults (statement,
// open, grid and footers), beside the same statement stepped through on the raw SQLite C API.
#include "support/bench_db.h"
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

constexpr int kDeliveries = 100000;
constexpr int kLinesPerDelivery = 10;
constexpr int kProducts = 5000;

std::unique_ptr<benchsupport::ProgramDatabase> g_db;
frames::ReportWindowFrame* g_report = nullptr;

QDate firstOfMonth() { return QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1); }

void setUp() {
    using benchsupport::check;
    using benchsupport::exec;
    g_db = std::make_unique<benchsupport::ProgramDatabase>();
    sqlite3* h = g_db->conn.handle();
    const QDate first = firstOfMonth();
    exec(h, "begin");
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(
              h, "insert into sp_spb (spbh,spmc,spgg,spdwmc,spflmc,spcbj) values (?,?,'M6','个','五金',?)", -1,
              &st, nullptr),
          h);
    for (int i = 0; i < kProducts; ++i) {
        char spbh[32], spmc[64];
        std::snprintf(spbh, sizeof spbh, "SP%06d", i);
        std::snprintf(spmc, sizeof spmc, "商品名称%d", i);
        sqlite3_bind_text(st, 1, spbh, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, spmc, -1, SQLITE_TRANSIENT);
        if (i % 10)
            sqlite3_bind_double(st, 3, 0.25 + i % 5);
        else
            sqlite3_bind_null(st, 3); // some products have no cost price
        check(sqlite3_step(st), h);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_stmt* hd = nullptr;
    sqlite3_stmt* ln = nullptr;
    check(sqlite3_prepare_v2(
              h, "insert into sp_xschb (djbh,kdrq,ckmc,wldwbh,wldwmc,sfsh,sfzf) values (?,?,?,?,?,?,?)", -1, &hd,
              nullptr),
          h);
    check(sqlite3_prepare_v2(
              h, "insert into sp_xschjlb (djbh,spbh,spmc,spdwmc,sl,dj,je) values (?,?,'商品','个',?,?,?)", -1, &ln,
              nullptr),
          h);
    for (int d = 0; d < kDeliveries; ++d) {
        char djbh[32], kdrq[32], wldwbh[32];
        std::snprintf(djbh, sizeof djbh, "XC%08d", d);
        std::snprintf(wldwbh, sizeof wldwbh, "W%04d", d % 1000);
        const QDate day = first.addDays(d % first.daysInMonth());
        std::snprintf(kdrq, sizeof kdrq, "%04d-%02d-%02d 00:00:00", day.year(), day.month(), day.day());
        sqlite3_bind_text(hd, 1, djbh, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(hd, 2, kdrq, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(hd, 3, d % 3 ? "甲" : "乙", -1, SQLITE_STATIC);
        sqlite3_bind_text(hd, 4, wldwbh, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(hd, 5, "华通五金", -1, SQLITE_STATIC);
        sqlite3_bind_text(hd, 6, d % 2 ? "Y" : "N", -1, SQLITE_STATIC);
        sqlite3_bind_text(hd, 7, d % 50 ? "N" : "Y", -1, SQLITE_STATIC);
        check(sqlite3_step(hd), h);
        sqlite3_reset(hd);
        for (int l = 0; l < kLinesPerDelivery; ++l) {
            char spbh[32];
            std::snprintf(spbh, sizeof spbh, "SP%06d", (d * 7 + l * 131) % kProducts);
            const double sl = 1 + (d + l) % 9, dj = 0.5 + (l % 7);
            sqlite3_bind_text(ln, 1, djbh, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(ln, 2, spbh, -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(ln, 3, sl);
            sqlite3_bind_double(ln, 4, dj);
            sqlite3_bind_double(ln, 5, sl * dj);
            check(sqlite3_step(ln), h);
            sqlite3_reset(ln);
        }
    }
    sqlite3_finalize(hd);
    sqlite3_finalize(ln);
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
    c.dateRange(QStringLiteral("a.kdrq"), first, first.addMonths(1).addDays(-1));
    const QByteArray sql = g_report->statement(c.where()).toUtf8();
    sqlite3* h = g_db->conn.handle();
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        benchsupport::check(sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr), h);
        for (const auto& [name, value] : c.params()) {
            const QByteArray text = value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
            const int at = sqlite3_bind_parameter_index(st, (":" + name).toUtf8().constData());
            sqlite3_bind_text(st, at, text.constData(), -1, SQLITE_TRANSIENT);
        }
        int rows = 0;
        double sum = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++rows;
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                benchmark::DoNotOptimize(sqlite3_column_text(st, i));
            sum += sqlite3_column_double(st, 9);
        }
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(sum);
        state.counters["rows"] = rows;
    }
}

} // namespace

int main(int argc, char** argv) {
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
    if (rep.has("BM_Ranking_Report", "BM_Ranking_Raw"))
        std::printf("\nprofit ranking of %d lines: report %.1f ms  raw SQLite %.1f ms  ratio %.2f  "
                    "(fastest: %.1f ms, %.1f ms, ratio %.2f)\n",
                    kDeliveries * kLinesPerDelivery, rep.t["BM_Ranking_Report"], rep.t["BM_Ranking_Raw"],
                    rep.t["BM_Ranking_Report"] / rep.t["BM_Ranking_Raw"], rep.fastest["BM_Ranking_Report"],
                    rep.fastest["BM_Ranking_Raw"],
                    rep.fastest["BM_Ranking_Report"] / rep.fastest["BM_Ranking_Raw"]);
    benchmark::Shutdown();
    delete g_report;
    g_report = nullptr;
    g_db.reset();
    return 0;
}
