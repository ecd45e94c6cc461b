// A document list over 100,000 documents of 10 lines each: "全部&A" (all headers and the
// first document's lines), moving to the next document (the line grid reloads), and the
// audit of a document of 200 lines through the posting service; each beside raw SQLite
// doing the same reads and writes ("全部&A" beside the very statements the list runs). Each kind of document names its tables and list.
// Payments settle instead: the approval of a payment of 200 lines, each raising the open
// amount of the document it names, beside the same 200 updates prepared once.
#pragma once

#include "bench_db.h"
#include "list_open_raw.h"

#include "frames/document_list.h"
#include "frames/stock_posting.h"
#include "platform/db/query.h"
#include "shell/form_registry.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace benchsupport {

struct DocumentListBench {
    const char* header;    // header table
    const char* lines;     // lines table
    const char* prefix;    // document number prefix
    const char* warehouse; // ckmc of every header
    const char* partner;   // wldwbh of every header
    const char* listForm;  // the list window's form name
    bool stockOut;         // the audit takes stock out rather than in
    const char* auditName; // name of the audit benchmark
    // A transfer's in-warehouse (ckbh CK2): the headers name both warehouses and the audit
    // moves each line out of CK1 and into CK2.
    const char* inWarehouse = nullptr;
};

namespace doclist {

constexpr int kDocuments = 100000;
constexpr int kLinesPerDocument = 10;
constexpr int kBigLines = 200;

inline const DocumentListBench* g_bench = nullptr;
inline std::unique_ptr<ProgramDatabase> g_db;
inline frames::DocumentListFrame* g_list = nullptr;

inline std::string sql(const char* format, const char* a, const char* b = "", const char* c = "") {
    char buf[512];
    std::snprintf(buf, sizeof buf, format, a, b, c);
    return buf;
}

inline void insertDocument(sqlite3* h, sqlite3_stmt* hd, sqlite3_stmt* ln, const char* djbh, int d, int lines) {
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

inline void setUp() {
    const DocumentListBench& b = *g_bench;
    g_db = std::make_unique<ProgramDatabase>();
    sqlite3* h = g_db->conn.handle();
    exec(h, "begin");
    sqlite3_stmt* hd = nullptr;
    sqlite3_stmt* ln = nullptr;
    const std::string headerSql = b.inWarehouse
                                      ? sql("insert into %s (djbh,kdrq,ckckbh,ckckmc,rkckbh,rkckmc,sfsh,sfzf) "
                                            "values (?,?,?,'%s','CK2','%s',?,'N')",
                                            b.header, b.warehouse, b.inWarehouse)
                                      : sql("insert into %s (djbh,kdrq,ckbh,ckmc,wldwbh,wldwmc,sfsh,sfzf) "
                                            "values (?,?,?,'%s','%s','华通五金',?,'N')",
                                            b.header, b.warehouse, b.partner);
    check(sqlite3_prepare_v2(h, headerSql.c_str(), -1, &hd, nullptr), h);
    check(sqlite3_prepare_v2(
              h,
              sql("insert into %s (djbh,spbh,spmc,spdwmc,sl,dj,je) values (?,?,'商品','个',?,2.5,?)", b.lines)
                  .c_str(),
              -1, &ln, nullptr),
          h);
    for (int d = 0; d < kDocuments; ++d) {
        char djbh[32];
        std::snprintf(djbh, sizeof djbh, "%s%08d", b.prefix, d);
        insertDocument(h, hd, ln, djbh, d, kLinesPerDocument);
    }
    insertDocument(h, hd, ln, "BIG200", 0, kBigLines);
    // Half the products already have a stock row in the warehouse.
    for (int i = 0; i < 5000; i += 2) {
        char stock[160];
        std::snprintf(stock, sizeof stock,
                      "insert into sp_spkcb (spbh,ckbh,kcsl,qcsl,rksl,cksl) values ('SP%06d','CK1',100,0,100,0)",
                      i);
        exec(h, stock);
    }
    sqlite3_finalize(hd);
    sqlite3_finalize(ln);
    exec(h, "commit");
    exec(h, "analyze");

    g_list = qobject_cast<frames::DocumentListFrame*>(shell::findForm(QString::fromUtf8(b.listForm))->create());
    g_list->show();
}

// "全部&A" beside its raw side (support/list_open_raw.h) in each iteration, so that both meet
// the same load of a shared machine: the statements the list runs, every cell held.
inline void BM_ListOpenAll(benchmark::State& state) {
    sqlite3* h = g_db->conn.handle();
    const int number = columnOf(h, g_bench->header, "djbh");
    RawListOpen raw;
    double ms = 0, rawMs = 0, fastest = 0, rawFastest = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        g_list->SpeedButton1Click();
        const double one = t.nsecsElapsed() / 1e6;
        state.PauseTiming();
        QElapsedTimer r;
        r.start();
        raw.run(h, g_bench->header, g_bench->lines, number);
        const double rawOne = r.nsecsElapsed() / 1e6;
        state.ResumeTiming();
        ms += one;
        rawMs += rawOne;
        fastest = fastest == 0 ? one : std::min(fastest, one);
        rawFastest = rawFastest == 0 ? rawOne : std::min(rawFastest, rawOne);
    }
    state.counters["headers"] = g_list->ADOQuery1->recordCount();
    state.counters["raw_lines"] = raw.lines.rowCount();
    state.counters["x_raw"] = ms / rawMs;
    state.counters["x_raw_fastest"] = fastest / rawFastest;
}

inline void BM_ListMoveToNextDocument(benchmark::State& state) {
    g_list->ADOQuery1->first();
    double ms = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        g_list->ADOQuery1->next();
        ms += t.nsecsElapsed() / 1e6;
        if (g_list->ADOQuery1->eof()) g_list->ADOQuery1->first();
    }
    // The yardstick over as many documents as the moves went through, not one sample: the lines'
    // statement prepared once, then per document bound, every value read, reset.
    const int samples = int(std::min<benchmark::IterationCount>(state.iterations(), kDocuments));
    sqlite3* h = g_db->conn.handle();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, sql("select * from %s where djbh=? order by id", g_bench->lines).c_str(), -1, &st,
                       nullptr);
    const int n = sqlite3_column_count(st);
    QElapsedTimer raw;
    raw.start();
    for (int i = 0; i < samples; ++i) {
        char number[32];
        std::snprintf(number, sizeof number, "%s%08d", g_bench->prefix, kDocuments - 1 - i);
        sqlite3_bind_text(st, 1, number, -1, SQLITE_TRANSIENT);
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < n; ++c) {
                sqlite3_value* v = sqlite3_column_value(st, c);
                benchmark::DoNotOptimize(sqlite3_value_type(v) == SQLITE_TEXT ? sqlite3_value_text(v) : nullptr);
            }
        sqlite3_reset(st);
    }
    const double rawMs = raw.nsecsElapsed() / 1e6;
    sqlite3_finalize(st);
    state.counters["lines"] = g_list->ClientDataSet1->recordCount();
    state.counters["raw_us"] = rawMs / samples * 1e3;
    state.counters["x_raw"] = (ms / state.iterations()) / (rawMs / samples);
}

