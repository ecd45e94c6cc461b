#include "support/bench_db.h"
#include "support/bench_main.h"

#include "frames/codetree.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidget>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

// 10 first-level nodes, 9 below each, 55 below each of those: 5,050 nodes besides the root.
struct Data : benchsupport::ProgramDatabase {
    int rows = 0;
    Data() {
        auto four = [](int n) { return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')); };
        conn.beginTrans();
        db::Query q(nullptr, &conn);
        q.sql().add(QStringLiteral("insert into sp_flb (flbh,flmc) values (:c,:n)"));
        auto add = [&](const QString& c) {
            q.paramByName(QStringLiteral("c")).setAsString(c);
            q.paramByName(QStringLiteral("n")).setAsString(QStringLiteral("分类") + c.right(8));
            q.execSql();
            ++rows;
        };
        for (int a = 1; a <= 10; ++a) {
            const QString ca = QStringLiteral("0000") + four(a);
            add(ca);
            for (int b = 1; b <= 9; ++b) {
                const QString cb = ca + four(b);
                add(cb);
                for (int c = 1; c <= 55; ++c)
                    add(cb + four(c));
            }
        }
        conn.commitTrans();
    }
};

Data& data() {
    static std::unique_ptr<Data> d = std::make_unique<Data>();
    return *d;
}

const char* kSelect = "select * from sp_flb order by flbh";

// Raw SQLite stepping through the same rows into strings: the yardstick.
void rawRead(sqlite3* handle) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(handle, kSelect, -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        QString c = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        QString m = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        benchmark::DoNotOptimize(c);
        benchmark::DoNotOptimize(m);
    }
    sqlite3_finalize(st);
}

double rawReadMs(sqlite3* handle) {
    QElapsedTimer t;
    t.start();
    constexpr int kRuns = 20;
    for (int i = 0; i < kRuns; ++i)
        rawRead(handle);
    return t.nsecsElapsed() / 1e6 / kRuns;
}

// Time per iteration of the loop against the raw read of the rows.
void setRatio(benchmark::State& state, const QElapsedTimer& loop, sqlite3* handle) {
    const double perIteration = loop.nsecsElapsed() / 1e6 / double(state.iterations());
    state.counters["x_raw_read"] = perIteration / rawReadMs(handle);
}

// The tree from an open query: the routine's own work.
void BM_FillCodeTree(benchmark::State& state) {
    auto& d = data();
    db::Query q(nullptr, &d.conn);
    q.sql().add(QLatin1String(kSelect));
    q.open();
    QTreeWidget tree;
    QElapsedTimer loop;
    loop.start();
    for (auto _ : state) {
        frames::FillCodeTree(&tree, q, QStringLiteral("商品分类信息"), QStringLiteral("flbh"),
                             QStringLiteral("flmc"));
        benchmark::DoNotOptimize(tree.topLevelItemCount());
    }
    setRatio(state, loop, d.conn.handle());
    state.counters["rows"] = d.rows;
}
BENCHMARK(BM_FillCodeTree)->Unit(benchmark::kMillisecond);

// What a window does on show: read the rows, build the tree, expand it.
void BM_OpenFillExpand(benchmark::State& state) {
    auto& d = data();
    QTreeWidget tree;
    QElapsedTimer loop;
    loop.start();
    for (auto _ : state) {
        db::Query q(nullptr, &d.conn);
        q.sql().add(QLatin1String(kSelect));
        q.open();
        frames::FillCodeTree(&tree, q, QStringLiteral("商品分类信息"), QStringLiteral("flbh"),
                             QStringLiteral("flmc"));
        tree.expandAll();
    }
    setRatio(state, loop, d.conn.handle());
    state.counters["rows"] = d.rows;
}
BENCHMARK(BM_OpenFillExpand)->Unit(benchmark::kMillisecond);

void BM_RawSqliteRead(benchmark::State& state) {
    auto& d = data();
    for (auto _ : state)
        rawRead(d.conn.handle());
}
BENCHMARK(BM_RawSqliteRead)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
