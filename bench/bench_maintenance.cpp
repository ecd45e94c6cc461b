// Backup (online backup API) and compaction (VACUUM INTO, check, rename) of a 100 MB
// database, each beside a plain file copy of the same file in the same run. The summary
// prints the ratios.
#include "platform/db/connection.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>

namespace {

constexpr qint64 kTargetBytes = 100LL * 1024 * 1024;

QTemporaryDir* g_dir = nullptr;
std::map<std::string, double> g_seconds;

QString dbPath() { return g_dir->filePath(QStringLiteral("big.pdb")); }

void makeDatabase() {
    db::Connection c;
    c.open(dbPath());
    c.exec(QStringLiteral("create table t (id integer primary key, a text, b real)"));
    const QString text(900, QLatin1Char('x'));
    int id = 0;
    while (QFileInfo(dbPath()).size() < kTargetBytes) {
        c.beginTrans();
        for (int i = 0; i < 10000; ++i, ++id)
            c.exec(QStringLiteral("insert into t values (%1, '%2%1', %1.5)").arg(id).arg(text));
        c.commitTrans();
    }
}

void plainCopy(const QString& to) {
    QFile::remove(to);
    if (!QFile::copy(dbPath(), to)) throw std::runtime_error("copy failed");
}

void BM_PlainCopy(benchmark::State& state) {
    const QString to = g_dir->filePath(QStringLiteral("copy.bin"));
    for (auto _ : state)
        plainCopy(to);
}

void BM_Backup(benchmark::State& state) {
    db::Connection c;
    c.open(dbPath());
    const QString to = g_dir->filePath(QStringLiteral("backup.BAK"));
    for (auto _ : state)
        db::backupDatabase(c, to);
}

void BM_Compact(benchmark::State& state) {
    const QString work = g_dir->filePath(QStringLiteral("work.pdb"));
    for (auto _ : state) {
        state.PauseTiming();
        plainCopy(work);
        state.ResumeTiming();
        db::compactDatabaseFile(work);
    }
}

class Collect : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            g_seconds[r.benchmark_name()] = r.GetAdjustedRealTime() / 1e3;
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Backup)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Compact)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    g_dir = &dir;
    makeDatabase();
    std::printf("database: %.1f MB\n", QFileInfo(dbPath()).size() / 1048576.0);
    benchmark::Initialize(&argc, argv);
    Collect reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double copy = g_seconds["BM_PlainCopy/iterations:3"];
    if (copy > 0) {
        std::printf("backup / plain copy:     %.2f\n", g_seconds["BM_Backup/iterations:3"] / copy);
        std::printf("compaction / plain copy: %.2f\n", g_seconds["BM_Compact/iterations:3"] / copy);
    }
    return 0;
}
