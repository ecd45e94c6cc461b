// Start-up to the login window as a whole process, beside a process that shows a bare Qt
// dialog, on an empty database and on a large one. Each side is an executable of its own
// beside this one: bench_startup_program starts the program as main() does, linked as the
// program is, and ends once its login window is up; bench_startup_dialog shows a dialog with
// one label, linked with Qt alone, and ends.
#include "support/ten_year_db.h"
#include "support/time_collector.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

std::string self() {
    char buf[4096];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) std::abort();
    return std::string(buf, size_t(n));
}

// The folder of this executable, where its two children are.
std::string folder() {
    const std::string exe = self();
    return exe.substr(0, exe.rfind('/') + 1);
}

// Runs the program's or the dialog's executable on the given program folder; false on failure.
// cpuMs, when given, gets the processor time the child took (user and system).
bool runChild(const char* role, const std::string& home, double* cpuMs = nullptr) {
    static const std::string dir = folder();
    const std::string exe = dir + role;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "INVFREE_HOME=", 13) != 0 && std::strncmp(*e, "INVFREE_SPLASH_MS=", 18) != 0 &&
            std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
            env.emplace_back(*e);
    env.push_back("INVFREE_HOME=" + home);
    env.push_back("INVFREE_SPLASH_MS=0");
    env.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (std::string& s : env)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string arg0 = exe;
    char* argv[] = {arg0.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return false;
    int status = 0;
    rusage used{};
    if (wait4(pid, &status, 0, &used) != pid) return false;
    if (cpuMs)
        *cpuMs = (used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1e3 +
                 (used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e3;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

const char* const kProgram = "bench_startup_program";
const char* const kDialog = "bench_startup_dialog";

// A program folder whose database holds about megabytes of data; made once and kept in
// the temporary folder, since a large file takes a while to write.
std::string homeWith(int megabytes) {
    const QString dir = QDir::temp().filePath(QStringLiteral("invfree-bench-startup-%1").arg(megabytes));
    const QString db = dir + QStringLiteral("/sp_data.pdb");
    const QString done = dir + QStringLiteral("/.made");
    if (!QFileInfo::exists(done)) {
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
        if (!runChild(kProgram, dir.toStdString())) std::abort(); // makes the database
        if (megabytes > 0) {
            sqlite3* h = nullptr;
            sqlite3_open(QFile::encodeName(db).constData(), &h);
            const std::string sql =
                "pragma journal_mode=off; pragma synchronous=off; create table bench_filler (x BLOB);"
                "with recursive n(i) as (select 1 union all select i+1 from n where i<" +
                std::to_string(megabytes * 16) + ") insert into bench_filler select randomblob(65536) from n";
            char* err = nullptr;
            if (sqlite3_exec(h, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
                std::fprintf(stderr, "filler: %s\n", err ? err : "");
                std::abort();
            }
            sqlite3_close(h);
        }
        QFile(done).open(QIODevice::WriteOnly);
    }
    return dir.toStdString();
}

// A program folder over the ten-year file (support/ten_year_db.h, built by bench_tenyear),
// linked in rather than copied; empty when that file has not been built.
std::string homeWithTenYear() {
    const QString file = benchsupport::tenYearPath();
    if (!QFileInfo::exists(file)) return {};
    const QString dir = QDir::temp().filePath(QStringLiteral("invfree-bench-startup-tenyear"));
    const QString db = dir + QStringLiteral("/sp_data.pdb");
    QDir().mkpath(dir);
    if (QFileInfo(db).symLinkTarget() != QFileInfo(file).absoluteFilePath()) {
        QFile::remove(db);
        if (!QFile::link(file, db)) std::abort();
    }
    return dir.toStdString();
}

int largeMegabytes() {
    bool ok = false;
    const int mb = qEnvironmentVariableIntValue("INVFREE_BENCH_STARTUP_MB", &ok);
    return ok && mb > 0 ? mb : 2048;
}

// Each round's start beside the bare dialog started in the same round, for the summary.
struct Paired {
    std::vector<double> ratio;             // of each round
    std::vector<double> cpuRatio;          // of each round, of the processor time the two took
    double fastest = 0, fastestDialog = 0; // the quickest single start of each side
};
std::map<std::string, Paired>& paired() {
    static std::map<std::string, Paired> p;
    return p;
}

double msSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

// With pairedAs, each round also starts a bare dialog right after the program (untimed here), so
// that both meet the same load of a shared machine and their ratio is that of one moment: run as
// benchmarks of their own, seconds apart, a change of load between them moves the ratio either way.
void runRole(benchmark::State& state, const char* role, const std::string& home, bool leaveLock = false,
             const char* pairedAs = nullptr) {
    Paired* p = pairedAs ? &paired()[pairedAs] : nullptr;
    for (auto _ : state) {
        if (leaveLock) {
            // What a run that died leaves: its lock file, naming a process that is gone.
            state.PauseTiming();
            QFile f(QString::fromStdString(home) + QStringLiteral("/invfree.lock"));
            f.open(QIODevice::WriteOnly);
            f.write("2147483640\ninvfree\n" + QSysInfo::machineHostName().toUtf8() + "\n");
            f.close();
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        double cpu = 0, dialogCpu = 0;
        if (!runChild(role, home, &cpu)) {
            state.SkipWithError("the child process failed");
            return;
        }
        if (!p) continue;
        const double ms = msSince(start);
        state.PauseTiming();
        const auto dialogStart = std::chrono::steady_clock::now();
        if (!runChild(kDialog, homeWith(0), &dialogCpu)) {
            state.SkipWithError("the dialog process failed");
            return;
        }
        const double dialogMs = msSince(dialogStart);
        if (dialogCpu > 0) p->cpuRatio.push_back(cpu / dialogCpu);
        p->ratio.push_back(ms / dialogMs);
        if (p->fastest == 0 || ms < p->fastest) p->fastest = ms;
        if (p->fastestDialog == 0 || dialogMs < p->fastestDialog) p->fastestDialog = dialogMs;
        state.ResumeTiming();
    }
}

void BM_Startup_BareDialog(benchmark::State& state) { runRole(state, kDialog, homeWith(0)); }
void BM_Startup_EmptyDatabase(benchmark::State& state) {
    runRole(state, kProgram, homeWith(0), false, "to the login, empty database");
}
void BM_Startup_LargeDatabase(benchmark::State& state) {
    runRole(state, kProgram, homeWith(largeMegabytes()), false, "to the login, large database");
}
// After a run that did not end the whole file is checked once: it grows with the file.
// It runs on its own after the others: reading the whole file pushes other files' pages
// out of the cache, which a user's clean start would find where the system left them.
void BM_Startup_LargeDatabaseAfterUncleanEnd(benchmark::State& state) {
    runRole(state, kProgram, homeWith(largeMegabytes()), true);
}

void BM_Startup_TenYear(benchmark::State& state) {
    runRole(state, kProgram, homeWithTenYear(), false, "to the login, ten-year file");
}

BENCHMARK(BM_Startup_BareDialog)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_Startup_EmptyDatabase)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_Startup_LargeDatabase)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

} // namespace

int main(int argc, char** argv) {
    if (!homeWithTenYear().empty())
        benchmark::RegisterBenchmark("BM_Startup_TenYear", BM_Startup_TenYear)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(1.0);
    benchmark::Initialize(&argc, argv);
    benchsupport::TimeCollector rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    benchmark::ClearRegisteredBenchmarks();
    benchmark::RegisterBenchmark("BM_Startup_LargeDatabaseAfterUncleanEnd",
                                 BM_Startup_LargeDatabaseAfterUncleanEnd)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(3);
    benchmark::RunSpecifiedBenchmarks(&rep);
    const auto ratio = [&](const char* what, const char* ours, const char* limit, double goal) {
        if (!rep.has(ours, limit)) return;
        const double fastest = rep.fastest[ours] / rep.fastest[limit];
        std::printf("%-30s %8.1f ms  bare dialog (Qt alone) %6.1f ms  ratio %.2f  fastest %.2f", what, rep.t[ours],
                    rep.t[limit], rep.t[ours] / rep.t[limit], fastest);
        if (goal > 0) std::printf("  (goal within %.1fx)", goal);
        std::printf("\n");
    };
    std::printf("\n");
    ratio("to the login, empty database", "BM_Startup_EmptyDatabase", "BM_Startup_BareDialog", 1.5);
    ratio("to the login, large database", "BM_Startup_LargeDatabase", "BM_Startup_BareDialog", 1.5);
    if (rep.t.count("BM_Startup_TenYear"))
        std::printf("(the ten-year file: %.1f GB)\n",
                    double(QFileInfo(benchsupport::tenYearPath()).size()) / (1024.0 * 1024 * 1024));
    ratio("to the login, ten-year file", "BM_Startup_TenYear", "BM_Startup_BareDialog", 1.5);
    ratio("after an unclean end, large", "BM_Startup_LargeDatabaseAfterUncleanEnd", "BM_Startup_BareDialog", 0);
    std::printf("(after an unclean end the whole file is read once: that grows with the file)\n");
    for (const auto& [what, p] : paired())
        if (!p.ratio.empty())
            std::printf(
                "%-30s beside a bare dialog in the same rounds  ratio %.2f (median of %zu rounds)  fastest %.2f "
                "(%.1f / %.1f ms)  CPU ratio %.2f  (goal within 1.5x)\n",
                what.c_str(), benchsupport::median(p.ratio), p.ratio.size(), p.fastest / p.fastestDialog,
                p.fastest, p.fastestDialog, p.cpuRatio.empty() ? 0.0 : benchsupport::median(p.cpuRatio));
    benchmark::Shutdown();
    return 0;
}