inline const frames::PostingRules& posting() {
    static const frames::PostingRules descriptor = g_list->descriptor().posting;
    return descriptor;
}

inline void applyToBig(frames::DocumentCommand command) {
    g_db->conn.beginTrans();
    const frames::DocumentWarehouses w{QStringLiteral("CK1"),
                                       g_bench->inWarehouse ? QStringLiteral("CK2") : QString()};
    frames::applyDocumentCommand(posting(), command, QStringLiteral("BIG200"), w);
    g_db->conn.commitTrans();
}

// Raw: the same reads and writes per line, in one transaction; the stock is put back after.
inline double rawAudit200Ms() {
    const bool out = g_bench->stockOut;
    sqlite3* h = g_db->conn.handle();
    QElapsedTimer t;
    t.start();
    exec(h, "begin");
    sqlite3_stmt *lines = nullptr, *find = nullptr, *upd = nullptr, *ins = nullptr, *hdr = nullptr;
    sqlite3_prepare_v2(h, sql("select spbh,sl from %s where djbh='BIG200' order by id", g_bench->lines).c_str(),
                       -1, &lines, nullptr);
    sqlite3_prepare_v2(h, "select rowid,kcsl,rksl,cksl from sp_spkcb where spbh=? and ckbh=? limit 1", -1, &find,
                       nullptr);
    sqlite3_prepare_v2(h, "update sp_spkcb set kcsl=?,rksl=?,cksl=? where rowid=?", -1, &upd, nullptr);
    sqlite3_prepare_v2(h, "insert into sp_spkcb (spbh,ckbh,kcsl,qcsl,rksl,cksl) values (?,?,?,0,?,?)", -1, &ins,
                       nullptr);
    sqlite3_prepare_v2(h, sql("update %s set sfsh='Y' where djbh='BIG200'", g_bench->header).c_str(), -1, &hdr,
                       nullptr);
    // One upsert of a line's quantity in a warehouse, taken out or put in.
    auto upsert = [&](const char* ckbh, double in, double taken) {
        sqlite3_bind_text(find, 1, reinterpret_cast<const char*>(sqlite3_column_text(lines, 0)), -1,
                          SQLITE_TRANSIENT);
        sqlite3_bind_text(find, 2, ckbh, -1, SQLITE_STATIC);
        if (sqlite3_step(find) == SQLITE_ROW) {
            sqlite3_bind_double(upd, 1, sqlite3_column_double(find, 1) + in - taken);
            sqlite3_bind_double(upd, 2, sqlite3_column_double(find, 2) + in);
            sqlite3_bind_double(upd, 3, sqlite3_column_double(find, 3) + taken);
            sqlite3_bind_int64(upd, 4, sqlite3_column_int64(find, 0));
            sqlite3_step(upd);
            sqlite3_reset(upd);
        } else {
            sqlite3_bind_text(ins, 1, reinterpret_cast<const char*>(sqlite3_column_text(lines, 0)), -1,
                              SQLITE_TRANSIENT);
            sqlite3_bind_text(ins, 2, ckbh, -1, SQLITE_STATIC);
            sqlite3_bind_double(ins, 3, in - taken);
            sqlite3_bind_double(ins, 4, in);
            sqlite3_bind_double(ins, 5, taken);
            sqlite3_step(ins);
            sqlite3_reset(ins);
        }
        sqlite3_reset(find);
    };
    while (sqlite3_step(lines) == SQLITE_ROW) {
        const double q = sqlite3_column_double(lines, 1);
        if (g_bench->inWarehouse) {
            upsert("CK1", 0, q);
            upsert("CK2", q, 0);
        } else {
            upsert("CK1", out ? 0 : q, out ? q : 0);
        }
    }
    sqlite3_step(hdr);
    for (sqlite3_stmt* s : {lines, find, upd, ins, hdr})
        sqlite3_finalize(s);
    exec(h, "commit");
    const double rawMs = t.nsecsElapsed() / 1e6;
    applyToBig(frames::DocumentCommand::ReverseAudit);
    return rawMs;
}

