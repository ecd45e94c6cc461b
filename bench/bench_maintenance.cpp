// Backup (online backup API) and compaction (VACUUM INTO, check, rename) of a 100 MB
// database, each beside raw SQLite doing the same steps and beside a plain file copy of the
// same file in the same run. The summary prints the medians and the fastest repetitions.
#include "support/time_collector.h"

#include "platform/db/connection.h"

#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

// 104,857,600 bytes, which main() prints as 100.0 MB or a little more.
constexpr qint64 kTargetBytes = 100LL * 1024 * 1024;

// Points to a local of main(), which must set it before dbPath() is called.
QTemporaryDir* g_dir = nullptr;

QString dbPath() { return g_dir->filePath(QStringLiteral("big.pdb")); }

void makeDatabase() {
    db::Connection c;
    c.open(dbPath());
    c.exec(QStringLiteral("create table t (id integer primary key, a text, b real)"));
    const QString text(900, QLatin1Char('x'));
    int id = 0;
    // The size is checked only between batches, so the file may pass the target by part of a
    // batch. Each batch adds at least 9,000,000 bytes of text in one transaction.
    while (QFileInfo(dbPath()).size() < kTargetBytes) {
        c.beginTrans();
        // id is not reset between batches: the first uses 0 to 9999 and the second starts at
        // 10000, so the primary key never repeats.
        for (int i = 0; i < 10000; ++i, ++id)
            c.exec(QStringLiteral("insert into t values (%1, '%2%1', %1.5)").arg(id).arg(text));
        c.commitTrans();
    }
}

void plainCopy(const QString& to) {
    // QFile::copy() refuses to overwrite, so an earlier target is removed first. A missing target
    // is normal, hence the result of the removal is not looked at.
    QFile::remove(to);
    if (!QFile::copy(dbPath(), to)) throw std::runtime_error("copy failed");
}

void BM_PlainCopy(benchmark::State& state) {
    const QString to = g_dir->filePath(QStringLiteral("copy.bin"));
    for (auto _ : state)
        plainCopy(to);
}

void BM_Backup(benchmark::State& state) {
    // Opened once outside the loop, as on the raw side, so neither result includes opening the
    // source.
    db::Connection c;
    c.open(dbPath());
    const QString to = g_dir->filePath(QStringLiteral("backup.BAK"));
    for (auto _ : state)
        db::backupDatabase(c, to);
}

void check(int rc, sqlite3* h) {
    // Accepts the success codes of opening and preparing (OK) and of stepping (ROW, DONE), so one
    // function serves them all. A failed open can leave a null handle, in which case the text
    // comes from the code alone.
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) {
        std::fprintf(stderr, "sqlite: %s\n", h ? sqlite3_errmsg(h) : sqlite3_errstr(rc));
        std::exit(1);
    }
}

