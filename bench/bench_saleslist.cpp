// The sales delivery list over 100,000 deliveries of 10 lines each: "全部&A" (all headers
// and the first document's lines), moving to the next document (the line grid reloads), and
// the audit of a delivery of 200 lines through the posting service, which takes stock out;
// each beside raw SQLite doing the same reads and writes.
#include "frames/document_list.h"
#include "frames/stock_posting.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "shell/form_registry.h"
#include "shell/schema/program_schema.h"
#include "shell/sp_public_unit.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdio>
#include <memory>

namespace {

constexpr int kDocuments = 100000;
constexpr int kLinesPerDocument = 10;
constexpr int kBigLines = 200;

QTemporaryDir* g_dir = nullptr;
db::Connection* g_conn = nullptr;
frames::DocumentListFrame* g_list = nullptr;

void check(int rc, sqlite3* h) {
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(h));
        std::exit(1);
    }
}

void exec(sqlite3* h, const char* sql) { check(sqlite3_exec(h, sql, nullptr, nullptr, nullptr), h); }

void insertDocument(sqlite3* h, sqlite3_stmt* hd, sqlite3_stmt* ln, const char* djbh, int d, int lines) {
    sqlite3_bind_text(hd, 1, djbh, -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(hd, 2, "2026-03-01 00:00:00", -1, SQLITE_STATIC);
    sqlite3_bind_text(hd, 3, "CK1", -1, SQLITE_STATIC);
    sqlite3_bind_text(hd, 4, d % 2 ? "Y" : "N", -1, SQLITE_STATIC);
    check(sqlite3_step(hd), h);
    sqlite3_reset(hd);
    for (int l = 0; l < lines; ++l) {
        char spbh[32];
        std::snprintf(spbh, sizeof spbh, "SP%06d", (d * 7 + l * 131) % 5000);
        const double sl = 1 + (d + l) % 9;
        sqlite3_bind_text(ln, 1, djbh, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(ln, 2, spbh, -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(ln, 3, sl);
        sqlite3_bind_double(ln, 4, sl * 2.5);
        check(sqlite3_step(ln), h);
        sqlite3_reset(ln);
    }
}

void setUp() {
    g_dir = new QTemporaryDir;
    qputenv("INVFREE_HOME", g_dir->path().toUtf8());
    g_conn = new db::Connection;
    g_conn->setSchema(shell::programSchema());
    g_conn->open(g_dir->filePath(QStringLiteral("sp_data.pdb")));
    db::Connection::setDefaultConnection(g_conn);
    sp_user = {QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
    sp_sz = {QStringLiteral("0.##"), QStringLiteral("0.##"), QStringLiteral("0.##"), 1};
    sqlite3* h = g_conn->handle();
    exec(h, "begin");
    sqlite3_stmt* hd = nullptr;
    sqlite3_stmt* ln = nullptr;
    check(sqlite3_prepare_v2(h,
                             "insert into sp_xschb (djbh,kdrq,ckbh,ckmc,wldwbh,wldwmc,sfsh,sfzf) "
                             "values (?,?,?,'甲库','K1','华通五金',?,'N')",
                             -1, &hd, nullptr),
          h);
    check(sqlite3_prepare_v2(
              h, "insert into sp_xschjlb (djbh,spbh,spmc,spdwmc,sl,dj,je) values (?,?,'商品','个',?,2.5,?)", -1,
              &ln, nullptr),
          h);
    for (int d = 0; d < kDocuments; ++d) {
        char djbh[32];
        std::snprintf(djbh, sizeof djbh, "XC%08d", d);
        insertDocument(h, hd, ln, djbh, d, kLinesPerDocument);
    }
    insertDocument(h, hd, ln, "BIG200", 0, kBigLines);
    // Half the products already have a stock row in the warehouse.
    for (int i = 0; i < 5000; i += 2) {
        char sql[160];
        std::snprintf(sql, sizeof sql,
                      "insert into sp_spkcb (spbh,ckbh,kcsl,qcsl,rksl,cksl) values ('SP%06d','CK1',100,0,100,0)",
                      i);
        exec(h, sql);
    }
    sqlite3_finalize(hd);
    sqlite3_finalize(ln);
    exec(h, "commit");
    exec(h, "analyze");

    g_list = qobject_cast<frames::DocumentListFrame*>(shell::findForm(QStringLiteral("Tsp_xschgl_frm"))->create());
    g_list->show();
}

// The raw yardstick of "全部&A": every header row into values, then the first document's lines.
double rawOpenAllMs() {
    sqlite3* h = g_conn->handle();
    QElapsedTimer t;
    t.start();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "select * from sp_xschb order by djbh desc", -1, &st, nullptr);
    QVector<QVector<QVariant>> rows;
    const int n = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        QVector<QVariant> r(n);
        for (int c = 0; c < n; ++c)
            if (sqlite3_column_type(st, c) == SQLITE_TEXT)
                r[c] = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
        rows << r;
    }
    sqlite3_finalize(st);
    return t.nsecsElapsed() / 1e6;
}

double rawLinesMs(const char* djbh) {
    sqlite3* h = g_conn->handle();
    QElapsedTimer t;
    t.start();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "select * from sp_xschjlb where djbh=? order by id", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, djbh, -1, SQLITE_STATIC);
    int rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        ++rows;
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(rows);
    return t.nsecsElapsed() / 1e6;
}

void BM_ListOpenAll(benchmark::State& state) {
    double ms = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        g_list->SpeedButton1Click();
        ms += t.nsecsElapsed() / 1e6;
    }
    state.counters["headers"] = g_list->ADOQuery1->recordCount();
    state.counters["x_raw"] = ms / state.iterations() / rawOpenAllMs();
}
BENCHMARK(BM_ListOpenAll)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ListMoveToNextDocument(benchmark::State& state) {
    g_list->ADOQuery1->first();
    double ms = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        g_list->ADOQuery1->next();
        ms += t.nsecsElapsed() / 1e6;
        if (g_list->ADOQuery1->eof()) g_list->ADOQuery1->first();
    }
    state.counters["lines"] = g_list->ClientDataSet1->recordCount();
    state.counters["x_raw"] = ms / state.iterations() / rawLinesMs("XC00050000");
}
BENCHMARK(BM_ListMoveToNextDocument)->Unit(benchmark::kMicrosecond);

