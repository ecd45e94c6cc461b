// The stock views over 50,000 products in 10 warehouses (500,000 stock rows): "全部&A" of each
// page of the stock on hand and of the alarm, and the alarm's first listing, each beside the
// same statement run on raw SQLite reading every value.
#include "support/bench_db.h"
#include "support/bench_main.h"

#include "frames/report_window.h"
#include "platform/db/jet.h"
#include "platform/db/query.h"
#include "shell/form_registry.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QElapsedTimer>
#include <QVariant>

#include <cstdio>
#include <memory>

namespace {

// Loads products, warehouses and stock rows, opens the two stock windows over them and times the
// listings of their pages. The benchmarks all go through measure, which clocks the program's
// listing itself, then runs the page's own statement once through rawMs and reports the quotient
// as the counter x_raw. The windows and the database are globals made by setUp, which main calls
// before running anything.
constexpr int kProducts = 50000;
constexpr int kWarehouses = 10;

std::unique_ptr<benchsupport::ProgramDatabase> g_db;
frames::ReportWindowFrame* g_onHand = nullptr;
frames::ReportWindowFrame* g_alarm = nullptr;

void setUp() {
    using benchsupport::check;
    using benchsupport::exec;
    g_db = std::make_unique<benchsupport::ProgramDatabase>();
    sqlite3* h = g_db->conn.handle();
    exec(h, "begin");
    // Both statements are prepared once and reused for all rows, inside one transaction, so the
    // half million inserts share a single commit.
    sqlite3_stmt *p = nullptr, *s = nullptr;
    check(sqlite3_prepare_v2(h,
                             "insert into sp_spb (spbh,spmc,spgg,spdwmc,spflbh,spflmc,spkcxx,spkcsx,spty,spcbj) "
                             "values (?,'商品','规格','个',?,'分类',?,?,'N',2.5)",
                             -1, &p, nullptr),
          h);
    check(sqlite3_prepare_v2(h, "insert into sp_spkcb (spbh,ckbh,kcsl,qcsl,rksl,cksl) values (?,?,?,0,?,0)", -1,
                             &s, nullptr),
          h);
    for (int w = 0; w < kWarehouses; ++w) {
        char sql[128];
        // The code must come out as it does for the stock rows below: w = 3 gives CK03 in both
        // places.
        std::snprintf(sql, sizeof sql, "insert into sp_ckb (ckbh,ckmc) values ('CK%02d','仓库%02d')", w, w);
        exec(h, sql);
    }
    for (int i = 0; i < kProducts; ++i) {
        char spbh[32], flbh[32];
        std::snprintf(spbh, sizeof spbh, "SP%06d", i);
        // Spreads the products over fifty category codes, 1,000 each: product 123 gets 00000023.
        std::snprintf(flbh, sizeof flbh, "0000%04d", i % 50);
        // SQLITE_TRANSIENT makes SQLite take its own copy of the text, as the buffer lives for one
        // pass of the loop.
        sqlite3_bind_text(p, 1, spbh, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(p, 2, flbh, -1, SQLITE_TRANSIENT);
        // Every tenth product is below its lower limit, every seventh above its upper one.
        sqlite3_bind_double(p, 3, i % 10 == 0 ? 1000 : 0);
        sqlite3_bind_double(p, 4, i % 7 == 0 ? 5 : 0);
        check(sqlite3_step(p), h);
        // A stepped statement must be reset before new values can be bound to it.
        sqlite3_reset(p);
        for (int w = 0; w < kWarehouses; ++w) {
            char ckbh[16];
            std::snprintf(ckbh, sizeof ckbh, "CK%02d", w);
            sqlite3_bind_text(s, 1, spbh, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 2, ckbh, -1, SQLITE_TRANSIENT);
            // Runs from 1 to 20. Product 0 holds 1 to 10 in its ten warehouses, 55 together; the
            // total of a product lies between 55 and 155, so below the lower limit of 1000 and
            // above the upper limit of 5 set above.
            sqlite3_bind_double(s, 3, 1 + (i + w) % 20);
            // The same figure as kcsl, with qcsl and cksl at 0, so kcsl = qcsl + rksl - cksl holds
            // for the row.
            sqlite3_bind_double(s, 4, 1 + (i + w) % 20);
            check(sqlite3_step(s), h);
            sqlite3_reset(s);
        }
    }
    sqlite3_finalize(p);
    sqlite3_finalize(s);
    exec(h, "commit");
    exec(h, "analyze");
    // Each class name is paired with the address of the global that keeps its window; the windows
    // open after the data is in.
    for (auto [cls, w] : {std::pair{"Tsp_spkc_frm", &g_onHand}, std::pair{"Tsp_kcbj_frm", &g_alarm}}) {
        *w = qobject_cast<frames::ReportWindowFrame*>(shell::findForm(QString::fromLatin1(cls))->create());
        (*w)->show();
    }
}

// The statement on raw SQLite, every value of every row read into a variant.
double rawMs(const QString& sql, const QVector<QPair<QString, QVariant>>& params) {
    sqlite3* h = g_db->conn.handle();
    QElapsedTimer t;
    t.start();
    sqlite3_stmt* st = nullptr;
    // The page's statement passes through the program's own translation before SQLite sees it; the
    // clock is already running, so translating and preparing count.
    const QByteArray text = db::jet::translate(sql).toUtf8();
    benchsupport::check(sqlite3_prepare_v2(h, text.constData(), -1, &st, nullptr), h);
    for (const auto& [name, value] : params) {
        // The parameter names come without the colon that SQLite counts as part of the name.
        const int i = sqlite3_bind_parameter_index(st, (QLatin1Char(':') + name).toUtf8().constData());
        const QByteArray v = value.toString().toUtf8();
        sqlite3_bind_text(st, i, v.constData(), -1, SQLITE_TRANSIENT);
    }
    QVector<QVector<QVariant>> rows;
    const int n = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        QVector<QVariant> r(n);
        for (int c = 0; c < n; ++c) {
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_TEXT:
                r[c] = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
                break;
            case SQLITE_FLOAT:
            case SQLITE_INTEGER:
                r[c] = sqlite3_column_double(st, c);
                break;
            // Nulls stay invalid variants.
            default:
                break;
            }
        }
        // All rows are kept, so the raw time includes the memory for the full result.
        rows << r;
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(rows);
    return t.nsecsElapsed() / 1e6;
}

void measure(benchmark::State& state, frames::StockViewPage* page, bool first) {
    double ms = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        if (first) {
            // Each round starts from a closed query; the closing is inside the time.
            page->query->close();
            page->showFirst();
        } else {
            page->allClick();
        }
        ms += t.nsecsElapsed() / 1e6;
    }
    QVector<QPair<QString, QVariant>> params;
    // For the first listing params stays empty, so firstSql runs with nothing bound.
    const QString sql = first ? page->descriptor().firstSql : page->descriptor().statement(QString(), params);
    state.counters["rows"] = page->query->recordCount();
    // The mean of the rounds over a single raw run, made after the timed loop: 900 ms in 3 rounds
    // against 250 ms raw gives 1.2.
    state.counters["x_raw"] = ms / state.iterations() / rawMs(sql, params);
}

void BM_OnHandAllTotals(benchmark::State& s) { measure(s, g_onHand->page(0), false); }
void BM_OnHandAllRows(benchmark::State& s) { measure(s, g_onHand->page(1), false); }
void BM_AlarmAllBelow(benchmark::State& s) { measure(s, g_alarm->page(0), false); }
void BM_AlarmAllAbove(benchmark::State& s) { measure(s, g_alarm->page(1), false); }
void BM_AlarmFirstBelow(benchmark::State& s) { measure(s, g_alarm->page(0), true); }

BENCHMARK(BM_OnHandAllTotals)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OnHandAllRows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AlarmAllBelow)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AlarmAllAbove)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AlarmFirstBelow)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Creates widgets, so it needs the QApplication above.
    setUp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The windows go before the database whose connection they use.
    delete g_onHand;
    delete g_alarm;
    g_db.reset();
    return 0;
}
