#include "platform/db/memtable.h"
#include "platform/grid/dbgrid.h"

#include <QApplication>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kRows = 100000;

db::MemTable& bigTable() {
    static std::unique_ptr<db::MemTable> t = [] {
        auto m = std::make_unique<db::MemTable>();
        m->addField(QStringLiteral("spbh"), db::FieldType::Text);
        m->addField(QStringLiteral("spmc"), db::FieldType::Text);
        m->addField(QStringLiteral("sl"), db::FieldType::Float);
        m->addField(QStringLiteral("je"), db::FieldType::Float);
        m->createDataSet();
        m->disableControls();
        for (int i = 0; i < kRows; ++i) {
            m->append();
            m->setCurrentValue(0, QStringLiteral("P%1").arg((i * 7919) % kRows, 6, 10, QLatin1Char('0')));
            m->setCurrentValue(1, QStringLiteral("商品%1").arg(i % 977));
            m->setCurrentValue(2, double(i % 13));
            m->setCurrentValue(3, (i % 101) * 1.25);
            m->post();
        }
        m->enableControls();
        m->mergeChangeLog();
        m->first();
        return m;
    }();
    return *t;
}

QVector<grid::DBGrid::Column> columns() {
    using C = grid::DBGrid::Column;
    QVector<C> cols(4);
    const char* names[] = {"spbh", "spmc", "sl", "je"};
    for (int i = 0; i < 4; ++i) {
        cols[i].fieldName = QLatin1String(names[i]);
        cols[i].title = QLatin1String(names[i]);
    }
    cols[0].footerKind = C::Count;
    cols[2].footerKind = C::Sum;
    cols[3].footerKind = C::Sum;
    cols[3].displayFormat = QStringLiteral("0.00");
    return cols;
}

void BM_GridOpen(benchmark::State& state) {
    auto& t = bigTable();
    for (auto _ : state) {
        grid::DBGrid g;
        g.setColumns(columns());
        g.setFrozenCols(2);
        g.setDataSet(&t);
        benchmark::DoNotOptimize(g.model()->rowCount());
    }
}
BENCHMARK(BM_GridOpen)->Unit(benchmark::kMillisecond);

void BM_GridSort(benchmark::State& state) {
    auto& t = bigTable();
    grid::DBGrid g;
    g.setColumns(columns());
    g.setDataSet(&t);
    bool flip = false;
    for (auto _ : state) {
        t.setSort(flip ? QStringLiteral("je DESC, spbh") : QStringLiteral("spmc"));
        flip = !flip;
        benchmark::DoNotOptimize(g.model()->index(0, 0).data());
    }
    t.setSort(QString());
}
BENCHMARK(BM_GridSort)->Unit(benchmark::kMillisecond);

// After a change the footers are summed once, however often they are painted.
void BM_GridFooterAfterChange(benchmark::State& state) {
    auto& t = bigTable();
    grid::DBGrid g;
    g.setColumns(columns());
    g.setDataSet(&t);
    for (auto _ : state) {
        t.edit();
        t.setCurrentValue(2, double(state.iterations() % 13));
        t.post();
        for (int paint = 0; paint < 10; ++paint)
            benchmark::DoNotOptimize(g.footerValue(3));
    }
}
BENCHMARK(BM_GridFooterAfterChange)->Unit(benchmark::kMillisecond);

void BM_GridFooterRepaint(benchmark::State& state) {
    auto& t = bigTable();
    grid::DBGrid g;
    g.setColumns(columns());
    g.setDataSet(&t);
    for (auto _ : state)
        benchmark::DoNotOptimize(g.footerValue(3));
}
BENCHMARK(BM_GridFooterRepaint);

void BM_GridScrollPaint(benchmark::State& state) {
    auto& t = bigTable();
    grid::DBGrid g;
    g.setColumns(columns());
    g.setFrozenCols(2);
    g.setDataSet(&t);
    g.resize(1000, 700);
    g.show();
    QCoreApplication::processEvents();
    auto* bar = g.verticalScrollBar();
    int step = 0;
    for (auto _ : state) {
        bar->setValue(int((qint64(bar->maximum()) * (step++ % 97)) / 97));
        g.viewport()->repaint();
    }
}
BENCHMARK(BM_GridScrollPaint)->Unit(benchmark::kMillisecond);

// A search for a text no row shows reads every visible cell once.
void BM_GridFindMissing(benchmark::State& state) {
    auto& t = bigTable();
    grid::DBGrid g;
    g.setColumns(columns());
    g.setDataSet(&t);
    for (auto _ : state)
        benchmark::DoNotOptimize(g.findNext(QStringLiteral("没有的")));
}
BENCHMARK(BM_GridFindMissing)->Unit(benchmark::kMillisecond);

void BM_GridFindMissingTextColumn(benchmark::State& state) {
    auto& t = bigTable();
    grid::DBGrid g;
    g.setColumns(columns());
    g.setDataSet(&t);
    for (auto _ : state)
        benchmark::DoNotOptimize(g.findNext(QStringLiteral("没有的"), 1));
}
BENCHMARK(BM_GridFindMissingTextColumn)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
