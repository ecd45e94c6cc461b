// Opening a 100,000-row, 10-column result, sorting it by two columns, and appending
// 10,000 rows in one transaction: through Query, and through the SQLite C API doing
// the same work. Also the display text of 100,000 amounts under "0.00", as the grid asks
// on every paint, against Qt's own fixed-point text. The summary prints the ratios.
#include "platform/db/allocator.h"
#include "platform/db/connection.h"
#include "platform/db/format.h"
#include "platform/db/field.h"
#include "platform/db/memtable.h"
#include "platform/db/query.h"
#include "shell/schema/program_schema.h"

#include "support/time_collector.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The number formula in setUp relies on this size: i * 7919 stays within int up to i = 271181, and
// 7919 shares no factor with 100,000, so the products give every document number exactly once.
constexpr int kRows = 100000;
constexpr int kAppends = 10000;

// Made in setUp and deleted at the end of main, after the connection whose database file lies in
// it.
QTemporaryDir* g_dir = nullptr;
// The document numbers of the appends, made once so that neither side times its formatting.
std::vector<QString> g_numbers;
// The same numbers as UTF-8 bytes, index for index, ready to bind through the C API without a
// conversion in the timed loop.
std::vector<std::string> g_rawNumbers;
db::Connection* g_conn = nullptr;

// SQLITE_ROW and SQLITE_DONE are what a step returns when it works, so they pass along with
// SQLITE_OK. Anything else prints the handle's last message and ends the run, because a time taken
// over failed statements would mean nothing.
void check(int rc, sqlite3* h) {
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(h));
        std::exit(1);
    }
}

// Creates two tables of the same shape: bench_t, filled once and then only read, and bench_a, left
// empty for the append benchmarks, which empty it again after each run. The rows go in through the
// C API on the connection's own handle, so they belong to the transaction begun by g_conn, and one
// commit covers them all.
void setUp() {
    g_dir = new QTemporaryDir;
    g_conn = new db::Connection;
    g_conn->open(g_dir->filePath("bench.pdb"));
    // The Query objects in the benchmarks are never handed a connection, so this must come before
    // any of them opens.
    db::Connection::setDefaultConnection(g_conn);
    for (const char* name : {"bench_t", "bench_a"})
        g_conn->exec(
            QStringLiteral("create table %1 (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                           "djbh TEXT(100) COLLATE NOCASE, spbh TEXT(100) COLLATE NOCASE, "
                           "spmc TEXT(100) COLLATE NOCASE, spgg TEXT(100) COLLATE NOCASE, sl REAL, dj REAL, "
                           "je REAL, ckbh TEXT(100) COLLATE NOCASE, kdrq DATETEXT)")
                .arg(QLatin1String(name)));
    sqlite3* h = g_conn->handle();
    g_conn->beginTrans();
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(h,
                             "insert into bench_t (djbh, spbh, spmc, spgg, sl, dj, je, ckbh, kdrq) "
                             "values (?,?,?,?,?,?,?,?,?)",
                             -1, &st, nullptr),
          h);
    // Row i = 1, for example, gets CJ00007919, SP000031, 商品名称1, CK0001 and 2026-02-02 10:01:00,
    // with sl 1, dj 3.5 and je 3.5.
    for (int i = 0; i < kRows; ++i) {
        char djbh[32], spbh[32], spmc[64], ckbh[16], kdrq[32];
        std::snprintf(djbh, sizeof djbh, "CJ%08d", (i * 7919) % kRows);
        // 5,000 codes over 100,000 rows put 20 rows under each code, so the sort benchmarks must
        // go on to their second key.
        std::snprintf(spbh, sizeof spbh, "SP%06d", (i * 31) % 5000);
        std::snprintf(spmc, sizeof spmc, "商品名称%d", i % 5000);
        std::snprintf(ckbh, sizeof ckbh, "CK%04d", i % 7);
        std::snprintf(kdrq, sizeof kdrq, "2026-%02d-%02d 10:%02d:00", 1 + i % 12, 1 + i % 28, i % 60);
        // SQLITE_TRANSIENT makes SQLite copy the text, since these buffers live for one pass of
        // the loop only. The literal bound as column 4 outlives the statement, so SQLITE_STATIC
        // spares its copy.
        sqlite3_bind_text(st, 1, djbh, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, spbh, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, spmc, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 4, "M6x20", -1, SQLITE_STATIC);
        sqlite3_bind_double(st, 5, i % 100);
        sqlite3_bind_double(st, 6, 2.5 + i % 13);
        sqlite3_bind_double(st, 7, (i % 100) * (2.5 + i % 13));
        sqlite3_bind_text(st, 8, ckbh, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 9, kdrq, -1, SQLITE_TRANSIENT);
        check(sqlite3_step(st), h);
        // A statement that has been stepped takes no new bindings until it is reset.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    g_conn->commitTrans();
    // Zero-padded to eight digits: XC00000000 to XC00009999.
    for (int i = 0; i < kAppends; ++i) {
        g_numbers.push_back(QStringLiteral("XC%1").arg(i, 8, 10, QLatin1Char('0')));
        g_rawNumbers.push_back(g_numbers.back().toStdString());
    }
}