// Audit and reverse audit in turn, so stock stays as it was; each is one transaction.
inline void BM_Audit200Lines(benchmark::State& state) {
    double ms = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        applyToBig(frames::DocumentCommand::Audit);
        ms += t.nsecsElapsed() / 1e6;
        state.PauseTiming();
        applyToBig(frames::DocumentCommand::ReverseAudit);
        state.ResumeTiming();
    }
    // The yardstick runs a few times: one run on a busy machine says little.
    double rawSum = 0;
    constexpr int kRawRuns = 5;
    for (int i = 0; i < kRawRuns; ++i)
        rawSum += rawAudit200Ms();
    const double rawMs = rawSum / kRawRuns;
    state.counters["lines"] = kBigLines;
    state.counters["upserts"] = g_bench->inWarehouse ? 2 * kBigLines : kBigLines;
    state.counters["x_raw"] = ms / state.iterations() / rawMs;
}

} // namespace doclist

inline int runDocumentListBench(int argc, char** argv, const DocumentListBench& bench) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    doclist::g_bench = &bench;
    doclist::setUp();
    benchmark::RegisterBenchmark("BM_ListOpenAll", doclist::BM_ListOpenAll)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("BM_ListMoveToNextDocument", doclist::BM_ListMoveToNextDocument)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(bench.auditName, doclist::BM_Audit200Lines)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete doclist::g_list;
    doclist::g_list = nullptr;
    doclist::g_db.reset();
    return 0;
}

// A payment list: the settled documents and the payment's list window.
struct SettlementBench {
    const char* header;   // payment headers
    const char* lines;    // payment lines
    const char* settled;  // the documents the lines name
    const char* listForm; // the payment list window
    const char* name;     // name of the benchmark
};

