// A stock count of a warehouse of 50,000 stock rows: the new-count editor loading the warehouse
// and saving the count, and the approval through the posting service; each beside raw SQLite
// running the same statements (the approval: per line the stock row is read, the line records
// it, and the row is set to the counted quantity, in one transaction).
#include "support/bench_db.h"
#include "support/raw_grid.h"

#include "documents/inventory/sp_ckselect.h"
#include "documents/inventory/sp_sppdgladd.h"
#include "frames/document_types.h"
#include "frames/stock_posting.h"
#include "platform/db/allocator.h"
#include "platform/db/memtable.h"
#include "platform/ui/recorder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>

namespace {

// Times loading, saving and approving a stock count of 50,000 lines, and gives each as a multiple
// of plain SQLite in the counter x_raw. setUp leaves one warehouse, its stock rows and one
// unapproved count, KP1, in g_db. The three benchmarks share that data, so each has to leave it as
// it was found: the save deletes the documents it made, the approval is reversed. The raw runs sit
// inside the benchmark functions, where the library's clock is paused or its loop is over, and are
// timed with a QElapsedTimer like the program's side.
constexpr int kLines = 50000;

std::unique_ptr<benchsupport::ProgramDatabase> g_db;

void setUp() {
    using benchsupport::check;
    using benchsupport::exec;
    g_db = std::make_unique<benchsupport::ProgramDatabase>();
    sqlite3* h = g_db->conn.handle();
    exec(h, "begin");
    exec(h, "insert into sp_ckb (ckbh,ckmc) values ('CK1','主仓')");
    exec(h, "insert into sp_sppdb (djbh,sfsh,sfzf,ckbh,ckmc) values ('KP1','N','N','CK1','主仓')");
    sqlite3_stmt *s = nullptr, *l = nullptr;
    check(sqlite3_prepare_v2(h, "insert into sp_spkcb (spbh,ckbh,kcsl,qcsl,rksl,cksl) values (?,'CK1',?,?,?,0)",
                             -1, &s, nullptr),
          h);
    check(
        sqlite3_prepare_v2(h,
                           "insert into sp_sppdjlb (djbh,spbh,kcsl,qcsl,pdsl,sysl,dj,qcje,kcje,pdje,syje) values "
                           "('KP1',?,?,?,?,1,2.5,0,0,0,0)",
                           -1, &l, nullptr),
        h);
    for (int i = 0; i < kLines; ++i) {
        char spbh[32];
        std::snprintf(spbh, sizeof spbh, "SP%06d", i);
        // Quantities run from 1 to 50. With i = 57 the stock row gets 1 + 57 % 50 = 8 as kcsl,
        // qcsl and rksl, and the count line gets 9 as pdsl, one more, which agrees with the fixed
        // sysl of 1 in its statement.
        const double q = 1 + i % 50;
        // SQLite takes a copy, because the buffer ends with this turn of the loop while a binding
        // outlasts the reset.
        sqlite3_bind_text(s, 1, spbh, -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(s, 2, q);
        sqlite3_bind_double(s, 3, q);
        sqlite3_bind_double(s, 4, q);
        check(sqlite3_step(s), h);
        sqlite3_reset(s);
        sqlite3_bind_text(l, 1, spbh, -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(l, 2, q);
        sqlite3_bind_double(l, 3, q);
        sqlite3_bind_double(l, 4, q + 1);
        check(sqlite3_step(l), h);
        sqlite3_reset(l);
    }
    sqlite3_finalize(s);
    sqlite3_finalize(l);
    exec(h, "commit");
    // Run once the rows are in, so that SQLite's planner works from statistics of the full tables.
    exec(h, "analyze");
}

// Built on the first call and kept, so later commands only take the reference.
const frames::PostingRules& rules() {
    static const frames::PostingRules r = frames::postingRules(frames::documentType(frames::DocumentType::Sppd));
    return r;
}

// Runs one command on count KP1 in a transaction of its own. The commit belongs to the measured
// time, as it does in rawApprovalMs.
void apply(frames::DocumentCommand c) {
    g_db->conn.beginTrans();
    frames::applyDocumentCommand(rules(), c, QStringLiteral("KP1"), QStringLiteral("CK1"));
    g_db->conn.commitTrans();
}

// Returns the milliseconds from begin to commit, preparing the statements included. For a line
// with pdsl 9 and dj 2.5 over a stock of 8 it records sysl 1, kcje 20, pdje 22.5 and syje 2.5,
// then sets the stock's kcsl and qcsl to 9 and its rksl and cksl to 0. It leaves KP1 approved, so
// the caller has to reverse that.
double rawApprovalMs() {
    sqlite3* h = g_db->conn.handle();
    QElapsedTimer t;
    t.start();
    benchsupport::exec(h, "begin");
    sqlite3_stmt *lines = nullptr, *find = nullptr, *rec = nullptr, *upd = nullptr, *hdr = nullptr;
    sqlite3_prepare_v2(h, "select id,spbh,pdsl,dj from sp_sppdjlb where djbh='KP1' order by id", -1, &lines,
                       nullptr);
    sqlite3_prepare_v2(h, "select rowid,kcsl,qcsl,rksl,cksl from sp_spkcb where spbh=? and ckbh='CK1' limit 1", -1,
                       &find, nullptr);
    sqlite3_prepare_v2(h,
                       "update sp_sppdjlb set kcsl=?,qcsl=?,rksl=?,cksl=?,sysl=?,kcje=?,qcje=?,pdje=?,syje=? "
                       "where id=?",
                       -1, &rec, nullptr);
    sqlite3_prepare_v2(h, "update sp_spkcb set kcsl=?,qcsl=?,rksl=0,cksl=0 where rowid=?", -1, &upd, nullptr);
    sqlite3_prepare_v2(h, "update sp_sppdb set sfsh='Y',shrbh='00000',shrxm='管理员' where djbh='KP1'", -1, &hdr,
                       nullptr);
    // This scan stays open while rec updates rows of the same table. The update leaves djbh and id
    // alone, by which the scan picks and orders its rows.
    while (sqlite3_step(lines) == SQLITE_ROW) {
        const double pdsl = sqlite3_column_double(lines, 2), dj = sqlite3_column_double(lines, 3);
        sqlite3_bind_text(find, 1, reinterpret_cast<const char*>(sqlite3_column_text(lines, 1)), -1,
                          SQLITE_TRANSIENT);
        // A line whose product has no stock row in the warehouse is passed over: nothing is
        // recorded on it and no stock changes.
        if (sqlite3_step(find) == SQLITE_ROW) {
            const double kcsl = sqlite3_column_double(find, 1), qcsl = sqlite3_column_double(find, 2);
            // The order is that of the set list in rec, so values[i] goes to parameter i + 1;
            // parameter 10 is the line's id.
            const double values[] = {kcsl,
                                     qcsl,
                                     sqlite3_column_double(find, 3),
                                     sqlite3_column_double(find, 4),
                                     pdsl - kcsl,
                                     kcsl * dj,
                                     qcsl * dj,
                                     pdsl * dj,
                                     (pdsl - kcsl) * dj};
            for (int i = 0; i < 9; ++i)
                sqlite3_bind_double(rec, i + 1, values[i]);
            sqlite3_bind_int64(rec, 10, sqlite3_column_int64(lines, 0));
            sqlite3_step(rec);
            sqlite3_reset(rec);
            sqlite3_bind_double(upd, 1, pdsl);
            sqlite3_bind_double(upd, 2, pdsl);
            sqlite3_bind_int64(upd, 3, sqlite3_column_int64(find, 0));
            sqlite3_step(upd);
            sqlite3_reset(upd);
        }
        // Only now, because the rowid for the stock update is still read from the current row of
        // find. Without the reset the next bind would be refused.
        sqlite3_reset(find);
    }
    sqlite3_step(hdr);
    for (sqlite3_stmt* st : {lines, find, rec, upd, hdr})
        sqlite3_finalize(st);
    benchsupport::exec(h, "commit");
    return t.nsecsElapsed() / 1e6;
}

// Approval and reverse audit in turn, so the stock stays as it was.
void BM_ApproveCountOf50000Lines(benchmark::State& state) {
    // Summed by hand, since x_raw needs the program's time inside this function.
    double ms = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        apply(frames::DocumentCommand::Audit);
        ms += t.nsecsElapsed() / 1e6;
        state.PauseTiming();
        apply(frames::DocumentCommand::ReverseAudit);
        state.ResumeTiming();
    }
    // One raw approval after the loop, on the stock the last reversal restored. It is then
    // reversed through the posting service too, so KP1 is open again for whatever runs next.
    const double raw = rawApprovalMs();
    apply(frames::DocumentCommand::ReverseAudit);
    state.counters["lines"] = kLines;
    // The average pass over the raw time: 5 passes of 1,500 ms together against a raw 100 ms give
    // 3.
    state.counters["x_raw"] = ms / state.iterations() / raw;
}

// The editor's load: the choice of the warehouse, its settings and a line per stock row.
void BM_LoadWarehouseOf50000Rows(benchmark::State& state) {
    ui::Recorder recorder;
    // The warehouse dialog comes up in the middle of the editor's click. This handler types the
    // name, presses the button and hands back the dialog's result, so the load runs with nobody at
    // the screen.
    recorder.onModal([](QDialog* d) {
        auto* c = qobject_cast<Tsp_ckselect_frm*>(d);
        c->ComboBox1->setEditText(QStringLiteral("主仓"));
        c->SpeedButton1Click();
        return c->result();
    });
    recorder.answerYes(1000);
    Tsp_sppdgladd_frm editor;
    editor.show();
    // Raw: the same statement, each cell held as SQLite stores it (the least a line table could do).
    sqlite3* h = g_db->conn.handle();
    // The raw reader takes only the statement's text, with no values to bind, so the name goes in
    // as a quoted literal.
    const QByteArray sql = QString(inventory::countLoadStatement(frames::PriceKind::Purchase))
                               .replace(QStringLiteral(":ckmc"), QStringLiteral("'主仓'"))
                               .toUtf8();
    benchsupport::RawModel held;
    const auto raw = [&] {
        QElapsedTimer t;
        t.start();
        held.read(h, sql.constData());
        return t.nsecsElapsed() / 1e6;
    };
    // Each load beside a raw run of its own, so both meet the same load of a shared machine.
    double ms = 0, rawMs = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        editor.SpeedButton1Click();
        ms += t.nsecsElapsed() / 1e6;
        state.PauseTiming();
        rawMs += raw();
        state.ResumeTiming();
    }
    state.counters["lines"] = editor.ClientDataSet1->recordCount();
    // Shown beside the editor's count, so a difference in the rows loaded can be seen.
    state.counters["raw_lines"] = held.rowCount();
    // Both sums cover the same passes, so they divide directly, without the number of iterations.
    state.counters["x_raw"] = ms / rawMs;
}

// The editor's save of the loaded count; each saved count is removed again, untimed.
void BM_SaveCountOf50000Lines(benchmark::State& state) {
    ui::Recorder recorder;
    recorder.onModal([](QDialog* d) {
        auto* c = qobject_cast<Tsp_ckselect_frm*>(d);
        c->ComboBox1->setEditText(QStringLiteral("主仓"));
        c->SpeedButton1Click();
        return c->result();
    });
    recorder.answerYes(1000);
    Tsp_sppdgladd_frm editor;
    editor.show();
    double ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each save starts from a newly loaded count, and the load stays out of both clocks.
        editor.SpeedButton1Click();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        editor.SpeedButton2Click();
        ms += t.nsecsElapsed() / 1e6;
        state.PauseTiming();
        // KP1 is kept, because the approval benchmark works on it.
        benchsupport::exec(g_db->conn.handle(), "delete from sp_sppdjlb where djbh<>'KP1'");
        benchsupport::exec(g_db->conn.handle(), "delete from sp_sppdb where djbh<>'KP1'");
        state.ResumeTiming();
    }
    // Raw: the header and the same lines inserted in one transaction.
    sqlite3* h = g_db->conn.handle();
    // The raw insert takes its lines from the editor's table as the last pass left it. Reading and
    // converting those values falls within the raw time.
    db::MemTable& lines = *editor.ClientDataSet1;
    QElapsedTimer t;
    t.start();
    benchsupport::exec(h, "begin");
    sqlite3_stmt *hd = nullptr, *ln = nullptr;
    sqlite3_prepare_v2(
        h,
        "insert into sp_sppdb (djbh,kdrq,czrq,czybh,czyxm,sfsh,sfzf,ckbh,ckmc,ze) values "
        "('RAW1','2026-03-01 00:00:00','2026-03-01 10:00:00','00000','管理员','N','N','CK1','主仓',1)",
        -1, &hd, nullptr);
    sqlite3_step(hd);
    sqlite3_prepare_v2(h,
                       "insert into sp_sppdjlb (djbh,spbh,spmc,sptxm,spgg,spdwmc,spflbh,spflmc,bz,qcsl,kcsl,pdsl,"
                       "sysl,dj,qcje,kcje,pdje,syje) values ('RAW1',?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                       -1, &ln, nullptr);
    // In the order of the insert's parameters, field i going to parameter i + 1. The first eight
    // are bound as text and the other nine as numbers; a change here has to be made in the
    // statement, the two array sizes and the limit of 8 below as well.
    const char* fields[] = {"spbh", "spmc", "sptxm", "spgg", "spdwmc", "spflbh", "spflmc", "bz",  "qcsl",
                            "kcsl", "pdsl", "sysl",  "dj",   "qcje",   "kcje",   "pdje",   "syje"};
    int index[17];
    // The names are looked up once, so the loop over the rows reads by index.
    for (int i = 0; i < 17; ++i)
        index[i] = lines.fieldIndex(fields[i]);
    for (int r = 0; r < lines.recordCount(); ++r) {
        for (int i = 0; i < 17; ++i) {
            const QVariant v = lines.value(r, index[i]);
            if (i < 8) {
                const QByteArray b = v.toString().toUtf8();
                // Copied, because b ends with this block, before the statement is stepped.
                sqlite3_bind_text(ln, i + 1, b.constData(), -1, SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_double(ln, i + 1, v.toDouble());
            }
        }
        sqlite3_step(ln);
        sqlite3_reset(ln);
    }
    sqlite3_finalize(hd);
    sqlite3_finalize(ln);
    benchsupport::exec(h, "commit");
    const double raw = t.nsecsElapsed() / 1e6;
    // Outside the raw time, which ended with the commit.
    benchsupport::exec(h, "delete from sp_sppdjlb where djbh='RAW1'");
    benchsupport::exec(h, "delete from sp_sppdb where djbh='RAW1'");
    state.counters["lines"] = lines.recordCount();
    state.counters["x_raw"] = ms / state.iterations() / raw;
}

// The number of passes is fixed, so the library does not repeat these long runs to find one.
BENCHMARK(BM_LoadWarehouseOf50000Rows)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SaveCountOf50000Lines)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ApproveCountOf50000Lines)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program does at start.
    db::settleAllocator();
    QApplication app(argc, argv);
    setUp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Closed here, while the QApplication still exists, and not left to the destruction of globals
    // after main.
    g_db.reset();
    return 0;
}