// The tightest raw form of a result in memory: per column a kind and an 8-byte slot per row
// (integer, double bits, or the text's place) and the column's texts end to end, as SQLite
// gives them.
struct RawColumn {
    std::vector<unsigned char> kind; // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT or SQLITE_NULL
    std::vector<sqlite3_int64> slot;
    std::string chars;
    // A text slot holds the offset into chars in its upper 40 bits and the length in its lower 24:
    // offset 10 with length 8 is stored as 167772168 and splits back into 10 and 8. The length
    // must therefore stay below 16,777,216 bytes. The view points into chars and holds only until
    // chars changes. Call it for rows of kind SQLITE_TEXT only.
    std::string_view text(size_t row) const {
        const auto s = std::uint64_t(slot[row]);
        return {chars.data() + (s >> 24), size_t(s & 0xFFFFFF)};
    }
    // Gives back the bits that rawOpen copied in, so it is meaningful for SQLITE_FLOAT rows only;
    // an integer's slot holds the integer itself, not a double.
    double real(size_t row) const {
        double x;
        std::memcpy(&x, &slot[row], sizeof x);
        return x;
    }
};
using RawRows = std::vector<RawColumn>;

// Runs the statement to its end and copies every cell into column storage. kind and slot grow
// together, one entry per row in each column, so a row number indexes both.
RawRows rawOpen(const char* sql) {
    sqlite3* h = g_conn->handle();
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(h, sql, -1, &st, nullptr), h);
    const int n = sqlite3_column_count(st);
    RawRows cols(static_cast<size_t>(n));
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < n; ++c) {
            RawColumn& col = cols[size_t(c)];
            // One call into the connection per cell, the value then read in place.
            sqlite3_value* v = sqlite3_column_value(st, c);
            const int type = sqlite3_value_type(v);
            sqlite3_int64 slot = 0;
            switch (type) {
            case SQLITE_INTEGER:
                slot = sqlite3_value_int64(v);
                break;
            case SQLITE_FLOAT: {
                const double x = sqlite3_value_double(v);
                std::memcpy(&slot, &x, sizeof x);
                break;
            }
            case SQLITE_TEXT: {
                // The text is asked for before its byte count: sqlite3_value_text may convert the
                // value to UTF-8, and the count then belongs to the converted form.
                const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
                const int bytes = sqlite3_value_bytes(v);
                // Taken before the append, while the size of chars is still the place where this
                // text will begin.
                slot = sqlite3_int64((std::uint64_t(col.chars.size()) << 24) | std::uint64_t(bytes));
                col.chars.append(text, size_t(bytes));
                break;
            }
            // NULL keeps a slot of 0, and kind is what tells it from an integer 0.
            default:
                break;
            }
            col.kind.push_back(static_cast<unsigned char>(type));
            col.slot.push_back(slot);
        }
    }
    sqlite3_finalize(st);
    return cols;
}

