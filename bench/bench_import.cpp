#include "support/bench_db.h"
#include "support/time_collector.h"
#include "support/product_import.h"

#include "basedata/sp_sp.h"
#include "basedata/sp_spdr.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/office/workbook.h"
#include "platform/ui/recorder.h"
#include "shell/schema/program_schema.h"
#include "shell/sp_public_unit.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 5000;

// A fresh database with one unit and ten categories, and a workbook of kRows products without
// numbers (the import numbers them).
struct Data : benchsupport::ProgramDatabase {
    QString workbook;
    Data() {
        db::Query q(nullptr, &conn);
        q.sql().add(QStringLiteral("insert into sp_dwb (dwmc) values ('个')"));
        q.execSql();
        for (int i = 1; i <= 10; ++i) {
            db::Query fl(nullptr, &conn);
            fl.sql().add(QStringLiteral("insert into sp_flb (flbh,flmc) values (:c,:n)"));
            fl.paramByName(QStringLiteral("c")).setValue(QStringLiteral("0000%1").arg(i, 4, 10, QLatin1Char('0')));
            fl.paramByName(QStringLiteral("n")).setValue(QStringLiteral("分类%1").arg(i));
            fl.execSql();
        }
        workbook = dir.filePath(QStringLiteral("商品.xlsx"));
        benchsupport::writeProductWorkbook(workbook, kRows, false);
    }
    void reset() {
        db::Query q(nullptr, &conn);
        q.sql().add(QStringLiteral("delete from sp_spb"));
        q.execSql();
        q.sql().clear();
        q.sql().add(QStringLiteral("delete from sp_lsh"));
        q.execSql();
    }
};

Data& data() {
    static std::unique_ptr<Data> d = std::make_unique<Data>();
    return *d;
}

double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Each repetition's import beside the raw work run in the same rounds, for the summary.
struct Paired {
    std::vector<double> ratio, cpuRatio;
    double fastest = 0, fastestRaw = 0; // the quickest single import of each side
};
Paired& paired() {
    static Paired p;
    return p;
}

// The whole import of the workbook with generated numbers and the name test, as a user runs it.
// Each round runs the raw work right after it (untimed here), so that both meet the same load
// of a shared machine and their ratio is that of one moment: run apart, a change of load
// between them moves the ratio either way. Both sides write and sync the file alike (the same
// pages, one commit).
void BM_ImportWorkbook(benchmark::State& state) {
    Data& d = data();
    ui::Recorder rec;
    Tsp_sp_frm list;
    list.show();
    Tsp_spdr_frm dialog(&list, &list);
    dialog.Edit20->setText(d.workbook);
    double total = 0, totalCpu = 0, raw = 0, rawCpu = 0;
    Paired& p = paired();
    for (auto _ : state) {
        state.PauseTiming();
        d.reset();
        list.ADOQuery1->close();
        list.ADOQuery1->open();
        rec.clear();
        state.ResumeTiming();
        QElapsedTimer t;
        const double cpu = threadCpuMs();
        t.start();
        dialog.SpeedButton1Click();
        const double ms = t.nsecsElapsed() / 1e6;
        totalCpu += threadCpuMs() - cpu;
        total += ms;
        state.PauseTiming();
        d.reset();
        const double rawStart = threadCpuMs();
        const double rawMs = benchsupport::rawImportMs(d.conn.handle(), d.workbook, true);
        rawCpu += threadCpuMs() - rawStart;
        raw += rawMs;
        if (p.fastest == 0 || ms < p.fastest) p.fastest = ms;
        if (p.fastestRaw == 0 || rawMs < p.fastestRaw) p.fastestRaw = rawMs;
        state.ResumeTiming();
    }
    if (rec.lastText() != QStringLiteral("数据导入成功!"))
        state.SkipWithError(rec.lastText().toStdString().c_str());
    d.reset();
    const double per = total / double(state.iterations());
    p.ratio.push_back(total / raw);
    p.cpuRatio.push_back(totalCpu / rawCpu);
    state.counters["ms"] = per;
    state.counters["raw_ms"] = raw / double(state.iterations());
    state.counters["x_raw_sqlite"] = total / raw;
    state.counters["x_raw_cpu"] = totalCpu / rawCpu;
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_ImportWorkbook)->Unit(benchmark::kMillisecond)->Iterations(3);

// Raw SQLite doing the same work and committing it, as its own benchmark so the summary can
// set its median and fastest repetition beside the import's.
void BM_ImportWorkbook_Raw(benchmark::State& state) {
    Data& d = data();
    for (auto _ : state) {
        state.PauseTiming();
        d.reset();
        state.ResumeTiming();
        benchmark::DoNotOptimize(benchsupport::rawImportMs(d.conn.handle(), d.workbook, true));
    }
    d.reset();
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_ImportWorkbook_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);

// Reading the workbook alone.
void BM_ReadWorkbook(benchmark::State& state) {
    Data& d = data();
    for (auto _ : state) {
        bool ok = false;
        benchmark::DoNotOptimize(office::readWorkbook(d.workbook, &ok).size());
    }
}
BENCHMARK(BM_ReadWorkbook)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchsupport::TimeCollector rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    benchmark::Shutdown();
    const std::string ours = "BM_ImportWorkbook", raw = "BM_ImportWorkbook_Raw";
    if (rep.has(ours, raw))
        std::printf(
            "\nimport of %d products  program %7.2f ms  raw %7.2f ms  ratio %.2f  fastest %.2f  CPU %.2f\n", kRows,
            rep.t[ours], rep.t[raw], rep.t[ours] / rep.t[raw], rep.fastest[ours] / rep.fastest[raw],
            rep.cpu[ours] / rep.cpu[raw]);
    Paired& p = paired();
    if (!p.ratio.empty()) {
        std::printf("import beside raw SQLite in the same rounds  ratio %.2f (median of %zu)  CPU %.2f  fastest "
                    "%.2f (%.2f / %.2f ms)\n",
                    benchsupport::median(p.ratio), p.ratio.size(), benchsupport::median(p.cpuRatio),
                    p.fastest / p.fastestRaw, p.fastest, p.fastestRaw);
    }
    return 0;
}
