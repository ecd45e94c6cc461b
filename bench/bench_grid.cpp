/*
 * Times a grid widget over one shared in-memory table of 100,000 rows: opening, sorting, summing
 * footers, searching, showing and scrolling. bigTable() builds the rows at its first call, and
 * columns() gives each grid the same layout. Because the table is shared, a sort or edit made by
 * one benchmark is seen by those after it unless it is undone. Showing and scrolling are also run
 * on a plain QTableView over copied values, and main() prints the grid's times against those. The
 * application object must exist before a benchmark creates its view.
 */
#include "platform/db/memtable.h"
#include "platform/grid/dbgrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QScrollBar>
#include <QTableView>

#include "support/time_collector.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 100000;

// The static local is filled by the lambda on the first call only. Callers fetch the table before
// their timed loop, so the filling is not counted.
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
            // 7919 shares no factor with 100000, so the codes are a shuffled set without
            // duplicates: row 1 gets P007919 and row 13 gets P002947 (102947 % 100000). The
            // product is an int, which would overflow if kRows went beyond about 271,000.
            m->setCurrentValue(0, QStringLiteral("P%1").arg((i * 7919) % kRows, 6, 10, QLatin1Char('0')));
            m->setCurrentValue(1, QStringLiteral("商品%1").arg(i % 977));
            m->setCurrentValue(2, double(i % 13));
            // Amounts run from 0 to 125 in steps of 1.25, which a double holds exactly, so their
            // sum carries no rounding error. Row 200 gets 99 * 1.25 = 123.75.
            m->setCurrentValue(3, (i % 101) * 1.25);
            m->post();
        }
        m->enableControls();
        m->mergeChangeLog();
        // BM_GridFooterAfterChange edits whichever row is current without moving first, so the
        // table must be left on a row.
        m->first();
        return m;
    }();
    return *t;
}

