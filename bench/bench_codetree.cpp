// The category tree of 5,050 nodes: built from an open query, and read, built and expanded as
// a window does on show; each beside raw SQLite and Qt building the same tree of the same
// items (text and code) without the program's layers. The summary prints the ratios; the tree
// from open rows also beside rows that are strings already (no string made for a node).
#include "support/bench_db.h"
#include "support/time_collector.h"

#include "frames/codetree.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <QApplication>
#include <QTreeWidget>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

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

using RawRows = std::vector<std::pair<QString, QString>>;

// Raw SQLite stepping through the same rows into the code and name texts.
RawRows rawRead(sqlite3* handle) {
    RawRows rows;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(handle, kSelect, -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        rows.emplace_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                            sqlite3_column_bytes(st, 0)),
                          QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                                            sqlite3_column_bytes(st, 1)));
    sqlite3_finalize(st);
    return rows;
}

// The same rows as the dataset holds them: every text in one UTF-16 pool, each row the
// start and length of its code and name. A tree from them makes each node's strings, as the
// program's tree does from its open rows.
struct RawPool {
    std::vector<char16_t> chars;
    std::vector<std::array<size_t, 4>> rows; // code start, length, name start, length
};

RawPool rawPool(sqlite3* handle) {
    RawPool pool;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(handle, kSelect, -1, &st, nullptr);
    auto keep = [&](int c) {
        const auto* p = static_cast<const char16_t*>(sqlite3_column_text16(st, c));
        const size_t n = size_t(sqlite3_column_bytes16(st, c)) / 2, at = pool.chars.size();
        pool.chars.insert(pool.chars.end(), p, p + n);
        return std::pair{at, n};
    };
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto code = keep(0), name = keep(1);
        pool.rows.push_back({code.first, code.second, name.first, name.second});
    }
    sqlite3_finalize(st);
    return pool;
}

// The same tree with Qt alone: under the root, each code below the last node one level up
// whose code it starts with, every node keeping its code. row(i) gives the code and name.
template <class Row>
void rawTree(QTreeWidget& tree, size_t count, const Row& row) {
    tree.clear();
    auto* root = new QTreeWidgetItem(QStringList{QStringLiteral("商品分类信息")});
    root->setData(0, Qt::UserRole, QStringLiteral("0000"));
    std::array<QTreeWidgetItem*, 20> last{};
    std::array<QString, 20> lastCode{};
    last[0] = root;
    lastCode[0] = QStringLiteral("0000");
    for (size_t i = 0; i < count; ++i) {
        const auto [code, name] = row(i);
        const int depth = int(code.size()) / 4 - 1;
        if (code.size() % 4 || depth < 1 || depth >= 20 || !last[depth - 1] ||
            !code.startsWith(lastCode[depth - 1]))
            continue;
        auto* node = new QTreeWidgetItem(last[depth - 1], QStringList{name});
        node->setData(0, Qt::UserRole, code);
        last[depth] = node;
        lastCode[depth] = code;
    }
    tree.addTopLevelItem(root);
}

void rawTree(QTreeWidget& tree, const RawRows& rows) {
    rawTree(tree, rows.size(), [&](size_t i) -> const std::pair<QString, QString>& { return rows[i]; });
}

void rawTree(QTreeWidget& tree, const RawPool& pool) {
    rawTree(tree, pool.rows.size(), [&](size_t i) {
        const auto& r = pool.rows[i];
        auto text = [&](size_t at, size_t n) {
            return QString(reinterpret_cast<const QChar*>(pool.chars.data() + at), qsizetype(n));
        };
        return std::pair{text(r[0], r[1]), text(r[2], r[3])};
    });
}

// The tree from an open query: the routine's own work.
void BM_FillCodeTree(benchmark::State& state) {
    auto& d = data();
    db::Query q(nullptr, &d.conn);
    q.sql().add(QLatin1String(kSelect));
    q.open();
    QTreeWidget tree;
    for (auto _ : state) {
        frames::FillCodeTree(&tree, q, QStringLiteral("商品分类信息"), QStringLiteral("flbh"),
                             QStringLiteral("flmc"));
        benchmark::DoNotOptimize(tree.topLevelItemCount());
    }
    state.counters["rows"] = d.rows;
}
BENCHMARK(BM_FillCodeTree)->Unit(benchmark::kMillisecond);

// The same tree from rows already read into one pool of texts, as the dataset holds them.
void BM_FillCodeTree_Raw(benchmark::State& state) {
    const RawPool pool = rawPool(data().conn.handle());
    QTreeWidget tree;
    for (auto _ : state) {
        rawTree(tree, pool);
        benchmark::DoNotOptimize(tree.topLevelItemCount());
    }
}
BENCHMARK(BM_FillCodeTree_Raw)->Unit(benchmark::kMillisecond);

// The same tree from rows already made strings: no string is made for a node.
void BM_FillCodeTreeFromStrings_Raw(benchmark::State& state) {
    const RawRows rows = rawRead(data().conn.handle());
    QTreeWidget tree;
    for (auto _ : state) {
        rawTree(tree, rows);
        benchmark::DoNotOptimize(tree.topLevelItemCount());
    }
}
BENCHMARK(BM_FillCodeTreeFromStrings_Raw)->Unit(benchmark::kMillisecond);

// What a window does on show: read the rows, build the tree, expand it.
void BM_OpenFillExpand(benchmark::State& state) {
    auto& d = data();
    QTreeWidget tree;
    for (auto _ : state) {
        db::Query q(nullptr, &d.conn);
        q.sql().add(QLatin1String(kSelect));
        q.open();
        frames::FillCodeTree(&tree, q, QStringLiteral("商品分类信息"), QStringLiteral("flbh"),
                             QStringLiteral("flmc"));
        tree.expandAll();
    }
    state.counters["rows"] = d.rows;
}
BENCHMARK(BM_OpenFillExpand)->Unit(benchmark::kMillisecond);

void BM_OpenFillExpand_Raw(benchmark::State& state) {
    QTreeWidget tree;
    for (auto _ : state) {
        rawTree(tree, rawRead(data().conn.handle()));
        tree.expandAll();
    }
}
BENCHMARK(BM_OpenFillExpand_Raw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchsupport::TimeCollector rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    benchmark::Shutdown();
    auto line = [&rep](const char* what, const std::string& ours, std::string raw = {}) {
        if (raw.empty()) raw = ours + "_Raw";
        if (!rep.has(ours, raw)) return;
        std::printf("%-22s program %7.2f ms  raw %7.2f ms  ratio %.2f  fastest %.2f  CPU %.2f\n", what,
                    rep.t[ours], rep.t[raw], rep.t[ours] / rep.t[raw], rep.fastest[ours] / rep.fastest[raw],
                    rep.cpu[ours] / rep.cpu[raw]);
    };
    std::printf("\n");
    line("tree from open rows", "BM_FillCodeTree");
    line("  vs rows as strings", "BM_FillCodeTree", "BM_FillCodeTreeFromStrings_Raw");
    line("read, build, expand", "BM_OpenFillExpand");
    return 0;
}
