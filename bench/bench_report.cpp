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
#include <vector>

namespace {

// Row 4 holds P4, its name, 4 and 10. The order of the fields matters, as BM_Prepare_Placed reads
// them by index 0 to 3. A report is given a plain pointer to the table, so the caller keeps the
// table alive for as long as the report uses it.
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

// The columns stand in the order of the fields in lines(). BM_Prepare_Placed relies on that: it
// fills the data band's memos by position and writes its totals into memos 2 and 3 of the summary.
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

// The result line in main names 10,000 rows as fixed text, so the two have to change together.
constexpr int kPrepareRows = 10000;

db::MemTable& preparedLines() {
    static const std::unique_ptr<db::MemTable> t = lines(kPrepareRows);
    return *t;
}

qsizetype itemCount(const QList<report::PreparedPage>& pages) {
    qsizetype n = 0;
    for (const report::PreparedPage& p : pages)
        n += p.items.size();
    return n;
}

void BM_Prepare_Report(benchmark::State& state) {
    report::Report r;
    r.setLayout(layout());
    r.setDataSet(QStringLiteral("master"), &preparedLines());
    for (auto _ : state)
        if (!r.prepare()) state.SkipWithError("prepare failed");
    state.counters["pages"] = r.pageCount();
    // Pages and items are reported on both sides, which shows whether the two times stand for the
    // same amount of output.
    state.counters["items"] = double(itemCount(r.pages()));
}
BENCHMARK(BM_Prepare_Report)->Unit(benchmark::kMillisecond);

// The limit: a preparer written for this one layout. Each row's texts are made straight from
// typed values (the texts as stored, QString::number for the numbers: no mask, a floor), the
// band's memos are copied with them to their places, and pages are cut at the same heights.
void BM_Prepare_Placed(benchmark::State& state) {
    const report::Layout l = layout();
    db::MemTable& t = preparedLines();
    const int n = t.recordCount();
    // The values leave the table before the loop, so reading and converting them is not part of
    // the timed limit.
    std::vector<QString> spbh(static_cast<size_t>(n)), spmc(static_cast<size_t>(n));
    std::vector<double> sl(static_cast<size_t>(n)), je(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r) {
        spbh[size_t(r)] = t.value(r, 0).toString();
        spmc[size_t(r)] = t.value(r, 1).toString();
        sl[size_t(r)] = t.value(r, 2).toDouble();
        je[size_t(r)] = t.value(r, 3).toDouble();
    }
    using Type = report::Band::Type;
    // These references are taken without a null check, so the layout has to contain all five
    // bands.
    const report::Band& title = *l.band(Type::ReportTitle);
    const report::Band& header = *l.band(Type::ColumnHeader);
    const report::Band& data = *l.band(Type::MasterData);
    const report::Band& summary = *l.band(Type::Summary);
    const report::Band& footer = *l.band(Type::PageFooter);
    // The top of the page footer, and with it the lowest point that rows and the summary may
    // reach.
    const double bottom = l.paperHeight() - l.marginBottom - footer.height;
    QList<report::PreparedPage> placed;
    for (auto _ : state) {
        QList<report::PreparedPage> pages;
        // Indexed by column like the memos, so only 2 and 3 are used. Over 10,000 rows they come
        // to 49,995,000 and 124,987,500.
        double sums[4] = {0, 0, 0, 0};
        for (int r = 0; r < n; ++r) {
            sums[2] += sl[size_t(r)];
            sums[3] += je[size_t(r)];
        }
        double y = 0;
        // Copies a band's memos to the last page, so a page must exist. Memo positions are
        // relative to their band; the left margin and the band's top turn them into page
        // positions. Only the text is replaced, by what textOf returns for the memo's index.
        auto put = [&](const report::Band& b, double at, auto&& textOf) {
            auto& items = pages.last().items;
            for (qsizetype k = 0; k < b.objects.size(); ++k) {
                report::ReportObject& c = items.emplace_back(b.objects[k]);
                c.geometry.translate(l.marginLeft, at);
                c.text = textOf(k);
            }
        };
        auto same = [](const report::Band& b) { return [&b](qsizetype k) { return b.objects[k].text; }; };
        auto newPage = [&] {
            if (!pages.isEmpty()) put(footer, bottom, same(footer));
            // Taken after the footer is placed and before the new page is added, when last() is
            // still the full page. Its item count is a good guess for the next one and saves
            // regrowing the list.
            const qsizetype before = pages.isEmpty() ? 0 : pages.last().items.size();
            pages.emplace_back().items.reserve(before);
            y = l.marginTop;
            if (pages.size() == 1) {
                put(title, y, same(title));
                y += title.height;
            }
            put(header, y, same(header));
            y += header.height;
        };
        newPage();
        const double bodyStart = y;
        for (int r = 0; r < n; ++r) {
            // With 100 of room and rows of 20, the fifth ends exactly at the limit and stays, the
            // sixth moves on. The tolerance keeps rounding in the summed y from pushing out a row
            // that just fits. The second test keeps a row too tall for the first page from leaving
            // that page without rows.
            if (y + data.height > bottom + 1e-6 && y > bodyStart + 1e-6) newPage();
            put(data, y, [&](qsizetype k) {
                switch (k) {
                case 0:
                    return spbh[size_t(r)];
                case 1:
                    return spmc[size_t(r)];
                case 2:
                    return QString::number(sl[size_t(r)], 'f', 2);
                default:
                    return QString::number(je[size_t(r)], 'f', 2);
                }
            });
            y += data.height;
        }
        // A summary that no longer fits gets a page of its own, with the column header above it.
        if (y + summary.height > bottom + 1e-6) newPage();
        put(summary, y, [&](qsizetype k) {
            return k == 2 || k == 3 ? QString::number(sums[k], 'f', 2) : summary.objects[k].text;
        });
        // newPage places the footer only on the page it leaves, so the last page gets its footer
        // here.
        put(footer, bottom, same(footer));
        benchmark::DoNotOptimize(pages.size());
        // Keeps the last result for the counters. QList shares its data, so this copies no items;
        // the previous pass's pages are freed here, within the timed loop.
        placed = pages;
    }
    state.counters["pages"] = double(placed.size());
    state.counters["items"] = double(itemCount(placed));
}
BENCHMARK(BM_Prepare_Placed)->Unit(benchmark::kMillisecond);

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
// The sizes let the library fit a growth curve: from 2,000 to 16,000 memos, linear work grows 8
// times, quadratic work 64 times, as it would if each new name were compared with all earlier
// ones.
BENCHMARK(LoadUnnamedMemos)->Arg(2000)->Arg(4000)->Arg(16000)->Complexity()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Has to be set before the QApplication is created, which reads it to choose the platform
    // plugin.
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