QVector<grid::DBGrid::Column> columns() {
    using C = grid::DBGrid::Column;
    QVector<C> cols(4);
    // The names must match the fields added in bigTable(). The order matters too: benchmarks refer
    // to columns by position, 3 for the summed je and 1 for the text spmc.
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

// Shown at a working size, with its first screen painted.
void showPainted(QTableView& v) {
    // The size is set before showing, so the first layout already has it. Pending events are then
    // handled, and repaint() draws at once where update() would only queue the drawing.
    v.resize(1000, 700);
    v.show();
    QCoreApplication::processEvents();
    v.viewport()->repaint();
}

// Jumps through the rows in 97 steps, painting each screen.
void scrollPainting(benchmark::State& state, QTableView& v) {
    showPainted(v);
    auto* bar = v.verticalScrollBar();
    int step = 0;
    for (auto _ : state) {
        // Steps run from 0 to 96 and then wrap. With a maximum of 97,000 the bar goes to 0, 1000,
        // 2000 and so on up to 96,000, then back to 0. The product is taken in 64 bits because a
        // large maximum times 96 may not fit an int.
        bar->setValue(int((qint64(bar->maximum()) * (step++ % 97)) / 97));
        v.viewport()->repaint();
    }
}

void BM_GridOpen(benchmark::State& state) {
    auto& t = bigTable();
    for (auto _ : state) {
        // The grid lives for one iteration, so its construction and destruction are both timed.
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
        // Switching between two orders gives each iteration a sort that differs from the one in
        // place. There are only 977 names and 101 amounts, so both keys have many ties; in the
        // second order the unique spbh settles them.
        t.setSort(flip ? QStringLiteral("je DESC, spbh") : QStringLiteral("spmc"));
        flip = !flip;
        // Reading the first cell makes sure the new order is really needed within the timed part,
        // even if sorting is put off until a read.
        benchmark::DoNotOptimize(g.model()->index(0, 0).data());
    }
    // Clears the order on the shared table, which would otherwise stay sorted for the benchmarks
    // that follow.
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
// Nothing changes between these reads, and the result is given in the library's default unit,
// nanoseconds.
BENCHMARK(BM_GridFooterRepaint);

void BM_GridScrollPaint(benchmark::State& state) {
    auto& t = bigTable();
    grid::DBGrid g;
    g.setColumns(columns());
    g.setFrozenCols(2);
    g.setDataSet(&t);
    scrollPainting(state, g);
}
BENCHMARK(BM_GridScrollPaint)->Unit(benchmark::kMillisecond);

// The same rows in a plain view over a minimal model that holds its texts ready: the floor
// for showing and painting a grid.
class PlainModel : public QAbstractTableModel {
public:
    // Copies the values in the order the table has at this moment; later sorts or edits of the
    // table do not reach the model.
    explicit PlainModel(const db::DataSet& t) {
        rows = t.recordCount();
        for (int r = 0; r < rows; ++r) {
            codes.push_back(t.value(r, 0).toString());
            names.push_back(t.value(r, 1).toString());
            qty.push_back(t.value(r, 2).toDouble());
            amount.push_back(t.value(r, 3).toDouble());
        }
    }
    int rowCount(const QModelIndex& = {}) const override { return rows; }
    int columnCount(const QModelIndex& = {}) const override { return 4; }
    // Roles other than alignment and display get an empty QVariant. Row numbers are not checked,
    // so the index must come from this model. Numbers are formatted at each call, and amounts get
    // two decimals like the grid's je column: 2.5 becomes 2.50.
    QVariant data(const QModelIndex& i, int role) const override {
        if (role == Qt::TextAlignmentRole && i.column() >= 2) return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole) return {};
        switch (i.column()) {
        case 0:
            return codes[size_t(i.row())];
        case 1:
            return names[size_t(i.row())];
        case 2:
            return QString::number(qty[size_t(i.row())]);
        default:
            return QString::number(amount[size_t(i.row())], 'f', 2);
        }
    }
    int rows = 0;
    std::vector<QString> codes, names;
    std::vector<double> qty, amount;
};

void BM_GridShowPaint(benchmark::State& state) {
    auto& t = bigTable();
    for (auto _ : state) {
        grid::DBGrid g;
        g.setColumns(columns());
        g.setFrozenCols(2);
        g.setDataSet(&t);
        showPainted(g);
    }
}
BENCHMARK(BM_GridShowPaint)->Unit(benchmark::kMillisecond);

void BM_PlainViewShowPaint(benchmark::State& state) {
    // Filling the model happens outside the loop, so only the view is timed. The view is destroyed
    // before the model it points to.
    PlainModel model(bigTable());
    for (auto _ : state) {
        QTableView v;
        v.setModel(&model);
        showPainted(v);
    }
}
BENCHMARK(BM_PlainViewShowPaint)->Unit(benchmark::kMillisecond);

void BM_PlainViewScrollPaint(benchmark::State& state) {
    PlainModel model(bigTable());
    QTableView v;
    v.setModel(&model);
    scrollPainting(state, v);
}
BENCHMARK(BM_PlainViewScrollPaint)->Unit(benchmark::kMillisecond);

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

// The second argument limits the search to spmc, so 100,000 cells are read instead of the 400,000
// of all four columns.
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
    // Qt picks its platform plugin while QApplication is constructed, so the variable must be set
    // before that. A value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchsupport::TimeCollector rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    auto ratio = [&](const char* what, const char* ours, const char* plain) {
        // A filtered run may lack either side. Indexing the map would then insert a zero and the
        // division would be meaningless, so no line is printed.
        if (!rep.t.count(ours) || !rep.t.count(plain)) return;
        std::printf("%-22s grid %8.2f ms  plain view %8.2f ms  ratio %.2f  fastest %.2f\n", what, rep.t[ours],
                    rep.t[plain], rep.t[ours] / rep.t[plain], rep.fastest[ours] / rep.fastest[plain]);
    };
    std::printf("\n");
    ratio("show and paint", "BM_GridShowPaint", "BM_PlainViewShowPaint");
    ratio("scroll and paint", "BM_GridScrollPaint", "BM_PlainViewScrollPaint");
    benchmark::Shutdown();
    return 0;
}