const frames::PostingSpec& deliveryPosting() {
    static const frames::PostingSpec descriptor = g_list->descriptor().posting;
    return descriptor;
}

// Audit and reverse audit in turn, so stock stays as it was; each is one transaction.
void BM_Audit200LineDelivery(benchmark::State& state) {
    double ms = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        g_conn->beginTrans();
        frames::applyDocumentCommand(deliveryPosting(), frames::DocumentCommand::Audit, QStringLiteral("BIG200"),
                                     QStringLiteral("CK1"));
        g_conn->commitTrans();
        ms += t.nsecsElapsed() / 1e6;
        state.PauseTiming();
        g_conn->beginTrans();
        frames::applyDocumentCommand(deliveryPosting(), frames::DocumentCommand::ReverseAudit,
                                     QStringLiteral("BIG200"), QStringLiteral("CK1"));
        g_conn->commitTrans();
        state.ResumeTiming();
    }
    // Raw: the same reads and writes per line, in one transaction.
    sqlite3* h = g_conn->handle();
    QElapsedTimer t;
    t.start();
    exec(h, "begin");
    sqlite3_stmt *lines = nullptr, *find = nullptr, *upd = nullptr, *ins = nullptr, *hdr = nullptr;
    sqlite3_prepare_v2(h, "select spbh,sl from sp_xschjlb where djbh='BIG200' order by id", -1, &lines, nullptr);
    sqlite3_prepare_v2(h, "select rowid,kcsl,rksl,cksl from sp_spkcb where spbh=? and ckbh='CK1' limit 1", -1,
                       &find, nullptr);
    sqlite3_prepare_v2(h, "update sp_spkcb set kcsl=?,rksl=?,cksl=? where rowid=?", -1, &upd, nullptr);
    sqlite3_prepare_v2(h, "insert into sp_spkcb (spbh,ckbh,kcsl,qcsl,rksl,cksl) values (?,'CK1',?,0,0,?)", -1,
                       &ins, nullptr);
    sqlite3_prepare_v2(h, "update sp_xschb set sfsh='Y' where djbh='BIG200'", -1, &hdr, nullptr);
    while (sqlite3_step(lines) == SQLITE_ROW) {
        const double q = sqlite3_column_double(lines, 1);
        sqlite3_bind_text(find, 1, reinterpret_cast<const char*>(sqlite3_column_text(lines, 0)), -1,
                          SQLITE_TRANSIENT);
        if (sqlite3_step(find) == SQLITE_ROW) {
            sqlite3_bind_double(upd, 1, sqlite3_column_double(find, 1) - q);
            sqlite3_bind_double(upd, 2, sqlite3_column_double(find, 2));
            sqlite3_bind_double(upd, 3, sqlite3_column_double(find, 3) + q);
            sqlite3_bind_int64(upd, 4, sqlite3_column_int64(find, 0));
            sqlite3_step(upd);
            sqlite3_reset(upd);
        } else {
            sqlite3_bind_text(ins, 1, reinterpret_cast<const char*>(sqlite3_column_text(lines, 0)), -1,
                              SQLITE_TRANSIENT);
            sqlite3_bind_double(ins, 2, -q);
            sqlite3_bind_double(ins, 3, q);
            sqlite3_step(ins);
            sqlite3_reset(ins);
        }
        sqlite3_reset(find);
    }
    sqlite3_step(hdr);
    for (sqlite3_stmt* s : {lines, find, upd, ins, hdr})
        sqlite3_finalize(s);
    exec(h, "commit");
    const double rawMs = t.nsecsElapsed() / 1e6;
    g_conn->beginTrans();
    frames::applyDocumentCommand(deliveryPosting(), frames::DocumentCommand::ReverseAudit, QStringLiteral("BIG200"),
                                 QStringLiteral("CK1"));
    g_conn->commitTrans();
    state.counters["lines"] = kBigLines;
    state.counters["x_raw"] = ms / state.iterations() / rawMs;
}
BENCHMARK(BM_Audit200LineDelivery)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_list;
    db::Connection::setDefaultConnection(nullptr);
    delete g_conn;
    delete g_dir;
    return 0;
}
