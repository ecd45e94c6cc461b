// The save of a new purchase order of 200 lines through its editor (checks, document number,
// header and lines in one transaction, the open list refreshed onto the new order), beside raw
// SQLite inserting the same header and lines in one transaction.
#include "support/bench_db.h"

#include "frames/document_editor.h"
#include "frames/line_target.h"
#include "platform/db/connection.h"
#include "platform/db/memtable.h"
#include "platform/db/query.h"
#include "platform/ui/recorder.h"
#include "shell/form_registry.h"
#include "shell/schema/program_schema.h"
#include "shell/sp_public_unit.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QVariant>

#include <cstdio>
#include <memory>

namespace {

constexpr int kLines = 200;

std::unique_ptr<benchsupport::ProgramDatabase> g_db;
db::Connection* g_conn = nullptr;
frames::DocumentEditorFrame* g_editor = nullptr;
QWidget* g_list = nullptr;

void run(const QString& sql) {
    db::Query q;
    q.sql().add(sql);
    q.execSql();
}

void setUp() {
    g_db = std::make_unique<benchsupport::ProgramDatabase>(DecimalMask(2));
    g_conn = &g_db->conn;
    g_conn->beginTrans();
    for (int i = 0; i < kLines; ++i)
        run(QStringLiteral("insert into sp_spb (spbh,spmc,sptxm,spgg,spdwmc,spflbh,spflmc,spjj,spty) values "
                           "('SP%1','商品%1','69%1','规格','个','0001','五金',%2,'N')")
                .arg(i, 6, 10, QLatin1Char('0'))
                .arg(1 + i % 17 * 0.25));
    run(QStringLiteral("insert into sp_ryb (rybh,ryxm,ryty) values ('R1','张三','N')"));
    run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,dz,ty) values ('G1','甲供应商','北京路1号','N')"));
    g_conn->commitTrans();
    // The list lies under the editor, as it does for a user, and shows each saved order.
    g_list = shell::findForm(QStringLiteral("Tsp_cgddgl_frm"))->create();
    g_list->show();
    const shell::FormFactory* f = shell::findForm(QStringLiteral("Tsp_cgddgladd_frm"));
    if (!f) {
        std::fprintf(stderr, "the purchase order editor is not registered\n");
        std::exit(1);
    }
    g_editor = qobject_cast<frames::DocumentEditorFrame*>(f->create());
    g_editor->show();
}

// A fresh document of kLines lines with their quantities typed.
void enterLines() {
    frames::DocumentEditorFrame& e = *g_editor;
    e.SpeedButton1Click();
    e.Edit1->setText(QStringLiteral("R1"));
    e.Edit3->setText(QStringLiteral("G1"));
    const frames::LineRoute* route = frames::findLineRoute(frames::PickerChannel::Product, 11);
    db::Query products;
    products.sql().add(QStringLiteral("select * from sp_spb order by spbh"));
    products.open();
    db::MemTable& lines = *e.ClientDataSet1;
    for (products.first(); !products.eof(); products.next()) {
        QVariantMap row;
        for (const QString& n : products.fieldNames())
            row.insert(n, products.fieldByName(n).value());
        frames::addProductLine(*route, e, row, &e);
        lines.edit();
        lines.fieldByName("sl").setValue(1 + lines.recNo() % 7);
        lines.post();
    }
}

void check(int rc, sqlite3* h) {
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(h));
        std::exit(1);
    }
}

// Raw: the header and the same lines inserted with prepared statements in one transaction.
double rawSaveMs(int n) {
    sqlite3* h = g_conn->handle();
    const db::MemTable& lines = *g_editor->ClientDataSet1;
    const char* fields[] = {"spbh", "spmc", "spgg",  "spflmc", "spdwmc", "sl",    "dj",
                            "bz",   "je",   "sptxm", "sqdh",   "djbh",   "spflbh"};
    int idx[13];
    for (int i = 0; i < 13; ++i)
        idx[i] = lines.fieldIndex(fields[i]);
    QElapsedTimer t;
    t.start();
    for (int k = 0; k < n; ++k) {
        char djbh[32];
        std::snprintf(djbh, sizeof djbh, "RAW%08d", k);
        check(sqlite3_exec(h, "begin", nullptr, nullptr, nullptr), h);
        sqlite3_stmt *hd = nullptr, *ln = nullptr;
        sqlite3_prepare_v2(h,
                           "insert into sp_cgddb (djbh,kdrq,czrq,jbrbh,jbrxm,wldwbh,wldwmc,dz,czybh,czyxm,"
                           "sfsh,sfzf,ze) values (?,'2025-12-25 00:00:00','2025-12-25 10:00:00','R1','张三',"
                           "'G1','甲供应商','北京路1号','00000','管理员','N','N',100)",
                           -1, &hd, nullptr);
        sqlite3_bind_text(hd, 1, djbh, -1, SQLITE_TRANSIENT);
        check(sqlite3_step(hd), h);
        sqlite3_prepare_v2(h,
                           "insert into sp_cgddjlb (spbh,spmc,spgg,spflmc,spdwmc,sl,dj,bz,je,sptxm,sqdh,djbh,"
                           "spflbh) values (?,?,?,?,?,?,?,?,?,?,?,?,?)",
                           -1, &ln, nullptr);
        for (int r = 0; r < lines.recordCount(); ++r) {
            for (int i = 0; i < 13; ++i) {
                const QVariant v = i == 11 ? QVariant(QString::fromLatin1(djbh)) : lines.value(r, idx[i]);
                if (v.isNull() || !v.isValid())
                    sqlite3_bind_null(ln, i + 1);
                else if (v.typeId() == QMetaType::Double)
                    sqlite3_bind_double(ln, i + 1, v.toDouble());
                else
                    sqlite3_bind_text(ln, i + 1, v.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
            }
            check(sqlite3_step(ln), h);
            sqlite3_reset(ln);
        }
        sqlite3_finalize(hd);
        sqlite3_finalize(ln);
        check(sqlite3_exec(h, "commit", nullptr, nullptr, nullptr), h);
    }
    return t.nsecsElapsed() / 1e6 / n;
}

void BM_Save200LineOrder(benchmark::State& state) {
    double ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        enterLines();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        if (!g_editor->SpeedButton2Click()) {
            state.SkipWithError("save refused");
            return;
        }
        ms += t.nsecsElapsed() / 1e6;
    }
    const double perSave = ms / state.iterations();
    const double raw = rawSaveMs(int(state.iterations()));
    state.counters["lines"] = kLines;
    state.counters["save_ms"] = perSave;
    state.counters["raw_ms"] = raw;
    state.counters["x_raw"] = perSave / raw;
    std::printf("200-line save: %.2f ms, raw SQLite %.2f ms, ratio %.2f\n", perSave, raw, perSave / raw);
}
BENCHMARK(BM_Save200LineOrder)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::Recorder recorder; // the save's "数据保存成功!" is recorded, not shown
    setUp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_editor;
    delete g_list;
    g_db.reset();
    return 0;
}
