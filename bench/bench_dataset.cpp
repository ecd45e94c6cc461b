// A dataset's daily paths against the tightest code doing the same work: opening a
// 100,000 x 12 result (texts, numbers, dates) into a vector of structs with the values
// converted, and into structs of Qt's value types; freeing it; the memory one row holds;
// sorting with the keys computed once; saving a header and 200 lines with prepared
// statements. The summary prints each ratio; run it in UTC and with TZ=Asia/Shanghai.
#include "platform/db/allocator.h"
#include "platform/db/connection.h"
#include "platform/db/memtable.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"
#include "support/time_collector.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Compares the program's dataset with hand-written SQLite code on opening, requerying, freeing,
// sorting, saving and memory per row. setUp makes a database in a temporary directory and sets its
// connection as the default, which the queries here rely on as they name none; the raw side works
// through the handle of that same connection. The benchmarks are matched in pairs by name in main,
// so renaming one drops its line from the summary. Memory is measured last, outside the library,
// from the size of the heap before and after a load.
constexpr int kRows = 100000;
constexpr int kMemoryRows = 1000000;
constexpr int kLines = 200;

QTemporaryDir* g_dir = nullptr;
db::Connection* g_conn = nullptr;

// Takes the results of prepare, exec and step alike, which is why a row and the end of the rows
// pass too. Anything else ends the program, so no time is reported for work that failed.
void check(int rc, sqlite3* h) {
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(h));
        std::exit(1);
    }
}

void fill(const char* table, int rows) {
    sqlite3* h = g_conn->handle();
    // The table's name is put into the text, since SQL can bind values but not names.
    g_conn->exec(QStringLiteral("create table %1 (id INTEGER PRIMARY KEY AUTOINCREMENT, djbh TEXT(20), "
                                "kdrq DATETIME, spbh TEXT(20), spmc TEXT(60), spgg TEXT(30), dw TEXT(10), "
                                "sl REAL, dj REAL, je REAL, ckbh TEXT(10), yxrq DATETIME)")
                     .arg(QLatin1String(table)));
    // One transaction for the whole fill; otherwise SQLite would commit each row by itself.
    g_conn->beginTrans();
    sqlite3_stmt* st = nullptr;
    const std::string sql = std::string("insert into ") + table +
                            " (djbh, kdrq, spbh, spmc, spgg, dw, sl, dj, je, ckbh, yxrq) values (?,?,?,?,?,?,?,?,?,?,?)";
    check(sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr), h);
    static const char* names[] = {"不锈钢螺丝", "Steel bolt", "六角螺母", "平垫圈", "Spring washer", "膨胀螺栓"};
    for (int i = 0; i < rows; ++i) {
        char djbh[32], kdrq[32], spbh[32], spmc[64], ckbh[16], yxrq[32];
        std::snprintf(djbh, sizeof djbh, "XS%08d", (i * 7919) % rows);
        // The day stops at 28, so the date exists in every month, and the years run from 2010 to
        // 2026. Row 100 gets 2025-05-17 08:40:00.
        std::snprintf(kdrq, sizeof kdrq, "20%02d-%02d-%02d %02d:%02d:00", 10 + i % 17, 1 + i % 12, 1 + i % 28,
                      8 + i % 10, i % 60);
        std::snprintf(spbh, sizeof spbh, "SP%06d", (i * 31) % 5000);
        // The number makes the names repeat across products and mixes Chinese with Latin ones, so
        // a sort meets both scripts and equal keys. Row 1 is "Steel bolt17".
        std::snprintf(spmc, sizeof spmc, "%s%d", names[(i * 13) % 6], (i * 17) % 5000);
        std::snprintf(ckbh, sizeof ckbh, "CK%02d", i % 7);
        std::snprintf(yxrq, sizeof yxrq, "20%02d-%02d-%02d", 27 + i % 5, 1 + i % 12, 1 + i % 28);
        // The buffers are rewritten for each row, so SQLite copies them; the two literals below
        // live as long as the program and are bound without a copy.
        sqlite3_bind_text(st, 1, djbh, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, kdrq, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, spbh, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 4, spmc, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 5, "M6x20", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 6, "个", -1, SQLITE_STATIC);
        sqlite3_bind_double(st, 7, i % 100);
        sqlite3_bind_double(st, 8, 2.5 + i % 13);
        // Quantity times price as bound just above: row 20 has 20 and 2.5 + 7 = 9.5, which makes
        // 190.
        sqlite3_bind_double(st, 9, (i % 100) * (2.5 + i % 13));
        sqlite3_bind_text(st, 10, ckbh, -1, SQLITE_TRANSIENT);
        // Rows 0, 9, 18 and so on have no yxrq, so each reader has to deal with a null date.
        if (i % 9 == 0)
            sqlite3_bind_null(st, 11);
        else
            sqlite3_bind_text(st, 11, yxrq, -1, SQLITE_TRANSIENT);
        check(sqlite3_step(st), h);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    g_conn->commitTrans();
}