// The query is made inside the loop, so its construction and the release of its rows are timed
// too, as they are for the RawRows in BM_Open_Raw.
void BM_Open_Query(benchmark::State& state) {
    for (auto _ : state) {
        db::Query q;
        q.sql().add("select * from bench_t");
        q.open();
        benchmark::DoNotOptimize(q.recordCount());
    }
}
BENCHMARK(BM_Open_Query)->Unit(benchmark::kMillisecond);

void BM_Open_Raw(benchmark::State& state) {
    for (auto _ : state) {
        RawRows rows = rawOpen("select * from bench_t");
        benchmark::DoNotOptimize(rows[0].slot.size());
    }
}
BENCHMARK(BM_Open_Raw)->Unit(benchmark::kMillisecond);

// Opening an existing, up-to-date database file of the program, against SQLite doing what
// such an open needs: open the file, read its catalogue and schema mark, set the pragmas.
void BM_Connect(benchmark::State& state) {
    const QString path = g_dir->filePath("connect.pdb");
    {
        // Brings the file up to the program's schema before timing starts. The inner scope ends
        // this connection, so the timed opens meet a finished file that nothing else here holds.
        db::Connection first;
        first.setSchema(shell::programSchema());
        first.open(path);
    }
    db::Connection c;
    c.setSchema(shell::programSchema());
    c.setCheckOnOpen(false);
    for (auto _ : state) {
        c.open(path);
        c.close();
    }
}
BENCHMARK(BM_Connect)->Unit(benchmark::kMillisecond);

void BM_Connect_Raw(benchmark::State& state) {
    // sqlite3_open_v2 takes its path as UTF-8.
    const QByteArray path = g_dir->filePath("connect.pdb").toUtf8();
    {
        // Repeats the preparation of BM_Connect, so that this benchmark also works when a filter
        // runs it alone.
        db::Connection first;
        first.setSchema(shell::programSchema());
        first.open(QString::fromUtf8(path));
    }
    const auto scalar = [](sqlite3* h, const char* sql) {
        sqlite3_stmt* st = nullptr;
        check(sqlite3_prepare_v2(h, sql, -1, &st, nullptr), h);
        check(sqlite3_step(st), h);
        const int v = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        return v;
    };
    for (auto _ : state) {
        sqlite3* h = nullptr;
        // Without the create flag a missing file is an error here rather than a new, empty
        // database. SQLite puts off reading the file until a statement needs it, so the counts
        // that follow are what bring in the header and the schema.
        check(sqlite3_open_v2(path.constData(), &h, SQLITE_OPEN_READWRITE, nullptr), h);
        int n = scalar(h, "select count(*) from sqlite_master");
        n += scalar(h, "select count(*) from sqlite_master where type='table' and name='sp_xtbb'");
        n += scalar(h, "pragma user_version");
        check(sqlite3_exec(h, "pragma journal_mode=DELETE; pragma synchronous=FULL", nullptr, nullptr, nullptr),
              h);
        // The three results are summed into n so that each of them is used.
        benchmark::DoNotOptimize(n);
        sqlite3_close(h);
    }
}
BENCHMARK(BM_Connect_Raw)->Unit(benchmark::kMillisecond);

