// The save of a new sales delivery of 200 lines through its editor (checks, warehouse and
// customer look-ups, document number, header and lines in one transaction, the open delivery
// list moved onto the new delivery), beside raw SQLite inserting the same header and lines in
// one transaction. Each round runs both, one after the other, so that both meet the same load of
// a shared machine; the wall-clock ratio swings with the disk's sync, the CPU ratio much less.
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
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdio>
#include <ctime>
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
        run(QStringLiteral("insert into sp_spb (spbh,spmc,sptxm,spgg,spdwmc,spflbh,spflmc,spsj,spty) values "
                           "('SP%1','商品%1','69%1','规格','个','0001','五金',%2,'N')")
                .arg(i, 6, 10, QLatin1Char('0'))
                .arg(2 + i % 17 * 0.25));
    run(QStringLiteral("insert into sp_ryb (rybh,ryxm,ryty) values ('R1','张三','N')"));
    run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,dz,ty) values ('K1','甲客户','北京路1号','N')"));
    run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('C1','总仓')"));
    g_conn->commitTrans();
    g_list = shell::findForm(QStringLiteral("Tsp_xschgl_frm"))->create();
    g_list->show();
    const shell::FormFactory* f = shell::findForm(QStringLiteral("Tsp_xschgladd_frm"));
    if (!f) {
        std::fprintf(stderr, "the delivery editor is not registered\n");
        std::exit(1);
    }
    g_editor = qobject_cast<frames::DocumentEditorFrame*>(f->create());
    g_editor->show();
}

// A fresh delivery of kLines lines from the product picker's route, quantities typed.
void enterLines() {
    frames::DocumentEditorFrame& e = *g_editor;
    e.SpeedButton1Click();
    e.Edit1->setText(QStringLiteral("R1"));
    e.ComboBox120->setEditText(QStringLiteral("总仓"));
    e.Edit3->setText(QStringLiteral("K1"));
    const frames::LineRoute* route = frames::findLineRoute(frames::PickerChannel::Product, 31);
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

using benchsupport::check;

// Wall-clock and CPU time of one call, in milliseconds.
struct Spent {
    double wall = 0, cpu = 0;
    Spent& operator+=(const Spent& o) {
        wall += o.wall;
        cpu += o.cpu;
        return *this;
    }
};

double threadCpuMs() {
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
void rawSave(int k) {
    sqlite3* h = g_conn->handle();
    const db::MemTable& lines = *g_editor->ClientDataSet1;
    const char* fields[] = {"spbh", "spmc", "spgg", "spflmc", "spdwmc", "sl",
                            "dj",   "bz",   "je",   "djbh",   "sptxm",  "spflbh"};
    constexpr int kFields = int(sizeof fields / sizeof *fields);
    int idx[kFields];
    for (int i = 0; i < kFields; ++i)
        idx[i] = lines.fieldIndex(fields[i]);
    char djbh[32];
    std::snprintf(djbh, sizeof djbh, "RAW%08d", k);
    check(sqlite3_exec(h, "begin", nullptr, nullptr, nullptr), h);
    sqlite3_stmt *hd = nullptr, *ln = nullptr;
    sqlite3_prepare_v2(h,
                       "insert into sp_xschb (djbh,kdrq,czrq,jbrbh,jbrxm,wldwbh,wldwmc,dz,dh,cz,czybh,czyxm,"
                       "sfsh,sfzf,bz,ze,ckbh,ckmc,yje,sfone,sftwo) values (?,'2025-12-25 00:00:00',"
                       "'2025-12-25 10:00:00','R1','张三','K1','甲客户','北京路1号','','','00000','管理员',"
                       "'N','N','',100,'C1','总仓',0,'N','N')",
                       -1, &hd, nullptr);
    sqlite3_bind_text(hd, 1, djbh, -1, SQLITE_TRANSIENT);
    check(sqlite3_step(hd), h);
    sqlite3_prepare_v2(h,
                       "insert into sp_xschjlb (spbh,spmc,spgg,spflmc,spdwmc,sl,dj,bz,je,djbh,sptxm,spflbh) "
                       "values (?,?,?,?,?,?,?,?,?,?,?,?)",
                       -1, &ln, nullptr);
    for (int r = 0; r < lines.recordCount(); ++r) {
        for (int i = 0; i < kFields; ++i) {
            const QVariant v = i == 9 ? QVariant(QString::fromLatin1(djbh)) : lines.value(r, idx[i]);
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

void BM_Save200LineDelivery(benchmark::State& state) {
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
    std::printf("200-line delivery save: %.2f ms, raw SQLite %.2f ms, ratio %.2f; CPU %.2f ms, raw %.2f ms, "
                "ratio %.2f\n",
                ours.wall / n, raw.wall / n, ours.wall / raw.wall, ours.cpu / n, raw.cpu / n, ours.cpu / raw.cpu);
}
BENCHMARK(BM_Save200LineDelivery)->Unit(benchmark::kMillisecond)->Iterations(20);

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
    db::Connection::setDefaultConnection(nullptr);
    g_db.reset();
    return 0;
}
