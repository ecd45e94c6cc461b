/*
 * Tests the export of a chart as a bitmap file, from the name the user picks to the message shown
 * at the end. The fixture draws a small chart of known size, and the recorder rec plays the user:
 * it hands over a file name and a yes or no, and keeps the requests and messages for checking.
 * File name and answer must therefore be set before the export is called. The last test checks the
 * naming rule alone, without a chart.
 */
#include "support/fixture.h"

#include "frames/chart_export.h"
#include "platform/chart/barchart.h"

#include <QFile>
#include <QImageReader>

namespace {

void exportChartPicture(chart::BarChart& chart) {
    frames::exportChartPicture(chart, QStringLiteral("年份采购额图表"));
}

} // namespace

namespace {

// A file that cannot be opened reads as empty, the same as an empty file.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class ChartExportTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        // The saved bitmap is expected to have exactly this size.
        chart.resize(640, 360);
        chart.setTitle(QStringLiteral("2023年采购额图表"));
        chart.setCategories({QStringLiteral("01月"), QStringLiteral("02月")});
        chart.addSeries(QStringLiteral("采购额"), {120, 80}, Qt::red);
    }
    chart::BarChart chart;
};

TEST_F(ChartExportTest, SavesABitmapOfTheChartsSizeUnderTheCompletedName) {
    // The name is chosen without an extension; the file is then looked for as chart.bmp.
    rec->chooseFile(homeFile(QStringLiteral("chart")));
    exportChartPicture(chart);
    ASSERT_EQ(rec->fileRequests().size(), 1);
    EXPECT_EQ(rec->fileRequests()[0].caption, "导出");
    EXPECT_TRUE(
        rec->fileRequests()[0].start.startsWith("年份采购额图表" + QDate::currentDate().toString("yyyyMMdd")));
    EXPECT_TRUE(rec->fileRequests()[0].filter.contains("*.bmp"));
    EXPECT_TRUE(rec->fileRequests()[0].callerAsksOverwrite); // it asks its own question
    QImageReader r(homeFile(QStringLiteral("chart.bmp")));
    EXPECT_EQ(r.format(), "bmp");
    EXPECT_EQ(r.size(), QSize(640, 360));
    EXPECT_EQ(rec->texts(), QStringList{"图像导出成功!"});
    EXPECT_EQ(rec->messages()[0].title, "信息框");

    // A png name gets the bitmap extension too.
    rec->clear();
    rec->chooseFile(homeFile(QStringLiteral("chart.png")));
    exportChartPicture(chart);
    EXPECT_EQ(QImageReader(homeFile(QStringLiteral("chart.png.bmp"))).format(), "bmp");
    // The name the user picked must not exist as a file of its own beside chart.png.bmp.
    EXPECT_FALSE(QFile::exists(homeFile(QStringLiteral("chart.png"))));
}

TEST_F(ChartExportTest, AnExistingFileIsReplacedOnlyAfterYes) {
    // The capital extension counts as one already, so no second .bmp is added and the existing
    // file is really hit.
    const QString path = homeFile(QStringLiteral("old.BMP"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    rec->chooseFile(path);
    rec->answerNo();
    exportChartPicture(chart);
    ASSERT_EQ(rec->messages().size(), 1);
    EXPECT_EQ(rec->messages()[0].text, "这个图像已经存在,要覆盖吗?");
    EXPECT_EQ(rec->messages()[0].title, "确认框");
    EXPECT_EQ(rec->messages()[0].icon, QMessageBox::Information);
    EXPECT_EQ(contents(path), "keep me");

    rec->clear();
    rec->chooseFile(path);
    rec->answerYes();
    exportChartPicture(chart);
    EXPECT_EQ(rec->texts(), (QStringList{"这个图像已经存在,要覆盖吗?", "图像导出成功!"}));
    EXPECT_EQ(QImageReader(path).size(), QSize(640, 360));
}

TEST_F(ChartExportTest, CancelSaysNothingAndAFailureIsReported) {
    // With no file set on the recorder, the request comes back as cancelled.
    exportChartPicture(chart); // no file chosen
    EXPECT_TRUE(rec->messages().isEmpty());
    // The folder does not exist, so the file cannot be created.
    rec->chooseFile(homeFile(QStringLiteral("missing/folder/chart.bmp")));
    exportChartPicture(chart);
    EXPECT_EQ(rec->texts(), QStringList{"图像导出时发生错误!"});
}

TEST(ChartPictureName, AddsTheBitmapExtensionUnlessThereIsOne) {
    const char* cases[][2] = {
        {"chart", "chart.bmp"},
        {"chart.BMP", "chart.BMP"},
        {"chartbmp", "chartbmp.bmp"},
        {"chart.png", "chart.png.bmp"},
        {"chart.bmp", "chart.bmp"},
        {"bmp", "bmp.bmp"},
        {"/tmp/图表.Bmp", "/tmp/图表.Bmp"},
        {"", ".bmp"},
    };
    // "chartbmp" and "bmp" show that the dot is part of what is looked for.
    for (const auto& k : cases)
        EXPECT_EQ(frames::chartPictureName(QString::fromUtf8(k[0])), QString::fromUtf8(k[1])) << k[0];
}
