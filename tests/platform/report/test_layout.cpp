/*
 * Checks how a report layout is read from XML, written back and generated, without laying out a
 * page. Layout::fromXml turns bytes into bands and objects and reports trouble through the error
 * string, so the tests look at that string before they index into the result. Generated layouts
 * come from defaultListLayout, fed with column and memo specs, and are judged by the texts, names
 * and right edges of their objects. The tests share no state and can run in any order.
 */
#include "reportsample.h"
#include "support/fixture.h"

#include "platform/report/layout.h"
#include "platform/ui/apppaths.h"

#include <QDir>
#include <QFile>
#include <QSet>

using namespace report;

TEST(ReportLayout, XmlKeepsEveryProperty) {
    Layout l;
    l.name = QStringLiteral("采购进货单");
    l.landscape = true;
    l.marginLeft = 12.5;
    // Fill the band through this reference before the next ensureBand call, because inserting a
    // band can move the ones already in the list.
    Band& t = l.ensureBand(Band::Type::ReportTitle, 22);
    ReportObject m;
    m.name = QStringLiteral("Memo100");
    m.geometry = QRectF(1.5, 2, 80, 9);
    // Left unescaped, the < and & would make the saved XML unreadable; the quotes and the line
    // break must come back unchanged too.
    m.text = QStringLiteral("公司 <&> \"名称\"\n第二行");
    m.mask = QStringLiteral("#,##0.00");
    m.fontSize = 14;
    m.bold = true;
    m.italic = true;
    m.frame = true;
    m.wordWrap = true;
    m.alignment = Qt::AlignRight | Qt::AlignBottom;
    t.objects << m;
    ReportObject line;
    line.kind = ReportObject::Kind::Line;
    line.name = QStringLiteral("Line1");
    line.geometry = QRectF(0, 20, 190, 0);
    line.lineWidth = 0.5;
    t.objects << line;
    Band& d = l.ensureBand(Band::Type::DetailData, 6);
    d.masterField = QStringLiteral("djbh");
    d.detailField = QStringLiteral("djbh");
    l.ensureBand(Band::Type::MasterData, 7); // inserted before the detail band

    QString err;
    const Layout r = Layout::fromXml(l.toXml(), &err);
    ASSERT_TRUE(err.isEmpty()) << err.toStdString();
    EXPECT_EQ(r.name, l.name);
    EXPECT_TRUE(r.landscape);
    EXPECT_DOUBLE_EQ(r.marginLeft, 12.5);
    ASSERT_EQ(r.bands.size(), 3);
    EXPECT_EQ(r.bands[1].type, Band::Type::MasterData);
    EXPECT_EQ(r.bands[2].masterField, QStringLiteral("djbh"));
    // Stored as Memo100 and asked for as memo100, so the lookup has to ignore case.
    const ReportObject* o = r.findObject(QStringLiteral("memo100"));
    ASSERT_TRUE(o);
    EXPECT_EQ(o->text, m.text);
    EXPECT_EQ(o->mask, m.mask);
    EXPECT_EQ(o->geometry, m.geometry);
    EXPECT_TRUE(o->bold && o->italic && o->frame && o->wordWrap);
    EXPECT_EQ(o->alignment, m.alignment);
    EXPECT_DOUBLE_EQ(o->fontSize, 14);
    const ReportObject* lo = r.findObject(QStringLiteral("Line1"));
    ASSERT_TRUE(lo);
    EXPECT_EQ(lo->kind, ReportObject::Kind::Line);
    EXPECT_DOUBLE_EQ(lo->lineWidth, 0.5);
}

TEST(ReportLayout, BadFilesGiveAReason) {
    // Among the inputs are a wrong root element, an absent or unknown version, an unknown band
    // type, a band given twice, a coordinate that is no number and an unclosed memo. Margins of
    // 200 and 20 mm add up to 220, more than the 210 mm page.
    const char* cases[] = {
        "",
        "not xml at all",
        "<grid version=\"1\"/>",
        "<report name=\"x\"/>",
        "<report version=\"99\"/>",
        "<report version=\"1\"><band type=\"nonsense\"/></report>",
        "<report version=\"1\"><band type=\"summary\"/><band type=\"summary\"/></report>",
        "<report version=\"1\"><band type=\"summary\"><memo x=\"abc\"/></band></report>",
        "<report version=\"1\"><page width=\"210\" height=\"297\" left=\"200\" right=\"20\"/></report>",
        "<report version=\"1\"><band type=\"summary\"><memo name=\"M\">unclosed</band></report>",
    };
    for (const char* c : cases) {
        QString err;
        const Layout l = Layout::fromXml(QByteArray(c), &err);
        EXPECT_FALSE(err.isEmpty()) << c;
        // A refused file must not hand back what was read before the fault: the second summary
        // band fails after a first one that was in order.
        EXPECT_TRUE(l.bands.isEmpty()) << c;
    }
}

TEST(ReportLayout, PageOutsideWhatCanBePrintedIsRefused) {
    const struct {
        const char* page;
        const char* reason;
    } cases[] = {
        {"width=\"210\" height=\"297\" left=\"-5\"", "页边距不能为负数"},
        {"width=\"210\" height=\"297\" bottom=\"-0.5\"", "页边距不能为负数"},
        {"width=\"1e300\" height=\"297\"", "过大"},
        {"width=\"210\" height=\"100000\"", "过大"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        QString err;
        // The summary band is valid, so a refusal can come from the page values alone.
        const QByteArray xml = QByteArray("<report version=\"1\"><page ") + c.page +
                               "/><band type=\"summary\"/></report>";
        const Layout l = Layout::fromXml(xml, &err);
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.reason))) << err.toStdString();
        EXPECT_TRUE(l.bands.isEmpty());
    }
    // The largest ordinary paper still loads.
    QString err;
    const Layout a0 = Layout::fromXml("<report version=\"1\"><page width=\"841\" height=\"1189\"/></report>",
                                      &err);
    EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    EXPECT_DOUBLE_EQ(a0.pageHeight, 1189);
}

