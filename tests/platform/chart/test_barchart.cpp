/*
 * Drives BarChart from outside, through its setters, its saved pictures and the graphics items of
 * the chart beneath it. Values go in by addSeries() or fromDataSet(); results are read back
 * through the getters, image files sampled pixel by pixel, or text items found in the chart.
 * Reading texts depends on order: picture() is called first, after the resize or new values it
 * should reflect. One test also runs the event loop by hand, to compare a picture taken at once
 * with one taken after things settle.
 */
#include "support/fixture.h"

#include "platform/chart/barchart.h"
#include "platform/db/memtable.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFile>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImageReader>
#include <QLegend>

using chart::BarChart;

namespace {

// Pads each number to two digits, "01月" to "12月", so a text sort keeps calendar order.
QStringList months() {
    QStringList m;
    for (int i = 1; i <= 12; ++i)
        m << QStringLiteral("%1月").arg(i, 2, 10, QLatin1Char('0'));
    return m;
}

// Looks only at direct children of the chart and only at simple text items. QGraphicsTextItem is a
// separate class, so the texts gathered by axisTexts() never turn up here.
QStringList labelTexts(const BarChart& c) {
    QStringList out;
    for (QGraphicsItem* i : c.chart()->childItems())
        if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(i)) out << t->text();
    return out;
}

} // namespace

class BarChartTest : public HomeTest {};

TEST_F(BarChartTest, SavesBmpAndPngByTheExtension) {
    BarChart c;
    c.resize(700, 400);
    c.setTitle(QStringLiteral("2026年采购额图表"));
    c.setCategories(months());
    c.addSeries(QStringLiteral("采购额"), {120, 80.5, 0, 300, 150, 90, 60, 45, 210, 330, 20, 75}, Qt::red);
    struct Case {
        const char* file;
        const char* format;
        QByteArray magic;
    } cases[] = {{"chart.bmp", "bmp", "BM"},
                 {"chart.BMP", "bmp", "BM"},
                 {"chart.png", "png", "\x89PNG"},
                 {"图表.PNG", "png", "\x89PNG"}};
    for (const auto& k : cases) {
        const QString path = homeFile(QString::fromUtf8(k.file));
        ASSERT_TRUE(c.savePicture(path)) << k.file;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Four bytes cover the longest magic; the prefix test lets the two-byte "BM" match as
        // well.
        EXPECT_TRUE(f.read(4).startsWith(k.magic)) << k.file;
        f.close();
        QImageReader r(path);
        EXPECT_EQ(r.format(), QByteArray(k.format)) << k.file;
        EXPECT_EQ(r.size(), QSize(700, 400)) << k.file;
    }
    // An extension that is refused must also leave no file behind, hence the second check.
    EXPECT_FALSE(c.savePicture(homeFile(QStringLiteral("chart.jpg"))));
    EXPECT_FALSE(QFile::exists(homeFile(QStringLiteral("chart.jpg"))));
    EXPECT_FALSE(c.savePicture(homeFile(QStringLiteral("missing/dir/chart.png"))));
    // The picture has the red bars on white.
    const QImage img(homeFile(QStringLiteral("chart.png")));
    // Every second pixel is sampled both ways, so 700 x 400 gives 350 x 200 = 70000 samples. The
    // white limit of 280000 / 8 = 35000 therefore asks for more than half of them.
    int red = 0, white = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) {
            const QColor px = img.pixelColor(x, y);
            red += px.red() > 200 && px.green() < 60 && px.blue() < 60;
            white += px == Qt::white;
        }
    EXPECT_GT(red, 500);
    EXPECT_GT(white, img.width() * img.height() / 8);
    // Optional: when the variable names a directory, a copy of the picture is kept there to look
    // at.
    const QByteArray dir = qgetenv("REPORT_SHOTS");
    if (!dir.isEmpty()) {
        EXPECT_TRUE(c.savePicture(QString::fromLocal8Bit(dir) + QStringLiteral("/chart.png")));
    }
}

