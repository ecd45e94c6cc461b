// The save of a new document of 200 lines through its editor (checks, look-ups, document
// number, header and lines in one transaction, the open list moved onto the new document),
// beside raw SQLite inserting the same header and lines in one transaction; and, as its own
// benchmark ("…_SameStatements"), beside raw SQLite running every statement the save runs (the
// checks' look-ups, the counter row and the number's test, the inserts, the list's row and the
// new document's lines read back) on statements prepared once. Each round runs both sides, one
// after the other, so that both meet the same load of a shared machine; the wall-clock ratio
// swings with the disk's sync, the CPU ratio much less. Both sides write into one file, which
// grows over the repetitions: run one benchmark alone (--benchmark_filter) for its first
// repetition on a fresh file. A benchmark names its document in an EditorSaveBench and hands
// it to runEditorSaveBench.
#pragma once

#include "bench_db.h"

#include "frames/document_editor.h"
#include "frames/line_target.h"
#include "platform/db/connection.h"
#include "platform/db/jet.h"
#include "platform/db/memtable.h"
#include "platform/db/query.h"
#include "platform/ui/recorder.h"
#include "shell/form_registry.h"
#include "shell/sp_public_unit.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStringList>
#include <QVariant>

#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace benchsupport {

struct EditorSaveBench {
    const char* benchmark; // the benchmark's name
    const char* document;  // in the summary line and the messages
    const char* listForm;  // lies under the editor, as it does for a user
    const char* editorForm;
    const char* priceColumn; // the product price the lines take
    double basePrice;
    QStringList partnerRows; // rows the header refers to, besides the products and the staff member
    std::function<void(frames::DocumentEditorFrame&)> fillHeader;
    int callerCode;           // the product picker's route
    const char* rawHeaderSql; // its one parameter is the document number
    const char* rawLineSql;
    std::vector<const char*> lineFields; // bound in this order; "djbh" takes the document number
    const char* headerTable;
    const char* lineTable;
    // The look-ups the save's checks run: a statement of one parameter and the key it takes.
    std::vector<std::pair<const char*, const char*>> lookUps;
};