// The rows are loaded once, outside the loop, and only the setSort call with the two keys is
// timed. Setting the empty sort while the clock is paused makes each timed call start from the
// same state instead of asking for an order already in place.
void BM_Sort_Query(benchmark::State& state) {
    db::Query q;
    q.sql().add("select * from bench_t");
    q.open();
    for (auto _ : state) {
        q.setSort("spbh, je DESC");
        state.PauseTiming();
        q.setSort("");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Sort_Query)->Unit(benchmark::kMillisecond);

// The same two-column order over rows already in memory, with the C++ library: each row's
// keys made once (the text without ASCII case, the amount), then a stable sort of the rows.
void BM_Sort_Raw(benchmark::State& state) {
    const RawRows rows = rawOpen("select * from bench_t");
    const size_t n = rows[0].slot.size();
    for (auto _ : state) {
        std::vector<std::string> text(n);
        std::vector<double> amount(n);
        for (size_t r = 0; r < n; ++r) {
            // Columns count from 0 in table order, with id first: 2 is spbh and 7 is je. A change
            // to the table definition in setUp must be carried over here.
            text[r] = std::string(rows[2].text(r));
            // Folds A to Z only, as the column's NOCASE collation does. The bytes of multi-byte
            // UTF-8 characters lie outside that range and stay as they are.
            for (char& ch : text[r])
                if (ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');
            amount[r] = rows[7].real(r);
        }
        // Row numbers are sorted, not rows; the comparison looks their keys up in text and amount.
        std::vector<int> order(n);
        std::iota(order.begin(), order.end(), 0);
        // Code ascending, then amount descending. Equal pairs do occur: rows 1 and 65001 both hold
        // SP000031 with 3.5, and the stable sort keeps row 1 ahead.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const int c = text[size_t(a)].compare(text[size_t(b)]);
            if (c != 0) return c < 0;
            return amount[size_t(a)] > amount[size_t(b)];
        });
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(BM_Sort_Raw)->Unit(benchmark::kMillisecond);

// One appended line, as a document editor fills it.
void fillLine(db::DataSet& q, int i, const QDateTime& when) {
    q.fieldByName("djbh").setAsString(g_numbers[size_t(i)]);
    q.fieldByName("spbh").setAsString(QStringLiteral("SP000001"));
    q.fieldByName("spmc").setAsString(QStringLiteral("商品名称"));
    q.fieldByName("sl").setAsFloat(i % 10);
    q.fieldByName("dj").setAsFloat(2.5);
    q.fieldByName("je").setAsFloat((i % 10) * 2.5);
    q.fieldByName("ckbh").setAsString(QStringLiteral("CK0001"));
    q.fieldByName("kdrq").setAsDateTime(when);
}

void BM_Append_Query(benchmark::State& state) {
    for (auto _ : state) {
        db::Query q;
        // A condition that is never true yields the columns without any rows, so the appends start
        // from an empty result.
        q.sql().add("select * from bench_a where 1=2");
        q.open();
        const QDateTime when(QDate(2026, 1, 1), QTime(10, 0));
        // One transaction around all 10,000 posts; otherwise each insert would commit by itself,
        // and the commits would outweigh the work being measured.
        g_conn->beginTrans();
        for (int i = 0; i < kAppends; ++i) {
            q.append();
            fillLine(q, i, when);
            q.post();
        }
        g_conn->commitTrans();
        // Emptying the table is not part of an append, so it runs off the clock and the next pass
        // again starts with no rows.
        state.PauseTiming();
        g_conn->exec("delete from bench_a");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Append_Query)->Unit(benchmark::kMillisecond);

// The same appends into a dataset that writes nowhere: the cost of the dataset itself.
void BM_Append_MemoryOnly(benchmark::State& state) {
    for (auto _ : state) {
        db::Query src;
        src.sql().add("select * from bench_a where 1=2");
        src.open();
        // Loaded from the empty result, the table has the same fields as the query in
        // BM_Append_Query. It dies with the pass, so there is nothing to delete afterwards.
        db::MemTable q;
        q.loadFrom(src);
        const QDateTime when(QDate(2026, 1, 1), QTime(10, 0));
        for (int i = 0; i < kAppends; ++i) {
            q.append();
            fillLine(q, i, when);
            q.post();
        }
        benchmark::DoNotOptimize(q.recordCount());
    }
}
BENCHMARK(BM_Append_MemoryOnly)->Unit(benchmark::kMillisecond);

// Prepares and finalizes its statement in every pass, as the query side opens its query anew in
// every pass.
void BM_Append_Raw(benchmark::State& state) {
    sqlite3* h = g_conn->handle();
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        // Takes the write lock at once instead of at the first insert.
        check(sqlite3_exec(h, "begin immediate", nullptr, nullptr, nullptr), h);
        check(sqlite3_prepare_v2(h,
                                 "insert into bench_a (djbh, spbh, spmc, sl, dj, je, ckbh, kdrq) "
                                 "values (?,?,?,?,?,?,?,?)",
                                 -1, &st, nullptr),
              h);
        for (int i = 0; i < kAppends; ++i) {
            const std::string& djbh = g_rawNumbers[size_t(i)];
            // The known length is passed, which saves SQLite a search for the terminator.
            sqlite3_bind_text(st, 1, djbh.c_str(), int(djbh.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, "SP000001", -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 3, "商品名称", -1, SQLITE_STATIC);
            sqlite3_bind_double(st, 4, i % 10);
            sqlite3_bind_double(st, 5, 2.5);
            sqlite3_bind_double(st, 6, (i % 10) * 2.5);
            sqlite3_bind_text(st, 7, "CK0001", -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 8, "2026-01-01 10:00:00", -1, SQLITE_STATIC);
            check(sqlite3_step(st), h);
            sqlite3_reset(st);
            // Reads the new row's id after every insert, inside the timed loop.
            benchmark::DoNotOptimize(sqlite3_last_insert_rowid(h));
        }
        sqlite3_finalize(st);
        check(sqlite3_exec(h, "commit", nullptr, nullptr, nullptr), h);
        state.PauseTiming();
        g_conn->exec("delete from bench_a");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Append_Raw)->Unit(benchmark::kMillisecond);

// Dividing by 7.0 leaves most values with a long fraction, so rounding to two places has real work
// to do: i = 1 gives 1.25 + 0.142857..., shown as 1.39. Both display benchmarks use this same
// list.
std::vector<QVariant> amounts() {
    std::vector<QVariant> v;
    v.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
        v.emplace_back((i % 1013) * 1.25 + i / 7.0);
    return v;
}

void BM_DisplayText_Mask(benchmark::State& state) {
    const std::vector<QVariant> values = amounts();
    // Parsed once, as a grid column or a report memo keeps it.
    const db::DisplayMask mask = db::parseMask(QStringLiteral("0.00"));
    for (auto _ : state)
        for (const QVariant& v : values)
            benchmark::DoNotOptimize(db::displayText(v, db::FieldType::Float, mask));
}
BENCHMARK(BM_DisplayText_Mask)->Unit(benchmark::kMillisecond);

// Qt's text rounds the binary value, not its decimal digits, and knows no mask: a floor.
void BM_DisplayText_Raw(benchmark::State& state) {
    const std::vector<QVariant> values = amounts();
    for (auto _ : state)
        for (const QVariant& v : values)
            benchmark::DoNotOptimize(QString::number(v.toDouble(), 'f', 2));
}
BENCHMARK(BM_DisplayText_Raw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // As the program does at start (see settleAllocator): about 530 fresh pages per 10,000
    // appended rows otherwise.
    db::settleAllocator();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Must come before the benchmarks run, as they use the connection, the directory and the
    // prepared numbers.
    setUp();
    benchsupport::TimeCollector rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    // Prints nothing unless both sides have run, as when a filter picks one benchmark. The check
    // also matters because [] on a map would add a zero for the missing name and the division
    // would use it.
    auto ratio = [&](const char* what, const char* ours, const char* raw, const char* goal) {
        if (!rep.t.count(ours) || !rep.t.count(raw)) return;
        std::printf("%-8s data layer %8.3f ms  raw %8.3f ms  ratio %.2f  fastest %.2f  (%s)\n", what, rep.t[ours],
                    rep.t[raw], rep.t[ours] / rep.t[raw], rep.fastest[ours] / rep.fastest[raw], goal);
    };
    std::printf("\n");
    ratio("open", "BM_Open_Query", "BM_Open_Raw", "goal: within 2x");
    ratio("sort", "BM_Sort_Query", "BM_Sort_Raw", "goal: under 100 ms");
    ratio("connect", "BM_Connect", "BM_Connect_Raw", "an up-to-date file: no schema work");
    ratio("append", "BM_Append_Query", "BM_Append_Raw", "goal: within 1.3x");
    ratio("format", "BM_DisplayText_Mask", "BM_DisplayText_Raw",
          "goal: within 1.3x, mask and decimal rounding over a fixed text");
    benchmark::Shutdown();
    // The connection goes first, since its database file is in the directory that is removed next.
    delete g_conn;
    delete g_dir;
    return 0;
}
