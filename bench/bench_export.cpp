// Writing a 100,000 x 10 grid to a workbook beside the workbook writer doing the same cells
// alone, with the memory each adds at its peak; and a 10,000-row report to PDF beside the
// same prepared items drawn plainly (one font, one pen, no clip, no save). Ratios printed.
#include "platform/db/memtable.h"
#include "platform/grid/dbgrid.h"
#include "platform/office/excel.h"
#include "platform/report/engine.h"
#include "platform/report/layout.h"
#include "platform/report/report.h"

#include "support/time_collector.h"

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Shared by the table, the grid columns and the raw writer, so both sides write the same million
// cells.
constexpr int kExportRows = 100000;
constexpr int kExportCols = 10;
constexpr int kReportRows = 10000;

QTemporaryDir* g_dir = nullptr;

// A figure of /proc/self/status in KB ("VmRSS:" now, "VmHWM:" the peak since the last reset).
long statusKb(const char* key) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(std::strlen(key))).trimmed().split(' ').value(0).toLong();
    return 0;
}

// The peak a run adds to what the process holds when it starts: the kernel's peak is set back
// to the memory held now first (a process's maximum only ever rises otherwise).
struct PeakGrowth {
    long before;
    // The reset comes before the reading of VmRSS, so that before and the new peak start from the
    // same level. Create the object right before the work to be measured.
    PeakGrowth() {
        QFile f(QStringLiteral("/proc/self/clear_refs"));
        if (f.open(QIODevice::WriteOnly)) f.write("5");
        before = statusKb("VmRSS:");
    }
    // Reads the peak at the moment of the call, so call it once the work is done. With 204800 KB
    // before and a peak of 215040 KB it gives 10 MB.
    double mb() const { return (statusKb("VmHWM:") - before) / 1024.0; }
};

// Peak memory an export added, in MB, the largest of its runs.
std::map<std::string, double> g_growthMb;

void keepGrowth(const char* what, const PeakGrowth& p) {
    // The first use of a name creates its entry as 0, so the maximum is right from the first run
    // on.
    double& mb = g_growthMb[what];
    mb = std::max(mb, p.mb());
}

// Built on the first call and shared afterwards. main calls it before the benchmarks, which keeps
// the filling out of both times and out of both memory figures.
db::MemTable& exportTable() {
    static std::unique_ptr<db::MemTable> t = [] {
        auto m = std::make_unique<db::MemTable>();
        // Even columns hold text and odd ones numbers. The fill loop, exportColumns and
        // BM_Export_Writer all repeat this c % 2 test and must stay in step with it.
        for (int c = 0; c < kExportCols; ++c)
            m->addField(QStringLiteral("f%1").arg(c), c % 2 ? db::FieldType::Float : db::FieldType::Text);
        m->createDataSet();
        m->disableControls();
        for (int i = 0; i < kExportRows; ++i) {
            m->append();
            // Row 3, for example, gets 4.75 in column 1 and 商品3-2 in column 2.
            for (int c = 0; c < kExportCols; ++c) {
                if (c % 2)
                    m->setCurrentValue(c, (i % 101) * 1.25 + c);
                else
                    m->setCurrentValue(c, QStringLiteral("商品%1-%2").arg(i % 977).arg(c));
            }
            m->post();
        }
        m->enableControls();
        m->mergeChangeLog();
        m->first();
        return m;
    }();
    return *t;
}

QVector<grid::DBGrid::Column> exportColumns() {
    QVector<grid::DBGrid::Column> cols(kExportCols);
    for (int c = 0; c < kExportCols; ++c) {
        cols[c].fieldName = QStringLiteral("f%1").arg(c);
        cols[c].title = QStringLiteral("列%1").arg(c);
        if (c % 2) cols[c].displayFormat = QStringLiteral("0.00");
    }
    return cols;
}

// The grid and its columns are set up once outside the loop; only the writing of the workbook is
// timed. The table is a static, so it outlives the grid that points to it.
void BM_Export_Grid(benchmark::State& state) {
    auto& t = exportTable();
    grid::DBGrid g;
    g.setColumns(exportColumns());
    g.setDataSet(&t);
    const QString path = g_dir->filePath("grid.xlsx");
    for (auto _ : state) {
        const PeakGrowth peak;
        if (!office::writeGridXlsx(path, QStringLiteral("商品列表"), g)) state.SkipWithError("export failed");
        keepGrowth("grid", peak);
    }
}
// The count is fixed at two passes, since each one writes the whole workbook.
BENCHMARK(BM_Export_Grid)->Unit(benchmark::kMillisecond)->Iterations(2);