namespace editorsave {

constexpr int kLines = 200;

inline const EditorSaveBench* g_bench = nullptr;
inline std::unique_ptr<ProgramDatabase> g_db;
inline frames::DocumentEditorFrame* g_editor = nullptr;
inline QWidget* g_list = nullptr;

inline void run(const QString& sql) {
    db::Query q;
    q.sql().add(sql);
    q.execSql();
}

inline void setUp() {
    g_db = std::make_unique<ProgramDatabase>(DecimalMask(2));
    g_db->conn.beginTrans();
    for (int i = 0; i < kLines; ++i)
        run(QStringLiteral("insert into sp_spb (spbh,spmc,sptxm,spgg,spdwmc,spflbh,spflmc,%3,spty) values "
                           "('SP%1','商品%1','69%1','规格','个','0001','五金',%2,'N')")
                .arg(i, 6, 10, QLatin1Char('0'))
                .arg(g_bench->basePrice + i % 17 * 0.25)
                .arg(QLatin1String(g_bench->priceColumn)));
    run(QStringLiteral("insert into sp_ryb (rybh,ryxm,ryty) values ('R1','张三','N')"));
    for (const QString& sql : g_bench->partnerRows)
        run(sql);
    g_db->conn.commitTrans();
    const shell::FormFactory* list = shell::findForm(QLatin1String(g_bench->listForm));
    const shell::FormFactory* editor = shell::findForm(QLatin1String(g_bench->editorForm));
    if (!list || !editor) {
        std::fprintf(stderr, "the %s windows are not registered\n", g_bench->document);
        std::exit(1);
    }
    g_list = list->create();
    g_list->show();
    g_editor = qobject_cast<frames::DocumentEditorFrame*>(editor->create());
    g_editor->show();
}

// A fresh document of kLines lines from the product picker's route, quantities typed, its
// header filled as a user fills it.
inline void enterLines() {
    frames::DocumentEditorFrame& e = *g_editor;
    e.SpeedButton1Click();
    e.Edit1->setText(QStringLiteral("R1"));
    g_bench->fillHeader(e);
    // The numbers typed are left as a user leaves them: their look-ups show the names then,
    // and the save checks them again. (A user who clicks the save while still in a number box
    // waits also for the check filling that box's names: the button takes no focus, and the box,
    // left only as the save disables it, looks nothing up then.)
    e.Edit1Exit();
    if (e.Edit3) e.Edit3Exit();
    const frames::HandOver handOver = e.handOver(frames::PickerChannel::Product, g_bench->callerCode);
    db::Query products;
    products.sql().add(QStringLiteral("select * from sp_spb order by spbh"));
    products.open();
    db::MemTable& lines = *e.ClientDataSet1;
    for (products.first(); !products.eof(); products.next()) {
        QVariantMap row;
        for (const QString& n : products.fieldNames())
            row.insert(n, products.fieldByName(n).value());
        frames::addProductLine(handOver.route(), e, row, &e);
        lines.edit();
        lines.fieldByName("sl").setValue(1 + lines.recNo() % 7);
        lines.post();
    }
}

// Wall-clock and CPU time of one call, in milliseconds.
struct Spent {
    double wall = 0, cpu = 0;
    Spent& operator+=(const Spent& o) {
        wall += o.wall;
        cpu += o.cpu;
        return *this;
    }
};

inline double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

template <class F>
Spent measure(F&& f) {
    QElapsedTimer t;
    const double cpu = threadCpuMs();
    t.start();
    f();
    return {t.nsecsElapsed() / 1e6, threadCpuMs() - cpu};
}

// The editor's lines bound to a line insert in the order of lineFields, djbh as given.
inline void bindLine(sqlite3_stmt* ln, int r, const char* djbh) {
    const db::MemTable& lines = *g_editor->ClientDataSet1;
    const std::vector<const char*>& fields = g_bench->lineFields;
    for (size_t i = 0; i < fields.size(); ++i) {
        const int at = int(i) + 1;
        const bool number = qstrcmp(fields[i], "djbh") == 0;
        const QVariant v = number ? QVariant(QString::fromLatin1(djbh))
                                  : lines.value(r, lines.fieldIndex(QLatin1String(fields[i])));
        if (v.isNull() || !v.isValid())
            sqlite3_bind_null(ln, at);
        else if (v.typeId() == QMetaType::Double)
            sqlite3_bind_double(ln, at, v.toDouble());
        else
            sqlite3_bind_text(ln, at, v.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
    }
}

// Raw: the header and the same lines inserted with prepared statements in one transaction.
inline void rawSave(int k) {
    sqlite3* h = g_db->conn.handle();
    const db::MemTable& lines = *g_editor->ClientDataSet1;
    char djbh[32];
    std::snprintf(djbh, sizeof djbh, "RAW%08d", k);
    check(sqlite3_exec(h, "begin", nullptr, nullptr, nullptr), h);
    sqlite3_stmt *hd = nullptr, *ln = nullptr;
    check(sqlite3_prepare_v2(h, g_bench->rawHeaderSql, -1, &hd, nullptr), h);
    sqlite3_bind_text(hd, 1, djbh, -1, SQLITE_TRANSIENT);
    check(sqlite3_step(hd), h);
    check(sqlite3_prepare_v2(h, g_bench->rawLineSql, -1, &ln, nullptr), h);
    for (int r = 0; r < lines.recordCount(); ++r) {
        bindLine(ln, r, djbh);
        check(sqlite3_step(ln), h);
        sqlite3_reset(ln);
    }
    sqlite3_finalize(hd);
    sqlite3_finalize(ln);
    check(sqlite3_exec(h, "commit", nullptr, nullptr, nullptr), h);
}

// Every statement the save runs, on raw SQLite, prepared once for the whole benchmark.
struct SameStatements {
    std::vector<sqlite3_stmt*> lookUps;
    sqlite3_stmt *find = nullptr, *add = nullptr, *write = nullptr, *owner = nullptr;
    sqlite3_stmt *header = nullptr, *line = nullptr, *row = nullptr, *rowLines = nullptr;
    ~SameStatements() {
        for (sqlite3_stmt* s : lookUps)
            sqlite3_finalize(s);
        for (sqlite3_stmt* s : {find, add, write, owner, header, line, row, rowLines})
            sqlite3_finalize(s);
    }
};
inline std::unique_ptr<SameStatements> g_same;

inline sqlite3_stmt* prepare(const QString& sql) {
    sqlite3* h = g_db->conn.handle();
    sqlite3_stmt* s = nullptr;
    check(sqlite3_prepare_v3(h, sql.toUtf8().constData(), -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr), h);
    return s;
}

// Steps through every row, reading each value as the program's read does, and resets.
inline void readAll(sqlite3_stmt* s) {
    std::size_t seen = 0;
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0, n = sqlite3_column_count(s); c < n; ++c)
            switch (sqlite3_column_type(s, c)) {
            case SQLITE_INTEGER:
                seen += std::size_t(sqlite3_column_int64(s, c));
                break;
            case SQLITE_FLOAT:
                seen += std::size_t(sqlite3_column_double(s, c));
                break;
            case SQLITE_TEXT:
                seen += std::size_t(sqlite3_column_bytes(s, c)) + std::size_t(*sqlite3_column_text(s, c));
                break;
            default:
                break;
            }
    sqlite3_reset(s);
    benchmark::DoNotOptimize(seen);
}

inline void rawSaveSame(int k) {
    sqlite3* h = g_db->conn.handle();
    const QString header = QLatin1String(g_bench->headerTable), lineTable = QLatin1String(g_bench->lineTable);
    if (!g_same) {
        g_same = std::make_unique<SameStatements>();
        SameStatements& p = *g_same;
        for (const auto& [sql, key] : g_bench->lookUps)
            p.lookUps.push_back(prepare(QLatin1String(sql)));
        p.find = prepare(QStringLiteral("select rowid,lsh,zhdh from sp_lsh where dh=?1"));
        p.add = prepare(QStringLiteral("insert into sp_lsh (dh,lsh,mc) values (?1,'0',?2)"));
        p.write = prepare(QStringLiteral("update sp_lsh set lsh=?1,zhdh=?2 where rowid=?3"));
        p.owner = prepare(QStringLiteral("select djbh from %1 where djbh=?1 limit 1").arg(header));
        p.header = prepare(QLatin1String(g_bench->rawHeaderSql));
        p.line = prepare(QLatin1String(g_bench->rawLineSql));
        // The list's own statement of its newest documents, narrowed to the saved one.
        const QString newest = db::jet::translate(
            QStringLiteral("select top 100 * from %1 order by len(djbh) desc,djbh desc").arg(header));
        p.row = prepare(QStringLiteral("select * from (%1\n) where djbh=?1").arg(newest));
        p.rowLines = prepare(QStringLiteral("select * from %1 where djbh=?1 order by id").arg(lineTable));
    }
    SameStatements& p = *g_same;
    for (size_t i = 0; i < p.lookUps.size(); ++i) {
        sqlite3_bind_text(p.lookUps[i], 1, g_bench->lookUps[i].second, -1, SQLITE_STATIC);
        readAll(p.lookUps[i]);
    }
    char djbh[32];
    std::snprintf(djbh, sizeof djbh, "SAME%08d", k);
    check(sqlite3_exec(h, "begin immediate", nullptr, nullptr, nullptr), h);
    sqlite3_bind_text(p.find, 1, "SAME", -1, SQLITE_STATIC);
    if (sqlite3_step(p.find) != SQLITE_ROW) {
        sqlite3_reset(p.find);
        sqlite3_bind_text(p.add, 1, "SAME", -1, SQLITE_STATIC);
        sqlite3_bind_text(p.add, 2, "raw", -1, SQLITE_STATIC);
        check(sqlite3_step(p.add), h);
        sqlite3_reset(p.add);
        check(sqlite3_step(p.find), h);
    }
    const sqlite3_int64 counterRow = sqlite3_column_int64(p.find, 0);
    const long long n = std::atoll(reinterpret_cast<const char*>(sqlite3_column_text(p.find, 1))) + 1;
    sqlite3_reset(p.find);
    const std::string next = std::to_string(n);
    sqlite3_bind_text(p.write, 1, next.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(p.write, 2, djbh, -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(p.write, 3, counterRow);
    check(sqlite3_step(p.write), h);
    sqlite3_reset(p.write);
    sqlite3_bind_text(p.owner, 1, djbh, -1, SQLITE_TRANSIENT);
    check(sqlite3_step(p.owner), h);
    sqlite3_reset(p.owner);
    sqlite3_bind_text(p.header, 1, djbh, -1, SQLITE_TRANSIENT);
    check(sqlite3_step(p.header), h);
    sqlite3_reset(p.header);
    for (int r = 0; r < g_editor->ClientDataSet1->recordCount(); ++r) {
        bindLine(p.line, r, djbh);
        check(sqlite3_step(p.line), h);
        sqlite3_reset(p.line);
    }
    check(sqlite3_exec(h, "commit", nullptr, nullptr, nullptr), h);
    sqlite3_bind_text(p.row, 1, djbh, -1, SQLITE_TRANSIENT);
    readAll(p.row);
    sqlite3_bind_text(p.rowLines, 1, djbh, -1, SQLITE_TRANSIENT);
    readAll(p.rowLines);
}

// The save beside raw SQLite: its inserts alone, or every statement the save runs.
inline void BM_Save200Lines(benchmark::State& state, bool sameStatements) {
    Spent ours, raw;
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        enterLines();
        state.ResumeTiming();
        bool saved = false;
        ours += measure([&] { saved = g_editor->SpeedButton2Click(); });
        state.PauseTiming();
        if (!saved) {
            state.SkipWithError("save refused");
            return;
        }
        raw += measure([&] { sameStatements ? rawSaveSame(k++) : rawSave(k++); });
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["lines"] = kLines;
    state.counters["save_ms"] = ours.wall / n;
    state.counters["raw_ms"] = raw.wall / n;
    state.counters["x_raw"] = ours.wall / raw.wall;
    state.counters["x_raw_cpu"] = ours.cpu / raw.cpu;
    std::printf(
        "200-line %s save: %.2f ms, raw SQLite%s %.2f ms, ratio %.2f; CPU %.2f ms, raw %.2f ms, ratio %.2f\n",
        g_bench->document, ours.wall / n, sameStatements ? " (the same statements)" : "", raw.wall / n,
        ours.wall / raw.wall, ours.cpu / n, raw.cpu / n, ours.cpu / raw.cpu);
}

} // namespace editorsave

inline int runEditorSaveBench(int argc, char** argv, const EditorSaveBench& bench) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::Recorder recorder; // the save's "数据保存成功!" is recorded, not shown
    using namespace editorsave;
    g_bench = &bench;
    setUp();
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark(bench.benchmark, BM_Save200Lines, false)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::RegisterBenchmark((std::string(bench.benchmark) + "_SameStatements").c_str(), BM_Save200Lines, true)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_same.reset();
    delete g_editor;
    delete g_list;
    db::Connection::setDefaultConnection(nullptr);
    g_db.reset();
    return 0;
}

} // namespace benchsupport
