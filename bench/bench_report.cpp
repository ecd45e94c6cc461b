// Report pagination and PDF export over a long document; the preparation of 10,000 rows
// beside the same texts placed as items, with the ratio printed.
#include "platform/db/memtable.h"
#include "platform/report/engine.h"
#include "platform/report/layout.h"
#include "platform/report/report.h"

#include "support/time_collector.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

std::unique_ptr<db::MemTable> lines(int n) {
    auto t = std::make_unique<db::MemTable>();
    t->addField(QStringLiteral("spbh"), db::FieldType::Text);
    t->addField(QStringLiteral("spmc"), db::FieldType::Text);
    t->addField(QStringLiteral("sl"), db::FieldType::Float);
    t->addField(QStringLiteral("je"), db::FieldType::Float);
    t->createDataSet();
    for (int i = 0; i < n; ++i) {
        t->append();
        t->fieldByName(QStringLiteral("spbh")).setValue(QStringLiteral("P%1").arg(i));
        t->fieldByName(QStringLiteral("spmc")).setValue(QStringLiteral("不锈钢螺丝%1").arg(i));
        t->fieldByName(QStringLiteral("sl")).setValue(double(i));
        t->fieldByName(QStringLiteral("je")).setValue(i * 2.5);
        t->post();
    }
    return t;
}

report::Layout layout() {
    return report::defaultListLayout(
        QStringLiteral("采购进货单"),
        {{QStringLiteral("spbh"), QStringLiteral("商品编号"), 90, {}, false},
         {QStringLiteral("spmc"), QStringLiteral("商品名称"), 160, {}, false},
         {QStringLiteral("sl"), QStringLiteral("数量"), 70, QStringLiteral("0.00"), true},
         {QStringLiteral("je"), QStringLiteral("金额"), 90, QStringLiteral("#,##0.00"), true}},
        {{QStringLiteral("Memo100"), {}, report::LayoutMemo::Place::Company},
         {QStringLiteral("Memo18"), QStringLiteral("操作员"), report::LayoutMemo::Place::BelowRight}});
}

void PrepareTwoThousandLines(benchmark::State& state) {
    auto t = lines(2000);
    report::Report r;
    r.setLayout(layout());
    r.setDataSet(QStringLiteral("master"), t.get());
    for (auto _ : state)
        benchmark::DoNotOptimize(r.prepare());
    state.counters["pages"] = r.pageCount();
}
BENCHMARK(PrepareTwoThousandLines)->Unit(benchmark::kMillisecond);

constexpr int kPrepareRows = 10000;

db::MemTable& preparedLines() {
    static const std::unique_ptr<db::MemTable> t = lines(kPrepareRows);
    return *t;
}

void BM_Prepare_Report(benchmark::State& state) {
    report::Report r;
    r.setLayout(layout());
    r.setDataSet(QStringLiteral("master"), &preparedLines());
    for (auto _ : state)
        if (!r.prepare()) state.SkipWithError("prepare failed");
    state.counters["pages"] = r.pageCount();
}
BENCHMARK(BM_Prepare_Report)->Unit(benchmark::kMillisecond);

// The limit: the pages the report prepares, built again item by item from their known
// texts and places, each item made anew and appended as a page grows.
void BM_Prepare_Placed(benchmark::State& state) {
    const QList<report::PreparedPage> known = report::buildPages(layout(), &preparedLines(), nullptr);
    for (auto _ : state) {
        QList<report::PreparedPage> pages;
        for (const report::PreparedPage& k : known) {
            pages.append(report::PreparedPage());
            auto& items = pages.last().items;
            for (const report::ReportObject& o : k.items) {
                report::ReportObject c = o;
                c.text = o.text;
                items.append(std::move(c));
            }
        }
        benchmark::DoNotOptimize(pages.size());
    }
}
BENCHMARK(BM_Prepare_Placed)->Unit(benchmark::kMillisecond);

void ExportTwoThousandLinesToPdf(benchmark::State& state) {
    auto t = lines(2000);
    report::Report r;
    r.setLayout(layout());
    r.setDataSet(QStringLiteral("master"), t.get());
    QTemporaryDir dir;
    for (auto _ : state)
        benchmark::DoNotOptimize(r.exportPdf(dir.filePath(QStringLiteral("out.pdf"))));
}
BENCHMARK(ExportTwoThousandLinesToPdf)->Unit(benchmark::kMillisecond);

// A layout file of unnamed memos: each gets a generated name as it loads.
void LoadUnnamedMemos(benchmark::State& state) {
    const int count = int(state.range(0));
    QByteArray xml = "<report version=\"1\"><band type=\"masterData\">";
    for (int i = 0; i < count; ++i)
        xml += "<memo/>";
    xml += "</band></report>";
    for (auto _ : state) {
        QString err;
        const report::Layout l = report::Layout::fromXml(xml, &err);
        benchmark::DoNotOptimize(l.bands.size());
    }
    state.SetComplexityN(count);
}
BENCHMARK(LoadUnnamedMemos)->Arg(2000)->Arg(4000)->Arg(16000)->Complexity()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    preparedLines();
    benchsupport::TimeCollector rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    if (rep.has("BM_Prepare_Report", "BM_Prepare_Placed"))
        std::printf("\nprepare 10,000 rows  program %6.2f ms  placed %6.2f ms  ratio %.2f  cpu ratio %.2f  "
                    "fastest %.2f  (goal <= 1.5)\n",
                    rep.t["BM_Prepare_Report"], rep.t["BM_Prepare_Placed"],
                    rep.t["BM_Prepare_Report"] / rep.t["BM_Prepare_Placed"],
                    rep.cpu["BM_Prepare_Report"] / rep.cpu["BM_Prepare_Placed"],
                    rep.fastest["BM_Prepare_Report"] / rep.fastest["BM_Prepare_Placed"]);
    benchmark::Shutdown();
    return 0;
}