void setUp() {
    // The directory comes first, as the database file is opened inside it.
    g_dir = new QTemporaryDir;
    g_conn = new db::Connection;
    g_conn->open(g_dir->filePath("bench.pdb"));
    db::Connection::setDefaultConnection(g_conn);
    fill("bench_rows", kRows);
    fill("bench_big", kMemoryRows);
    // These two tables stay empty here; the save benchmarks fill them and clear them again in each
    // pass.
    g_conn->exec("create table bench_head (id INTEGER PRIMARY KEY AUTOINCREMENT, djbh TEXT(20), kdrq DATETIME, "
                 "khbh TEXT(20), je REAL)");
    g_conn->exec("create table bench_lines (id INTEGER PRIMARY KEY AUTOINCREMENT, djbh TEXT(20), xh INTEGER, "
                 "spbh TEXT(20), spmc TEXT(60), sl REAL, dj REAL, je REAL, ckbh TEXT(10))");
}

// ---- the raw side ----------------------------------------------------------------

// Days since 1970-01-01 of a civil date.
qint64 daysFromCivil(int y, int m, int d) {
    // January and February count as the end of the year before, which puts a leap day last in its
    // year, where it shifts no other month.
    y -= m <= 2;
    // 400 years always have 146,097 days. Taking 399 off a negative year makes the division round
    // down and not towards zero.
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = int(y - era * 400);
    // Days since 1 March: the fraction gives 0 for March, 31 for April and 61 for May without a
    // table of month lengths.
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719,468 is the number of days from 1 March of year 0 to 1970-01-01. That date itself gives
    // era 4, doe 135,080 and 584,388 + 135,080 - 719,468 = 0.
    return era * 146097 + doe - 719468;
}

// Expects n ASCII digits and does not test them: "08" with n = 2 gives 8.
int num(const char* p, int n) {
    int v = 0;
    for (int i = 0; i < n; ++i)
        v = v * 10 + (p[i] - '0');
    return v;
}

// "yyyy-MM-dd[ HH:mm:ss]" as ms since 1970; the local offset the dataset applies is left out.
qint64 dateMs(const char* p, int n) {
    // The positions are fixed, so the text needs at least its ten date characters. The product is
    // 64 bits wide because the day count is.
    qint64 ms = daysFromCivil(num(p, 4), num(p + 5, 2), num(p + 8, 2)) * 86400000;
    // A text without a full time counts as midnight. For 08:40:00 this adds 31,200,000; the
    // largest time, 86,399,000, still fits an int.
    if (n >= 19) ms += (num(p + 11, 2) * 3600 + num(p + 14, 2) * 60 + num(p + 17, 2)) * 1000;
    return ms;
}

struct Row {
    qint64 id;
    std::string djbh;
    qint64 kdrq;
    std::string spbh, spmc, spgg, dw;
    double sl, dj, je;
    std::string ckbh;
    qint64 yxrq;
    // Needed because 0 in yxrq is also a real date, 1970-01-01. kdrq has no such flag, as fill
    // gives it a value in every row.
    bool yxrqNull;
};