// The writer alone in its constant-memory mode, with the values the grid holds.
void BM_Export_Writer(benchmark::State& state) {
    auto& t = exportTable();
    // The writer is a C library that opens the file by a byte string, so the path is put into the
    // encoding of the local file system.
    const QByteArray path = QFile::encodeName(g_dir->filePath("raw.xlsx"));
    for (auto _ : state) {
        const PeakGrowth peak;
        lxw_workbook_options o{};
        // In this mode a row is flushed once a later one is begun, so cells must be written in row
        // order: the merged title in row 0, the headings in row 1, the data from row 2 on.
        o.constant_memory = LXW_TRUE;
        lxw_workbook* wb = workbook_new_opt(path.constData(), &o);
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        lxw_format* num = workbook_add_format(wb);
        format_set_num_format(num, "0.00");
        worksheet_merge_range(ws, 0, 0, 0, kExportCols - 1, "商品列表", nullptr);
        for (int c = 0; c < kExportCols; ++c)
            worksheet_write_string(ws, 1, lxw_col_t(c), QStringLiteral("列%1").arg(c).toUtf8().constData(),
                                   nullptr);
        for (int r = 0; r < kExportRows; ++r) {
            for (int c = 0; c < kExportCols; ++c) {
                const QVariant v = t.value(r, c);
                if (c % 2)
                    worksheet_write_number(ws, lxw_row_t(r + 2), lxw_col_t(c), v.toDouble(), num);
                else
                    worksheet_write_string(ws, lxw_row_t(r + 2), lxw_col_t(c), v.toString().toUtf8().constData(),
                                           nullptr);
            }
        }
        // Assembles the file and frees the workbook with its sheet and format. The peak is taken
        // after it, so that this last step counts too.
        workbook_close(wb);
        keepGrowth("writer", peak);
    }
}
BENCHMARK(BM_Export_Writer)->Unit(benchmark::kMillisecond)->Iterations(2);

// Row 7, for example, is P7 with sl 7 and je 17.5. The field names are those that reportLayout
// refers to.
std::unique_ptr<db::MemTable> reportLines() {
    auto t = std::make_unique<db::MemTable>();
    t->addField(QStringLiteral("spbh"), db::FieldType::Text);
    t->addField(QStringLiteral("spmc"), db::FieldType::Text);
    t->addField(QStringLiteral("sl"), db::FieldType::Float);
    t->addField(QStringLiteral("je"), db::FieldType::Float);
    t->createDataSet();
    for (int i = 0; i < kReportRows; ++i) {
        t->append();
        t->setCurrentValue(0, QStringLiteral("P%1").arg(i));
        t->setCurrentValue(1, QStringLiteral("不锈钢螺丝%1").arg(i));
        t->setCurrentValue(2, double(i % 100));
        t->setCurrentValue(3, i * 2.5);
        t->post();
    }
    return t;
}

// Used by the fixture and by BM_Pdf_Plain, so that both sides draw the same layout.
report::Layout reportLayout() {
    return report::defaultListLayout(
        QStringLiteral("销售明细"),
        {{QStringLiteral("spbh"), QStringLiteral("商品编号"), 90, {}, false},
         {QStringLiteral("spmc"), QStringLiteral("商品名称"), 160, {}, false},
         {QStringLiteral("sl"), QStringLiteral("数量"), 70, QStringLiteral("0.00"), true},
         {QStringLiteral("je"), QStringLiteral("金额"), 90, QStringLiteral("#,##0.00"), true}},
        {{QStringLiteral("Memo100"), {}, report::LayoutMemo::Place::Company},
         {QStringLiteral("Memo18"), QStringLiteral("操作员"), report::LayoutMemo::Place::BelowRight}});
}

// The report gets a bare pointer to lines. Members are destroyed in reverse order, so with lines
// declared first the report goes before the table it points to.
struct ReportFixture {
    std::unique_ptr<db::MemTable> lines = reportLines();
    report::Report r;
    ReportFixture() {
        r.setLayout(reportLayout());
        r.setDataSet(QStringLiteral("master"), lines.get());
        if (!r.prepare()) throw std::runtime_error("the report fixture did not prepare");
    }
};

// main makes the first call, so filling the table and preparing the report stay outside the timed
// loops.
ReportFixture& reportFixture() {
    static ReportFixture f;
    return f;
}

std::map<std::string, double> g_pdfBytes;
int g_pages = 0;