namespace settlement {

inline const SettlementBench* g_bench = nullptr;
inline std::unique_ptr<ProgramDatabase> g_db;
inline frames::PostingRules g_rules;

inline void setUp() {
    const SettlementBench& b = *g_bench;
    g_db = std::make_unique<ProgramDatabase>();
    sqlite3* h = g_db->conn.handle();
    exec(h, "begin");
    sqlite3_stmt *doc = nullptr, *ln = nullptr;
    check(sqlite3_prepare_v2(h,
                             doclist::sql("insert into %s (djbh,kdrq,wldwbh,ze,yje,sfsh,sfzf) "
                                          "values (?,'2026-03-01 00:00:00','W1',1000,0,'Y','N')",
                                          b.settled)
                                 .c_str(),
                             -1, &doc, nullptr),
          h);
    check(sqlite3_prepare_v2(h,
                             doclist::sql("insert into %s (djbh,dh,rq,ze,yje,wje,bckje,hsje) "
                                          "values ('PAY200',?,'2026-03-01 00:00:00',1000,0,1000,?,0)",
                                          b.lines)
                                 .c_str(),
                             -1, &ln, nullptr),
          h);
    // Other documents around the ones settled, so each update finds its row by the index.
    for (int d = 0; d < 100000; ++d) {
        char djbh[32];
        std::snprintf(djbh, sizeof djbh, "D%08d", d);
        sqlite3_bind_text(doc, 1, djbh, -1, SQLITE_TRANSIENT);
        check(sqlite3_step(doc), h);
        sqlite3_reset(doc);
        if (d % 500 != 0 || d / 500 >= doclist::kBigLines) continue;
        sqlite3_bind_text(ln, 1, djbh, -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(ln, 2, 12.5 + d % 7);
        check(sqlite3_step(ln), h);
        sqlite3_reset(ln);
    }
    sqlite3_finalize(doc);
    sqlite3_finalize(ln);
    exec(h, doclist::sql("insert into %s (djbh,kdrq,wldwbh,ze,sfsh,sfzf) values "
                         "('PAY200','2026-03-01 00:00:00','W1',3000,'N','N')",
                         b.header)
                .c_str());
    exec(h, "commit");
    exec(h, "analyze");
    auto* list = qobject_cast<frames::DocumentListFrame*>(
        shell::findForm(QString::fromUtf8(b.listForm))->create());
    g_rules = list->descriptor().posting;
    delete list;
}

inline void apply(frames::DocumentCommand command) {
    g_db->conn.beginTrans();
    frames::applyDocumentCommand(g_rules, command, QStringLiteral("PAY200"), QString());
    g_db->conn.commitTrans();
}

// Approval and unapproval in turn, so the open amounts stay as they were.
inline void BM_Settle200Lines(benchmark::State& state) {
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
    // Raw: the lines read, one update prepared once and run per line, the header; one transaction.
    sqlite3* h = g_db->conn.handle();
    QElapsedTimer t;
    t.start();
    exec(h, "begin");
    sqlite3_stmt *lines = nullptr, *upd = nullptr, *hdr = nullptr;
    sqlite3_prepare_v2(
        h, doclist::sql("select dh,bckje from %s where djbh='PAY200' order by id", g_bench->lines).c_str(), -1,
        &lines, nullptr);
    sqlite3_prepare_v2(h,
                       doclist::sql("update %s set yje=coalesce(yje,0)+? where djbh=?", g_bench->settled).c_str(),
                       -1, &upd, nullptr);
    sqlite3_prepare_v2(h, doclist::sql("update %s set sfsh='Y' where djbh='PAY200'", g_bench->header).c_str(), -1,
                       &hdr, nullptr);
    while (sqlite3_step(lines) == SQLITE_ROW) {
        sqlite3_bind_double(upd, 1, sqlite3_column_double(lines, 1));
        sqlite3_bind_text(upd, 2, reinterpret_cast<const char*>(sqlite3_column_text(lines, 0)), -1,
                          SQLITE_TRANSIENT);
        sqlite3_step(upd);
        sqlite3_reset(upd);
    }
    sqlite3_step(hdr);
    for (sqlite3_stmt* s : {lines, upd, hdr})
        sqlite3_finalize(s);
    exec(h, "commit");
    const double rawMs = t.nsecsElapsed() / 1e6;
    apply(frames::DocumentCommand::ReverseAudit);
    state.counters["lines"] = doclist::kBigLines;
    state.counters["x_raw"] = ms / state.iterations() / rawMs;
}

} // namespace settlement

inline int runSettlementBench(int argc, char** argv, const SettlementBench& bench) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    settlement::g_bench = &bench;
    settlement::setUp();
    benchmark::RegisterBenchmark(bench.name, settlement::BM_Settle200Lines)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    settlement::g_db.reset();
    return 0;
}

} // namespace benchsupport
