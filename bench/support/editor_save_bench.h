// The save of a new document of 200 lines through its editor (checks, look-ups, document
// number, header and lines in one transaction, the open list moved onto the new document),
// beside raw SQLite inserting the same header and lines in one transaction. Each round runs
// both, one after the other, so that both meet the same load of a shared machine; the
// wall-clock ratio swings with the disk's sync, the CPU ratio much less. A benchmark names
// its document in an EditorSaveBench and hands it to runEditorSaveBench.
#pragma once

#include "bench_db.h"

#include "frames/document_editor.h"
#include "frames/line_target.h"
#include "platform/db/connection.h"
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

// A fresh document of kLines lines from the product picker's route, quantities typed.
inline void enterLines() {
    frames::DocumentEditorFrame& e = *g_editor;
    e.SpeedButton1Click();
    e.Edit1->setText(QStringLiteral("R1"));
    g_bench->fillHeader(e);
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

// Raw: the header and the same lines inserted with prepared statements in one transaction.
inline void rawSave(int k) {
    sqlite3* h = g_db->conn.handle();
    const db::MemTable& lines = *g_editor->ClientDataSet1;
    const std::vector<const char*>& fields = g_bench->lineFields;
    std::vector<int> idx;
    for (const char* f : fields)
        idx.push_back(qstrcmp(f, "djbh") == 0 ? -1 : lines.fieldIndex(QLatin1String(f)));
    char djbh[32];
    std::snprintf(djbh, sizeof djbh, "RAW%08d", k);
    check(sqlite3_exec(h, "begin", nullptr, nullptr, nullptr), h);
    sqlite3_stmt *hd = nullptr, *ln = nullptr;
    check(sqlite3_prepare_v2(h, g_bench->rawHeaderSql, -1, &hd, nullptr), h);
    sqlite3_bind_text(hd, 1, djbh, -1, SQLITE_TRANSIENT);
    check(sqlite3_step(hd), h);
    check(sqlite3_prepare_v2(h, g_bench->rawLineSql, -1, &ln, nullptr), h);
    for (int r = 0; r < lines.recordCount(); ++r) {
        for (size_t i = 0; i < fields.size(); ++i) {
            const int at = int(i) + 1;
            const QVariant v = idx[i] < 0 ? QVariant(QString::fromLatin1(djbh)) : lines.value(r, idx[i]);
            if (v.isNull() || !v.isValid())
                sqlite3_bind_null(ln, at);
            else if (v.typeId() == QMetaType::Double)
                sqlite3_bind_double(ln, at, v.toDouble());
            else
                sqlite3_bind_text(ln, at, v.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
        }
        check(sqlite3_step(ln), h);
        sqlite3_reset(ln);
    }
    sqlite3_finalize(hd);
    sqlite3_finalize(ln);
    check(sqlite3_exec(h, "commit", nullptr, nullptr, nullptr), h);
}

inline void BM_Save200Lines(benchmark::State& state) {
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
        raw += measure([&] { rawSave(k++); });
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["lines"] = kLines;
    state.counters["save_ms"] = ours.wall / n;
    state.counters["raw_ms"] = raw.wall / n;
    state.counters["x_raw"] = ours.wall / raw.wall;
    state.counters["x_raw_cpu"] = ours.cpu / raw.cpu;
    std::printf(
        "200-line %s save: %.2f ms, raw SQLite %.2f ms, ratio %.2f; CPU %.2f ms, raw %.2f ms, ratio %.2f\n",
        g_bench->document, ours.wall / n, raw.wall / n, ours.wall / raw.wall, ours.cpu / n, raw.cpu / n,
        ours.cpu / raw.cpu);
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
    benchmark::RegisterBenchmark(bench.benchmark, BM_Save200Lines)->Unit(benchmark::kMillisecond)->Iterations(20);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_editor;
    delete g_list;
    db::Connection::setDefaultConnection(nullptr);
    g_db.reset();
    return 0;
}

} // namespace benchsupport