TEST_F(BarChartTest, SeriesFromADataSetWithNullsAsZero) {
    db::MemTable t;
    t.addField(QStringLiteral("yearmonth"), db::FieldType::Text);
    t.addField(QStringLiteral("sumwqsje"), db::FieldType::Float, 0, QStringLiteral("销售额"));
    t.addField(QStringLiteral("summl"), db::FieldType::Float);
    t.createDataSet();
    const QVariant amounts[] = {1234.5, QVariant(), 99.125};
    for (int i = 0; i < 3; ++i) {
        t.append();
        t.fieldByName(QStringLiteral("yearmonth")).setValue(months()[i]);
        t.fieldByName(QStringLiteral("sumwqsje")).setValue(amounts[i]);
        t.fieldByName(QStringLiteral("summl")).setValue(i * 10.0);
        t.post();
    }
    BarChart c;
    c.setValueFormat(QStringLiteral("0.00"));
    c.fromDataSet(&t, QStringLiteral("yearmonth"), {QStringLiteral("sumwqsje"), QStringLiteral("summl")},
                  {QString(), QStringLiteral("利润")});
    EXPECT_EQ(c.categories(), months().mid(0, 3));
    ASSERT_EQ(c.seriesCount(), 2);
    EXPECT_EQ(c.seriesName(0), QStringLiteral("销售额")) << "an empty name takes the field's label";
    EXPECT_EQ(c.seriesName(1), QStringLiteral("利润"));
    // Calling again replaces the earlier series: had it appended, index 1 would still be "利润".
    // With no names given, "summl" has no label and falls back to its field name.
    c.fromDataSet(&t, QStringLiteral("yearmonth"), {QStringLiteral("sumwqsje"), QStringLiteral("summl")});
    EXPECT_EQ(c.seriesName(0), QStringLiteral("销售额"));
    EXPECT_EQ(c.seriesName(1), QStringLiteral("summl"));
    EXPECT_EQ(c.seriesValues(0), (QList<double>{1234.5, 0, 99.125}));
    EXPECT_EQ(c.seriesValues(1), (QList<double>{0, 10, 20}));
    // Both value fields share one QBarSeries, as one bar set each.
    auto* bars = qobject_cast<QBarSeries*>(c.chart()->series().value(0));
    ASSERT_TRUE(bars);
    ASSERT_EQ(bars->count(), 2);
    EXPECT_EQ(bars->barSets()[0]->label(), QStringLiteral("销售额"));
    EXPECT_TRUE(c.chart()->legend()->isVisible());

    // Value labels follow the mask; off removes them.
    c.resize(600, 400);
    // The image is dropped; the call is made so the labels are read after a rendering at the new
    // size.
    c.picture();
    const QStringList labels = labelTexts(c);
    // 99.125 is exact in binary, so "99.13" pins a tie rounding up; half-to-even would give
    // "99.12".
    for (const char* s : {"1234.50", "0.00", "99.13", "20.00"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(s))) << s;
    c.setValueLabels(false);
    EXPECT_TRUE(labelTexts(c).isEmpty());
}

// Values are fitted to the three categories: {5} is padded to 5, 0, 0 and the five-value list
// loses its 4 and 5. A chart with no series must still give a picture.
TEST_F(BarChartTest, ShortOrLongValueListsFitTheCategories) {
    BarChart c;
    c.setCategories({QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")});
    c.addSeries(QStringLiteral("短"), {5});
    c.addSeries(QStringLiteral("长"), {1, 2, 3, 4, 5});
    EXPECT_EQ(c.seriesValues(0), (QList<double>{5, 0, 0}));
    EXPECT_EQ(c.seriesValues(1), (QList<double>{1, 2, 3}));
    c.clearSeries();
    EXPECT_EQ(c.seriesCount(), 0);
    EXPECT_FALSE(c.picture().isNull());
}

namespace {

// Axis texts of the chart's scene that would be drawn.
QStringList axisTexts(BarChart& c) {
    // Searches the whole scene, nested items included, and skips hidden or parentless texts.
    // Sorting makes two results comparable whatever order the scene returns.
    QStringList out;
    for (QGraphicsItem* i : c.chart()->scene()->items())
        if (auto* t = dynamic_cast<QGraphicsTextItem*>(i); t && t->isVisible() && t->parentItem() != nullptr)
            out << t->toPlainText();
    out.sort();
    return out;
}

} // namespace

// A picture taken right after new values, before the event loop has run, shows only the
// axes of those values.
TEST_F(BarChartTest, NewValuesLeaveNoOldAxisBehind) {
    BarChart c;
    c.resize(600, 400);
    c.show();
    c.setCategories(months());
    c.addSeries(QStringLiteral("采购额"), QList<double>(12, 0.0));
    for (int k = 0; k < 3; ++k)
        QCoreApplication::processEvents();
    c.picture();
    const QStringList empty = axisTexts(c);

    c.clearSeries();
    c.addSeries(QStringLiteral("采购额"), {56, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 10});
    c.picture();
    const QStringList atOnce = axisTexts(c);
    // processEvents() alone does not deliver deferred deletes posted at this level, so they are
    // sent by type before the settled state is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int k = 0; k < 3; ++k)
        QCoreApplication::processEvents();
    c.picture();
    const QStringList settled = axisTexts(c);
    EXPECT_EQ(atOnce.join(QLatin1Char(' ')).toStdString(), settled.join(QLatin1Char(' ')).toStdString());
    // Guards the comparison above: if the axis had not changed from the all-zero values, equal
    // texts would prove nothing.
    EXPECT_NE(settled, empty);
    // A leftover category axis would show "01月" twice.
    EXPECT_EQ(settled.count(QStringLiteral("01月")), 1);
}