// Only exportPdf is timed. The page count and file size are read after the loop, from the last
// file written, for the summary in main.
void BM_Pdf_Report(benchmark::State& state) {
    auto& f = reportFixture();
    const QString path = g_dir->filePath("report.pdf");
    for (auto _ : state)
        if (!f.r.exportPdf(path)) state.SkipWithError("pdf failed");
    g_pages = f.r.pageCount();
    g_pdfBytes["report"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_Pdf_Report)->Unit(benchmark::kMillisecond);

// The same items, laid out as an export lays them out, drawn plainly into the same kind of
// buffer: the font set when it changes, the pen once, no clip and no save per item.
void BM_Pdf_Plain(benchmark::State& state) {
    auto& f = reportFixture();
    const report::Layout layout = reportLayout();
    const QString path = g_dir->filePath("plain.pdf");
    for (auto _ : state) {
        // The pages are built anew in every pass, so layout is part of the time on this side.
        const QList<report::PreparedPage> pages = report::buildPages(layout, f.lines.get(), nullptr);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            // The inner block ends the painter and then the writer before the buffer is read
            // below; the PDF is complete only once painting has ended.
            QPdfWriter w(&buffer);
            w.setResolution(300);
            w.setPageSize(QPageSize(QPageSize::A4));
            w.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter p(&w);
            // Dots per millimetre, 300 / 25.4 or about 11.81. Item positions are in millimetres,
            // so the 210 mm width of an A4 page comes to about 2480 dots.
            const double k = w.resolution() / 25.4;
            QPen pen(Qt::black);
            // 0.5 * 11.81 / 4 is about 1.48 dots, a line of 0.125 mm.
            pen.setWidthF(0.5 * k / 4);
            p.setPen(pen);
            QString family;
            // No font has this size, so the first memo with text always sets the font.
            double size = -1;
            bool bold = false;
            for (int i = 0; i < pages.size(); ++i) {
                // The writer begins on its first page, so a new one is called for only from the
                // second on.
                if (i > 0) w.newPage();
                for (const report::ReportObject& o : pages[i].items) {
                    const QRectF r(o.geometry.x() * k, o.geometry.y() * k, o.geometry.width() * k,
                                   o.geometry.height() * k);
                    switch (o.kind) {
                    case report::ReportObject::Kind::Memo:
                        if (o.frame) p.drawRect(r);
                        // The frame is already drawn by now: an empty memo keeps its box and skips
                        // the font and the text.
                        if (o.text.isEmpty()) break;
                        if (o.fontFamily != family || o.fontSize != size || o.bold != bold) {
                            QFont font(o.fontFamily);
                            font.setPointSizeF(o.fontSize);
                            font.setBold(o.bold);
                            font.setStyleStrategy(QFont::PreferNoShaping);
                            p.setFont(font);
                            family = o.fontFamily;
                            size = o.fontSize;
                            bold = o.bold;
                        }
                        // Text is inset by 0.7 mm, about 8 dots, on the left and the right.
                        // pageText is given the page number counted from 1 and the total number of
                        // pages.
                        p.drawText(r.adjusted(0.7 * k, 0, -0.7 * k, 0), int(o.alignment),
                                   report::pageText(o.text, i + 1, int(pages.size())));
                        break;
                    case report::ReportObject::Kind::Line:
                        p.drawLine(r.topLeft(), r.bottomRight());
                        break;
                    case report::ReportObject::Kind::Rect:
                        p.drawRect(r);
                        break;
                    default:
                        break;
                    }
                }
            }
        }
        // The finished bytes go to a real file inside the loop, so the time covers the disk write
        // as well.
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(buffer.data());
    }
    g_pdfBytes["plain"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_Pdf_Plain)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    g_dir = new QTemporaryDir;
    // This call and the next build the shared data now, before any clock runs.
    exportTable();
    reportFixture();
    benchsupport::TimeCollector rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    // Says nothing when a filter left out either side, which also keeps [] from adding a zero to
    // divide by. Three ratios are printed: of the times, of the processor times and of the fastest
    // runs.
    auto ratio = [&](const char* what, const char* ours, const char* raw, double goal) {
        if (!rep.t.count(ours) || !rep.t.count(raw)) return;
        std::printf(
            "%-24s program %8.1f ms  limit %8.1f ms  ratio %.2f  cpu ratio %.2f  fastest %.2f  (goal <= %.1f)\n",
            what, rep.t[ours], rep.t[raw], rep.t[ours] / rep.t[raw], rep.cpu[ours] / rep.cpu[raw],
            rep.fastest[ours] / rep.fastest[raw], goal);
    };
    std::printf("\n");
    ratio("export 100,000 x 10", "BM_Export_Grid", "BM_Export_Writer", 1.4);
    if (g_growthMb.count("grid") && g_growthMb.count("writer"))
        std::printf("%-24s program %8.1f MB  writer %7.1f MB  (goal <= 10 MB)\n", "export peak growth",
                    g_growthMb["grid"], g_growthMb["writer"]);
    ratio("PDF of 10,000 rows", "BM_Pdf_Report", "BM_Pdf_Plain", 1.2);
    if (g_pdfBytes.count("report") && g_pdfBytes.count("plain"))
        std::printf("%-24s program %8.2f MB  plain %8.2f MB  (%d pages)\n", "PDF size", g_pdfBytes["report"] / 1e6,
                    g_pdfBytes["plain"] / 1e6, g_pages);
    benchmark::Shutdown();
    delete g_dir;
    return 0;
}