// The backup's steps on raw SQLite: into a file beside the target, one step, renamed over it.
void BM_Backup_Raw(benchmark::State& state) {
    sqlite3* from = nullptr;
    check(sqlite3_open_v2(QFile::encodeName(dbPath()).constData(), &from, SQLITE_OPEN_READWRITE, nullptr), from);
    const QByteArray to = QFile::encodeName(g_dir->filePath(QStringLiteral("backup_raw.BAK")));
    // The temporary file sits in the target's directory, so the rename stays within one file
    // system and need not copy data.
    const QByteArray temp = to + ".part";
    for (auto _ : state) {
        sqlite3* dest = nullptr;
        check(sqlite3_open_v2(temp.constData(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), dest);
        sqlite3_backup* b = sqlite3_backup_init(dest, "main", from, "main");
        // A count of -1 copies all remaining pages in one call, which then returns SQLITE_DONE.
        check(sqlite3_backup_step(b, -1), dest);
        // The backup must be finished before its destination is closed, and the destination closed
        // before the file is renamed. After the rename no .part file is left, so the next round
        // starts with a new one.
        sqlite3_backup_finish(b);
        sqlite3_close(dest);
        if (std::rename(temp.constData(), to.constData()) != 0) throw std::runtime_error("rename failed");
    }
    sqlite3_close(from);
}

void BM_Compact(benchmark::State& state) {
    const QString work = g_dir->filePath(QStringLiteral("work.pdb"));
    for (auto _ : state) {
        state.PauseTiming();
        // Each round needs a fresh copy, because compaction replaces the file and a second pass
        // would meet one already compacted. The copying is not timed.
        plainCopy(work);
        state.ResumeTiming();
        db::compactDatabaseFile(work);
    }
}

// The compaction's steps on raw SQLite: VACUUM INTO a file beside it, the whole check of the
// copy, renamed over the original.
void BM_Compact_Raw(benchmark::State& state) {
    const QString work = g_dir->filePath(QStringLiteral("work_raw.pdb"));
    const QByteArray path = QFile::encodeName(work), temp = path + ".part";
    for (auto _ : state) {
        state.PauseTiming();
        plainCopy(work);
        // VACUUM INTO fails if its target exists and is not empty, so a leftover from an
        // interrupted round is cleared first.
        QFile::remove(QFile::decodeName(temp));
        state.ResumeTiming();
        sqlite3* h = nullptr;
        check(sqlite3_open_v2(path.constData(), &h, SQLITE_OPEN_READWRITE, nullptr), h);
        sqlite3_stmt* st = nullptr;
        check(sqlite3_prepare_v2(h, "vacuum into ?", -1, &st, nullptr), h);
        // SQLITE_STATIC tells SQLite not to copy the path, so temp must stay unchanged until the
        // statement is finalized. It is declared outside the loop and does.
        sqlite3_bind_text(st, 1, temp.constData(), -1, SQLITE_STATIC);
        check(sqlite3_step(st), h);
        // sqlite3_close() refuses a connection that still has statements, so finalizing comes
        // first. The handle is then reused to open the new file read-only for the check.
        sqlite3_finalize(st);
        sqlite3_close(h);
        check(sqlite3_open_v2(temp.constData(), &h, SQLITE_OPEN_READONLY, nullptr), h);
        check(sqlite3_prepare_v2(h, "pragma integrity_check", -1, &st, nullptr), h);
        check(sqlite3_step(st), h);
        benchmark::DoNotOptimize(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        sqlite3_close(h);
        if (std::rename(temp.constData(), path.constData()) != 0) throw std::runtime_error("rename failed");
    }
}

} // namespace

// These lines only register the benchmarks, before main() starts; they run once main() has built
// the database. The fixed count of three keeps the library from choosing its own number of rounds
// for such slow work.
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Backup)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Backup_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Compact)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Compact_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Removes the directory and the files in it when main() returns, so it must outlive the
    // benchmarks.
    QTemporaryDir dir;
    g_dir = &dir;
    makeDatabase();
    std::printf("database: %.1f MB\n", QFileInfo(dbPath()).size() / 1048576.0);
    benchmark::Initialize(&argc, argv);
    benchsupport::TimeCollector rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    benchmark::Shutdown();
    // Medians (the single run without repetitions), the fastest repetition, and CPU time.
    auto line = [&rep](const char* what, const std::string& ours, const std::string& raw) {
        // Needs the plain copy as well as both sides, since it divides by each. With 300 ms for
        // the program, 250 ms raw and 100 ms for the copy, the ratios are 1.20 and 3.00.
        if (!rep.has(ours, raw) || !rep.t.count("BM_PlainCopy")) return;
        std::printf("%-10s %8.1f ms  raw SQLite %8.1f ms  ratio %.2f  fastest %.2f  CPU %.2f  "
                    "plain copy %8.1f ms  ratio %.2f\n",
                    what, rep.t[ours], rep.t[raw], rep.t[ours] / rep.t[raw], rep.fastest[ours] / rep.fastest[raw],
                    rep.cpu[ours] / rep.cpu[raw], rep.t["BM_PlainCopy"], rep.t[ours] / rep.t["BM_PlainCopy"]);
    };
    std::printf("\n");
    line("backup", "BM_Backup", "BM_Backup_Raw");
    line("compaction", "BM_Compact", "BM_Compact_Raw");
    return 0;
}
