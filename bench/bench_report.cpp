#include "platform/db/memtable.h"
#include "platform/report/layout.h"
#include "platform/report/report.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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
        if (!r.prepare()) {
            state.SkipWithError("the report did not prepare");
            break;
        }
    state.counters["pages"] = r.pageCount();
}
BENCHMARK(PrepareTwoThousandLines)->Unit(benchmark::kMillisecond);

void ExportTwoThousandLinesToPdf(benchmark::State& state) {
    auto t = lines(2000);
    report::Report r;
    r.setLayout(layout());
    r.setDataSet(QStringLiteral("master"), t.get());
    QTemporaryDir dir;
    for (auto _ : state)
        if (!r.exportPdf(dir.filePath(QStringLiteral("out.pdf")))) {
            state.SkipWithError("the pdf was not written");
            break;
        }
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
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