// Has no flag for a missing yxrq: a default QDateTime is null by itself.
struct QtRow {
    qint64 id;
    QString djbh;
    QDateTime kdrq;
    QString spbh, spmc, spgg, dw;
    double sl, dj, je;
    QString ckbh;
    QDateTime yxrq;
};

// Calls f once for each row with the statement standing on it. f has to take its values out there
// and then, as SQLite's text pointers do not outlast the next step.
template <typename F>
void eachRow(const char* sql, F f) {
    sqlite3* h = g_conn->handle();
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(h, sql, -1, &st, nullptr), h);
    while (sqlite3_step(st) == SQLITE_ROW)
        f(st);
    sqlite3_finalize(st);
}

// At its tightest: one call into the connection per cell, the value read in place (as the
// dataset reads it).
std::string text(sqlite3_stmt* st, int c) {
    // Meant for columns that hold text in every row; there is no branch for null here or in date.
    sqlite3_value* v = sqlite3_column_value(st, c);
    return std::string(reinterpret_cast<const char*>(sqlite3_value_text(v)), size_t(sqlite3_value_bytes(v)));
}

qint64 date(sqlite3_stmt* st, int c) {
    sqlite3_value* v = sqlite3_column_value(st, c);
    return dateMs(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

qint64 int64(sqlite3_stmt* st, int c) { return sqlite3_value_int64(sqlite3_column_value(st, c)); }
double real(sqlite3_stmt* st, int c) { return sqlite3_value_double(sqlite3_column_value(st, c)); }

std::vector<Row> rawOpen(const char* sql) {
    std::vector<Row> rows;
    eachRow(sql, [&](sqlite3_stmt* st) {
        // Tested before date is called, which would otherwise read digits through a null pointer.
        const bool noDate = sqlite3_column_type(st, 11) == SQLITE_NULL;
        rows.push_back(Row{int64(st, 0), text(st, 1), date(st, 2), text(st, 3), text(st, 4), text(st, 5), text(st, 6),
                           real(st, 7), real(st, 8), real(st, 9), text(st, 10), noDate ? 0 : date(st, 11), noDate});
    });
    return rows;
}

QString qtext(sqlite3_stmt* st, int c) {
    sqlite3_value* v = sqlite3_column_value(st, c);
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

QDateTime qdate(sqlite3_stmt* st, int c) {
    if (sqlite3_column_type(st, c) == SQLITE_NULL) return {};
    // Read as UTC, so like dateMs it applies no local offset.
    return QDateTime::fromMSecsSinceEpoch(date(st, c), Qt::UTC);
}

std::vector<QtRow> rawOpenQt(const char* sql) {
    std::vector<QtRow> rows;
    eachRow(sql, [&](sqlite3_stmt* st) {
        rows.push_back(QtRow{int64(st, 0), qtext(st, 1), qdate(st, 2), qtext(st, 3), qtext(st, 4), qtext(st, 5),
                             qtext(st, 6), real(st, 7), real(st, 8), real(st, 9), qtext(st, 10), qdate(st, 11)});
    });
    return rows;
}

// ---- open and free -------------------------------------------------------------------

void BM_Open_DataSet(benchmark::State& state) {
    for (auto _ : state) {
        auto q = std::make_unique<db::Query>();
        q->sql().add("select * from bench_rows");
        q->open();
        benchmark::DoNotOptimize(q->recordCount());
        // Freeing has benchmarks of its own, so it is kept out of the open time. The query is held
        // by pointer so that it can be destroyed at exactly this point.
        state.PauseTiming();
        q.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Open_DataSet)->Unit(benchmark::kMillisecond);

void BM_Open_Structs(benchmark::State& state) {
    for (auto _ : state) {
        auto rows = std::make_unique<std::vector<Row>>(rawOpen("select * from bench_rows"));
        benchmark::DoNotOptimize(rows->size());
        // The same division as for the dataset: the rows are released with the clock stopped.
        state.PauseTiming();
        rows.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Open_Structs)->Unit(benchmark::kMillisecond);

void BM_Open_QtStructs(benchmark::State& state) {
    for (auto _ : state) {
        auto rows = std::make_unique<std::vector<QtRow>>(rawOpenQt("select * from bench_rows"));
        benchmark::DoNotOptimize(rows->size());
        state.PauseTiming();
        rows.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Open_QtStructs)->Unit(benchmark::kMillisecond);

// A requery opens the same statement again over the buffers it has.
void BM_Requery_DataSet(benchmark::State& state) {
    // One query serves all passes, and its first open is not timed. The summary sets the requery
    // against BM_Open_Structs, which builds a new vector each time.
    db::Query q;
    q.sql().add("select * from bench_rows");
    q.open();
    for (auto _ : state) {
        q.requery();
        benchmark::DoNotOptimize(q.recordCount());
    }
}
BENCHMARK(BM_Requery_DataSet)->Unit(benchmark::kMillisecond);

void BM_Free_DataSet(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto q = std::make_unique<db::Query>();
        q->sql().add("select * from bench_rows");
        q->open();
        state.ResumeTiming();
        q.reset();
    }
}
// Fixed, because the library chooses its passes by the timed part alone. A free is short beside
// the untimed open before it, so the library could ask for a great many opens.
BENCHMARK(BM_Free_DataSet)->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_Free_Structs(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto rows = std::make_unique<std::vector<Row>>(rawOpen("select * from bench_rows"));
        state.ResumeTiming();
        rows.reset();
    }
}
BENCHMARK(BM_Free_Structs)->Unit(benchmark::kMillisecond)->Iterations(8);

// ---- sort ------------------------------------------------------------------------------

void sortDataSet(benchmark::State& state, const char* order) {
    db::Query q;
    q.sql().add("select * from bench_rows");
    q.open();
    for (auto _ : state) {
        q.setSort(QString::fromLatin1(order));
        state.PauseTiming();
        // The sort is cleared with the clock stopped, so that each pass has an order to make and
        // not one already set.
        q.setSort(QString());
        state.ResumeTiming();
    }
}

void BM_Sort_Name_DataSet(benchmark::State& state) { sortDataSet(state, "spmc"); }
BENCHMARK(BM_Sort_Name_DataSet)->Unit(benchmark::kMillisecond);

void BM_Sort_StoreAmount_DataSet(benchmark::State& state) { sortDataSet(state, "ckbh, je DESC"); }
BENCHMARK(BM_Sort_StoreAmount_DataSet)->Unit(benchmark::kMillisecond);

// Folded keys of one text column in one buffer, made once per sort, kept in UTF-8 (its
// byte order is the characters' order): ASCII folded by hand, ideographs, kana and
// full-width forms taken as they are, other texts folded by the full rules.
struct TextKeys {
    std::vector<char> chars;
    // Key i is the len[i] bytes of chars from at[i]. Being 32 bits wide, these limit the buffer to
    // 4 GiB.
    std::vector<quint32> at, len;
    // True if every character is ASCII or lies in the ranges below, so that lowering A to Z is all
    // the folding the text needs. An empty text passes.
    static bool foldsByHand(const std::string& s) {
        for (size_t i = 0; i < s.size();) {
            const unsigned char b = static_cast<unsigned char>(s[i]);
            if (b < 0x80) {
                ++i;
                continue;
            }
            // Only the lead byte of a three-byte character goes on. Two-byte and four-byte
            // characters, and one cut off at the end, send the whole text to the full rules.
            if ((b & 0xF0) != 0xE0 || i + 2 >= s.size()) return false;
            // Joins 4, 6 and 6 bits into the code point: E4 B8 8D becomes 0x4E0D, the first
            // character of the Chinese bolt name.
            const unsigned u = (b & 0x0Fu) << 12 | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6 |
                               (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
            // FF21 to FF3A are the full-width capitals A to Z. They have small forms, so they are
            // left to the full rules.
            if (!((u >= 0x3000 && u < 0xA640) || (u >= 0xFF00 && u <= 0xFFEF && !(u >= 0xFF21 && u <= 0xFF3A))))
                return false;
            i += 3;
        }
        return true;
    }
    explicit TextKeys(const std::vector<Row>& rows, std::string Row::*field) {
        at.reserve(rows.size());
        len.reserve(rows.size());
        for (const Row& r : rows) {
            const std::string& s = r.*field;
            // Noted before the characters go in, so the length below can be taken as the growth of
            // the buffer. Texts "AB" and "c" give starts 0 and 2, lengths 2 and 1.
            at.push_back(quint32(chars.size()));
            if (foldsByHand(s)) {
                for (const char ch : s)
                    chars.push_back(ch >= 'A' && ch <= 'Z' ? char(ch + ('a' - 'A')) : ch);
            } else {
                // Full folding can change the number of bytes, one more reason why the length
                // comes from the buffer and not from s.
                const QByteArray folded = QString::fromUtf8(s.data(), qsizetype(s.size())).toCaseFolded().toUtf8();
                chars.insert(chars.end(), folded.begin(), folded.end());
            }
            len.push_back(quint32(chars.size() - at.back()));
        }
    }
    // The view points into chars, which grows only in the constructor, so it holds for as long as
    // the keys object does.
    std::string_view operator[](int i) const { return {chars.data() + at[size_t(i)], len[size_t(i)]}; }
};

void BM_Sort_Name_KeysOnce(benchmark::State& state) {
    const std::vector<Row> rows = rawOpen("select * from bench_rows");
    for (auto _ : state) {
        // Made inside the timed loop, since a sort of the dataset also starts without keys; only
        // reading the rows is left out.
        const TextKeys keys(rows, &Row::spmc);
        std::vector<int> order(rows.size());
        std::iota(order.begin(), order.end(), 0);
        // Sorts row numbers and leaves the rows where they are. Being stable, it keeps rows of the
        // same name in their original order.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(BM_Sort_Name_KeysOnce)->Unit(benchmark::kMillisecond);

void BM_Sort_StoreAmount_KeysOnce(benchmark::State& state) {
    const std::vector<Row> rows = rawOpen("select * from bench_rows");
    for (auto _ : state) {
        const TextKeys keys(rows, &Row::ckbh);
        std::vector<double> je(rows.size());
        // The amounts are copied side by side, so a comparison reads a plain array and not the
        // much larger rows.
        for (size_t i = 0; i < rows.size(); ++i)
            je[i] = rows[i].je;
        std::vector<int> order(rows.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const int c = keys[a].compare(keys[b]);
            if (c != 0) return c < 0;
            // Larger amounts come first within a store. The strict comparison gives false for
            // equal amounts, as std::stable_sort requires: 190 goes before 40, and two rows of 190
            // keep their order.
            return je[size_t(a)] > je[size_t(b)];
        });
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(BM_Sort_StoreAmount_KeysOnce)->Unit(benchmark::kMillisecond);

// ---- save --------------------------------------------------------------------------------

std::unique_ptr<db::MemTable> documentLines() {
    auto t = std::make_unique<db::MemTable>();
    t->addField("id", db::FieldType::Integer);
    t->addField("djbh", db::FieldType::Text);
    t->addField("xh", db::FieldType::Integer);
    t->addField("spbh", db::FieldType::Text);
    t->addField("spmc", db::FieldType::Text);
    t->addField("sl", db::FieldType::Float);
    t->addField("dj", db::FieldType::Float);
    t->addField("je", db::FieldType::Float);
    t->addField("ckbh", db::FieldType::Text);
    t->createDataSet();
    for (int i = 0; i < kLines; ++i) {
        t->append();
        t->fieldByName("djbh").setAsString(QStringLiteral("XS00000001"));
        t->fieldByName("xh").setAsInteger(i + 1);
        t->fieldByName("spbh").setAsString(QStringLiteral("SP%1").arg(i, 6, 10, QLatin1Char('0')));
        t->fieldByName("spmc").setAsString(QStringLiteral("不锈钢螺丝%1").arg(i));
        t->fieldByName("sl").setAsFloat(i % 10 + 1);
        t->fieldByName("dj").setAsFloat(2.5);
        t->fieldByName("je").setAsFloat((i % 10 + 1) * 2.5);
        t->fieldByName("ckbh").setAsString(QStringLiteral("CK01"));
        t->post();
    }
    return t;
}

void BM_Save_MemTable(benchmark::State& state) {
    // The lines are built once, outside the timed loop; what is timed is handing them to the
    // database.
    auto lines = documentLines();
    sqlite3* h = g_conn->handle();
    for (auto _ : state) {
        // Header and lines share one transaction, so each pass pays for a single commit, as on the
        // raw side.
        g_conn->beginTrans();
        db::Statement head(h, QStringLiteral("insert into bench_head (djbh, kdrq, khbh, je) values (?,?,?,?)"));
        head.bind(1, QStringLiteral("XS00000001"));
        head.bind(2, QDateTime(QDate(2026, 1, 1), QTime(10, 0)));
        head.bind(3, QStringLiteral("KH0001"));
        head.bind(4, 1375.0);
        head.run();
        lines->applyChanges(*g_conn, QStringLiteral("bench_lines"));
        g_conn->commitTrans();
        state.PauseTiming();
        // Both tables are emptied with the clock stopped, so that no pass inserts into tables
        // grown by those before it.
        g_conn->exec("delete from bench_head");
        g_conn->exec("delete from bench_lines");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Save_MemTable)->Unit(benchmark::kMicrosecond);

void BM_Save_Raw(benchmark::State& state) {
    sqlite3* h = g_conn->handle();
    // Made before the loop, so the raw time has no formatting in it. The vectors must stay
    // unchanged during the passes, because their texts are bound without a copy.
    std::vector<std::string> spbh, spmc;
    for (int i = 0; i < kLines; ++i) {
        spbh.push_back(QStringLiteral("SP%1").arg(i, 6, 10, QLatin1Char('0')).toStdString());
        spmc.push_back(QStringLiteral("不锈钢螺丝%1").arg(i).toStdString());
    }
    for (auto _ : state) {
        // Immediate takes the write lock at once and not at the first insert.
        check(sqlite3_exec(h, "begin immediate", nullptr, nullptr, nullptr), h);
        sqlite3_stmt* head = nullptr;
        check(sqlite3_prepare_v2(h, "insert into bench_head (djbh, kdrq, khbh, je) values (?,?,?,?)", -1, &head,
                                 nullptr),
              h);
        sqlite3_bind_text(head, 1, "XS00000001", -1, SQLITE_STATIC);
        sqlite3_bind_text(head, 2, "2026-01-01 10:00:00", -1, SQLITE_STATIC);
        sqlite3_bind_text(head, 3, "KH0001", -1, SQLITE_STATIC);
        sqlite3_bind_double(head, 4, 1375.0);
        check(sqlite3_step(head), h);
        sqlite3_finalize(head);
        sqlite3_stmt* st = nullptr;
        // Prepared once in each pass and reset after every line, so the 200 inserts share one
        // compilation.
        check(sqlite3_prepare_v2(h,
                                 "insert into bench_lines (djbh, xh, spbh, spmc, sl, dj, je, ckbh) "
                                 "values (?,?,?,?,?,?,?,?)",
                                 -1, &st, nullptr),
              h);
        for (int i = 0; i < kLines; ++i) {
            sqlite3_bind_text(st, 1, "XS00000001", -1, SQLITE_STATIC);
            sqlite3_bind_int64(st, 2, i + 1);
            sqlite3_bind_text(st, 3, spbh[size_t(i)].c_str(), int(spbh[size_t(i)].size()), SQLITE_STATIC);
            sqlite3_bind_text(st, 4, spmc[size_t(i)].c_str(), int(spmc[size_t(i)].size()), SQLITE_STATIC);
            sqlite3_bind_double(st, 5, i % 10 + 1);
            sqlite3_bind_double(st, 6, 2.5);
            sqlite3_bind_double(st, 7, (i % 10 + 1) * 2.5);
            sqlite3_bind_text(st, 8, "CK01", -1, SQLITE_STATIC);
            check(sqlite3_step(st), h);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        check(sqlite3_exec(h, "commit", nullptr, nullptr, nullptr), h);
        state.PauseTiming();
        g_conn->exec("delete from bench_head");
        g_conn->exec("delete from bench_lines");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Save_Raw)->Unit(benchmark::kMicrosecond);

// ---- memory ----------------------------------------------------------------------------

size_t heapInUse() {
    // Hands free memory back to the system before the counters are read. This function and
    // mallinfo2 belong to glibc.
    malloc_trim(0);
    // The first figure covers blocks within the heap, the second those mapped on their own. Large
    // buffers can be of the second kind, so both are added.
    return mallinfo2().uordblks + mallinfo2().hblkhd;
}

struct Memory {
    double dataSet = 0, structs = 0;
};

Memory measureMemory() {
    Memory m;
    {
        // Each side has a block of its own, so the query is destroyed before the second starting
        // figure is taken.
        const size_t before = heapInUse();
        db::Query q;
        q.sql().add("select * from bench_big");
        q.open();
        // Read while the query is still open. A growth of 200,000,000 bytes over 1,000,000 rows
        // would be 200 bytes a row.
        m.dataSet = double(heapInUse() - before) / q.recordCount();
    }
    {
        const size_t before = heapInUse();
        const std::vector<Row> rows = rawOpen("select * from bench_big");
        // Includes the spare room the vector has left from growing by push_back.
        m.structs = double(heapInUse() - before) / double(rows.size());
    }
    return m;
}

} // namespace

int main(int argc, char** argv) {
    // As the program does at start: left to adjust, whichever side ran before decides whether
    // the other's blocks come from reused or fresh pages, and a ratio swings by half.
    db::settleAllocator();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    setUp();
    benchsupport::TimeCollector rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    const char* tz = std::getenv("TZ");
    // The zone is printed with the results because the dataset applies the local offset to dates,
    // work that differs between zones and that dateMs leaves out. An unset or empty TZ shows as
    // the system's.
    std::printf("\nTZ=%s\n", tz && *tz ? tz : "(system)");
    // Prints one pair, or nothing if a filter left either out. A ratio under 1 means the dataset
    // was the faster; the goal is only shown, and missing it does not change the exit code.
    auto ratio = [&](const char* what, const char* ours, const char* raw, const char* unit, double goal) {
        if (!rep.has(ours, raw)) return;
        std::printf("%-22s dataset %9.2f %s  limit %9.2f %s  ratio %.2f  cpu ratio %.2f  fastest %.2f  (goal <= %.1f)\n",
                    what, rep.t[ours], unit, rep.t[raw], unit, rep.t[ours] / rep.t[raw], rep.cpu[ours] / rep.cpu[raw],
                    rep.fastest[ours] / rep.fastest[raw], goal);
    };
    ratio("open 100,000 x 12", "BM_Open_DataSet", "BM_Open_Structs", "ms", 1.3);
    ratio("open, Qt value types", "BM_Open_DataSet", "BM_Open_QtStructs", "ms", 1.3);
    ratio("requery", "BM_Requery_DataSet", "BM_Open_Structs", "ms", 1.3);
    ratio("free", "BM_Free_DataSet", "BM_Free_Structs", "ms", 3);
    ratio("sort by name", "BM_Sort_Name_DataSet", "BM_Sort_Name_KeysOnce", "ms", 1.5);
    ratio("sort ckbh, je DESC", "BM_Sort_StoreAmount_DataSet", "BM_Sort_StoreAmount_KeysOnce", "ms", 1.5);
    ratio("save header+200 lines", "BM_Save_MemTable", "BM_Save_Raw", "us", 1.3);
    // Being set is enough, whatever the value. setUp fills the big table in either case, so this
    // spares the two loads but not the fill.
    if (!std::getenv("BENCH_NO_MEMORY")) {
        const Memory m = measureMemory();
        std::printf("%-22s dataset %9.0f B/row  structs %6.0f B/row  ratio %.2f  (goal <= 1.5)\n",
                    "memory, 1,000,000 rows", m.dataSet, m.structs, m.dataSet / m.structs);
    }
    benchmark::Shutdown();
    // The connection closes its file before the temporary directory is removed with everything in
    // it.
    delete g_conn;
    delete g_dir;
    return 0;
}