// Unnamed elements get a name counted up per kind, skipping names already met in whatever case.
// Element 0 is the given memo2; i = 0 makes a rect, Object1; i = 1 makes the first memo, Memo1; i
// = 3 makes the next, which passes over the taken Memo2 and becomes Memo3.
TEST(ReportLayout, ManyUnnamedMemosGetDistinctNames) {
    QByteArray xml = "<report version=\"1\"><band type=\"masterData\">";
    xml += "<memo name=\"memo2\"/>"; // taken already, in another case
    const int count = 20000;
    for (int i = 0; i < count; ++i)
        xml += i % 2 ? "<memo/>" : "<rect/>";
    xml += "<memo name=\"Memo1\"/></band></report>";
    QString err;
    const Layout l = Layout::fromXml(xml, &err);
    ASSERT_TRUE(err.isEmpty()) << err.toStdString();
    const auto& objects = l.band(Band::Type::MasterData)->objects;
    ASSERT_EQ(objects.size(), count + 2);
    EXPECT_EQ(objects[1].name, QStringLiteral("Object1"));
    EXPECT_EQ(objects[2].name, QStringLiteral("Memo1"));
    EXPECT_EQ(objects[4].name, QStringLiteral("Memo3"));
    QSet<QString> generated;
    // Indexes 1 to 20000 are the generated names; the given ones at 0 and 20001 stay out.
    // Lower-casing makes two names that differ in case alone count as one, which would bring the
    // set below 20000.
    for (int i = 1; i <= count; ++i)
        generated.insert(objects[i].name.toLower());
    EXPECT_EQ(generated.size(), count);
    EXPECT_FALSE(generated.contains(QStringLiteral("memo2")));
}

// A memo spec is a name with an optional caption after a colon: Memo22 is found under its bare
// name, and its caption becomes another object, with a colon added to the text.
TEST(ReportLayout, DefaultListLayoutHasTheMemosAndColumns) {
    const Layout l = defaultListLayout(
        QStringLiteral("采购进货单"), lineColumns(),
        listMemos({QStringLiteral("Memo100"), QStringLiteral("Memo18"), QStringLiteral("Memo22:单据编号"),
                   QStringLiteral("Memo15:进货日期"), QStringLiteral("Memo88")}));
    for (const char* n : {"Memo100", "Memo18", "Memo22", "Memo15", "Memo88"})
        EXPECT_TRUE(l.findObject(QString::fromLatin1(n))) << n;
    // The caption of a memo is a separate fixed text beside it.
    bool caption = false;
    for (const auto& o : l.band(Band::Type::ReportTitle)->objects)
        caption = caption || o.text == QStringLiteral("单据编号:");
    EXPECT_TRUE(caption);
    ASSERT_TRUE(l.band(Band::Type::MasterData));
    QStringList data;
    for (const auto& o : l.band(Band::Type::MasterData)->objects)
        data << o.text;
    EXPECT_EQ(data, (QStringList{"[spbh]", "[spmc]", "[sl]", "[je]"}));
    QStringList sums;
    for (const auto& o : l.band(Band::Type::Summary)->objects)
        sums << o.text;
    EXPECT_TRUE(sums.contains(QStringLiteral("[SUM(je)]")));
    EXPECT_TRUE(sums.contains(QStringLiteral("合计")));
    EXPECT_FALSE(l.landscape);
    const QStringList names = l.objectNames();
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << "object names must be unique";
    // Every object lies within the printable width.
    for (const auto& b : l.bands)
        for (const auto& o : b.objects)
            EXPECT_LE(o.geometry.right(), l.contentWidth() + 0.1) << o.name.toStdString();
}

TEST(ReportLayout, WideListTurnsLandscapeAndFits) {
    QList<ColumnSpec> cols;
    for (int i = 0; i < 14; ++i)
        cols << ColumnSpec{QStringLiteral("f%1").arg(i), QStringLiteral("列%1").arg(i), 100, {}, false};
    // Nothing here asks for landscape; defaultListLayout turns the page itself for fourteen
    // columns. The last right edge must meet the printable width from both sides, so columns that
    // fall short fail as well.
    const Layout l = defaultListLayout(QStringLiteral("宽表"), cols);
    EXPECT_TRUE(l.landscape);
    double right = 0;
    for (const auto& o : l.band(Band::Type::MasterData)->objects)
        right = std::max(right, o.geometry.right());
    EXPECT_NEAR(right, l.contentWidth(), 0.01);
}

// Every built-in layout reads, and what it prints lies on its paper: no object runs past the
// right margin, whichever way the page is turned (a tenth of a millimetre is the rounding of
// widths shared out from grid columns).
TEST(ReportLayout, BuiltInLayoutsFitTheirPaper) {
    const QStringList files = QDir(QStringLiteral(":/reports")).entryList({QStringLiteral("*.frf")});
    // With no resources found the loop would check nothing and the test would pass, hence the
    // fatal check.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile f(QStringLiteral(":/reports/") + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QString error;
        const Layout l = Layout::fromXml(f.readAll(), &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        for (const Band& b : l.bands)
            for (const ReportObject& o : b.objects)
                EXPECT_LE(o.geometry.right(), l.contentWidth() + 0.1)
                    << o.name.toStdString() << " on a paper " << l.paperWidth() << " mm wide";
    }
}
