#include "support/bench_main.h"

#include "basedata/sp_sp.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "shell/schema/program_schema.h"
#include "shell/sp_public_unit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

constexpr int kProducts = 50000;
const QString kCategory = QStringLiteral("00000003");

// 10 categories with 10 below each; products spread over the lower ones, every tenth disabled.
struct Data {
    QTemporaryDir dir;
    db::Connection conn;
    Data() {
        conn.setSchema(shell::programSchema());
        conn.open(dir.filePath(QStringLiteral("sp_data.pdb")));
        db::Connection::setDefaultConnection(&conn);
        sp_user = {QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
        auto four = [](int n) { return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')); };
        conn.beginTrans();
        db::Query fl(nullptr, &conn);
        fl.sql().add(QStringLiteral("insert into sp_flb (flbh,flmc) values (:c,:n)"));
        QStringList leaves;
        for (int a = 1; a <= 10; ++a) {
            const QString ca = QStringLiteral("0000") + four(a);
            fl.paramByName(QStringLiteral("c")).setValue(ca);
            fl.paramByName(QStringLiteral("n")).setValue(QStringLiteral("分类") + ca);
            fl.execSql();
            for (int b = 1; b <= 10; ++b) {
                leaves << ca + four(b);
                fl.paramByName(QStringLiteral("c")).setValue(leaves.last());
                fl.paramByName(QStringLiteral("n")).setValue(QStringLiteral("分类") + leaves.last());
                fl.execSql();
            }
        }
        db::Query sp(nullptr, &conn);
        sp.sql().add(QStringLiteral("insert into sp_spb (spbh,spmc,spgg,spdwmc,spflbh,spflmc,spjj,spsj,spty,spbz) "
                                    "values (:a,:b,'规格','个',:c,'分类',1.5,2.5,:d,'')"));
        for (int i = 1; i <= kProducts; ++i) {
            sp.paramByName(QStringLiteral("a")).setValue(QStringLiteral("SP%1").arg(i, 6, 10, QLatin1Char('0')));
            sp.paramByName(QStringLiteral("b")).setValue(QStringLiteral("商品%1号").arg(i));
            sp.paramByName(QStringLiteral("c")).setValue(leaves[i % leaves.size()]);
            sp.paramByName(QStringLiteral("d")).setValue(i % 10 == 0 ? QStringLiteral("Y") : QStringLiteral("N"));
            sp.execSql();
        }
        conn.commitTrans();
    }
};

Data& data() {
    static std::unique_ptr<Data> d = std::make_unique<Data>();
    return *d;
}

// Raw SQLite reading every column of the same rows: the yardstick.
double rawMs(sqlite3* handle, const char* sql, const QString& bind) {
    QElapsedTimer t;
    t.start();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(handle, sql, -1, &st, nullptr);
    if (!bind.isEmpty()) {
        const QByteArray b = bind.toUtf8();
        sqlite3_bind_text(st, 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    int rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(st, c));
        ++rows;
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(rows);
    return t.nsecsElapsed() / 1e6;
}

void ratio(benchmark::State& state, const QElapsedTimer& loop, const char* sql, const QString& bind) {
    const double per = loop.nsecsElapsed() / 1e6 / double(state.iterations());
    double raw = 0;
    for (int i = 0; i < 5; ++i)
        raw += rawMs(data().conn.handle(), sql, bind);
    state.counters["ms"] = per;
    state.counters["x_raw_sqlite"] = per / (raw / 5);
}

// Creating and showing the list: the first 100 products and the category tree.
void BM_OpenList(benchmark::State& state) {
    data();
    QElapsedTimer loop;
    loop.start();
    for (auto _ : state) {
        Tsp_sp_frm w;
        w.show();
        benchmark::DoNotOptimize(w.ADOQuery1->recordCount());
    }
    ratio(state, loop, "select * from sp_spb where spty<>'Y' limit 100", {});
}
BENCHMARK(BM_OpenList)->Unit(benchmark::kMillisecond);

// A double click on a first-level category: about a tenth of the products, disabled ones left out.
void BM_FilterByCategory(benchmark::State& state) {
    data();
    Tsp_sp_frm w;
    w.show();
    w.selectCategory(kCategory);
    QElapsedTimer loop;
    loop.start();
    for (auto _ : state) {
        w.RadioGroup1Click();
        benchmark::DoNotOptimize(w.ADOQuery1->recordCount());
    }
    ratio(state, loop, "select * from sp_spb where spflbh like ?1 and spty<>'Y'", kCategory + QLatin1Char('%'));
    state.counters["rows"] = w.ADOQuery1->recordCount();
}
BENCHMARK(BM_FilterByCategory)->Unit(benchmark::kMillisecond);

// The quick query on a part of the name, which no index serves.
void BM_QuickQuery(benchmark::State& state) {
    data();
    Tsp_sp_frm w;
    w.show();
    w.Edit2->setText(QStringLiteral("99"));
    QElapsedTimer loop;
    loop.start();
    for (auto _ : state) {
        w.SpeedButton20Click();
        benchmark::DoNotOptimize(w.ADOQuery1->recordCount());
    }
    ratio(state, loop, "select * from sp_spb where spmc like ?1", QStringLiteral("%99%"));
    state.counters["rows"] = w.ADOQuery1->recordCount();
}
BENCHMARK(BM_QuickQuery)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
