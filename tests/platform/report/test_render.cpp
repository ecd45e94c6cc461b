/*
 * Runs whole reports from layout to output and checks the placed texts, the page images and the
 * PDF files. A Report takes a layout, from a file or from defaultListLayout, then memo texts, then
 * bare pointers to datasets that the test goes on owning; prepare() turns these into pages of
 * items. renderPage() and exportPdf() are also called with no prepare() before them and still give
 * filled pages. PDF files are read back through command line tools, and message boxes through the
 * recorder rec.
 */
#include "reportsample.h"
#include "support/fixture.h"

#include "platform/report/pdftext.h"
#include "platform/report/report.h"
#include "platform/ui/apppaths.h"

#include <QBuffer>
#include <QDir>
#include <QRegularExpression>

using namespace report;

namespace {

// A hand-written layout file: company and document number on top, one line per row.
const char* kSmallLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<report version="1" name="sp_test">
 <page width="210" height="297" orientation="portrait" left="10" top="10" right="10" bottom="10"/>
 <band type="reportTitle" height="20">
  <memo name="Memo100" x="0" y="0" width="190" height="9" size="14" bold="1" align="center"></memo>
  <memo name="Memo22" x="0" y="10" width="90" height="6"></memo>
 </band>
 <band type="masterData" height="6">
  <memo name="Data1" x="0" y="0" width="40" height="6" frame="1">[spbh]</memo>
  <memo name="Data2" x="40" y="0" width="80" height="6" frame="1">[spmc]</memo>
  <memo name="Data3" x="120" y="0" width="30" height="6" frame="1" mask="0.00" align="right">[je]</memo>
 </band>
</report>
)";

// Puts a layout where a user's own report files are looked for and returns its path for
// loadFromFile. The directory is created first because a fresh home need not have it.
QString writeLayout(const QString& name, const QByteArray& xml) {
    QDir().mkpath(ui::AppPaths::reportDir());
    const QString path = ui::AppPaths::reportDir() + QLatin1Char('/') + name;
    writeAll(path, xml);
    return path;
}

} // namespace

class ReportRender : public HomeTest {};

TEST_F(ReportRender, CompanyMemoAndThreeDataRows) {
    // In reportLines row n has the code P000n, the name 商品n, the quantity n and the amount 2.5
    // times n, so row 3 gives the 7.50 expected below. The table is declared before the report and
    // is therefore destroyed after it, as setDataSet gets a bare pointer.
    auto lines = reportLines(3);
    Report r;
    ASSERT_TRUE(r.loadFromFile(writeLayout(QStringLiteral("sp_test.frf"), kSmallLayout)));
    // The result tells whether the layout has a memo of that name, so the layout must be loaded
    // before the text is set.
    EXPECT_TRUE(r.setMemoText(QStringLiteral("Memo100"), QStringLiteral("华北测试商贸有限公司")));
    // A text set by the program is data: brackets in it are not field references.
    EXPECT_TRUE(r.setMemoText(QStringLiteral("Memo22"), QStringLiteral("[spmc] 加急 [PAGE#]")));
    r.setDataSet(QStringLiteral("master"), lines.get());
    ASSERT_TRUE(r.prepare());
    ASSERT_EQ(r.pageCount(), 1);
    QStringList texts;
    for (const auto& o : r.pages()[0].items)
        texts << o.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("[spmc] 加急 [PAGE#]")));
    EXPECT_EQ(texts.count(QStringLiteral("华北测试商贸有限公司")), 1);
    EXPECT_EQ(texts.filter(QRegularExpression(QStringLiteral("^商品\\d$"))),
              (QStringList{"商品1", "商品2", "商品3"}));
    EXPECT_TRUE(texts.contains(QStringLiteral("7.50"))) << "the memo's mask applies to [je]";
    // The rows stack one band height apart.
    QList<double> tops;
    for (const auto& o : r.pages()[0].items)
        if (o.name == QStringLiteral("Data2")) tops << o.geometry.top();
    ASSERT_EQ(tops.size(), 3);
    EXPECT_DOUBLE_EQ(tops[1] - tops[0], 6);
    // At 50 dots per inch, 210 mm is 210 / 25.4 x 50 = 413.4 pixels and 297 mm is 584.6, rounded
    // to 413 and 585. Pages count from 0, so page 1 of this one-page report gives a null image.
    EXPECT_EQ(r.renderPage(0, 50).size(), QSize(413, 585));
    EXPECT_TRUE(r.renderPage(1, 50).isNull());
}

// For a memo the layout lacks, setMemoText returns false and no message box appears; the memos
// before and after it in the list are still filled.
TEST_F(ReportRender, MissingMemoIsReportedAndTheOthersStillFill) {
    auto lines = reportLines(2);
    Report r;
    ASSERT_TRUE(r.loadFromFile(writeLayout(QStringLiteral("sp_test.frf"), kSmallLayout)));
    struct Fill {
        const char* memo;
        const char* text;
        bool present;
    } fills[] = {{"Memo100", "公司甲", true}, {"Memo18", "张三", false}, {"Memo22", "CGZH0001", true}};
    for (const auto& f : fills)
        EXPECT_EQ(r.setMemoText(QString::fromLatin1(f.memo), QString::fromUtf8(f.text)), f.present) << f.memo;
    EXPECT_EQ(r.findObject(QStringLiteral("Memo18")), nullptr);
    r.setDataSet(QStringLiteral("master"), lines.get());
    ASSERT_TRUE(r.prepare());
    const QStringList texts = pageTexts(r, 0);
    EXPECT_TRUE(texts.contains(QStringLiteral("公司甲")));
    EXPECT_TRUE(texts.contains(QStringLiteral("CGZH0001")));
    EXPECT_FALSE(texts.contains(QStringLiteral("张三")));
    EXPECT_TRUE(rec->messages().isEmpty());
}

// The total number of pages is known only after the last row is placed, yet page 1 must already
// show it. The sums stand in the summary band after the last row, so they are expected when p == n
// - 1 and must be absent before.
TEST_F(ReportRender, TwoThousandRowsPaginateWithPageNumbersAndASumOnTheLastPage) {
    auto lines = reportLines(2000);
    Report r;
    r.setLayout(
        defaultListLayout(QStringLiteral("采购进货单"), lineColumns(), listMemos({QStringLiteral("Memo100")})));
    r.setDataSet(QStringLiteral("master"), lines.get());
    ASSERT_TRUE(r.prepare());
    const int n = r.pageCount();
    ASSERT_GT(n, 30);
    int dataRows = 0;
    for (int p = 0; p < n; ++p) {
        const QStringList texts = pageTexts(r, p);
        EXPECT_TRUE(texts.contains(QStringLiteral("第 %1 页  共 %2 页").arg(p + 1).arg(n))) << p;
        EXPECT_EQ(texts.contains(QStringLiteral("商品编号")), true) << "column titles on every page";
        // sum of 1..2000 = 2001000, amounts 2.5 times that
        EXPECT_EQ(texts.contains(QStringLiteral("5,002,500.00")), p == n - 1) << p;
        EXPECT_EQ(texts.contains(QStringLiteral("2001000.00")), p == n - 1) << p;
        // Anchored at both ends, the pattern counts texts that are a product code and nothing
        // else. A page break that drops or repeats a row would move the total away from 2000.
        dataRows += int(texts.filter(QRegularExpression(QStringLiteral("^P\\d{4}$"))).size());
        // Nothing runs into the footer or off the paper.
        for (const auto& o : r.pages()[p].items)
            EXPECT_LE(o.geometry.bottom(), 297 - 10 + 0.01);
    }
    EXPECT_EQ(dataRows, 2000);
    EXPECT_EQ(pageTexts(r, 0).count(QStringLiteral("P0001")), 1);
    EXPECT_TRUE(pageTexts(r, n - 1).contains(QStringLiteral("P2000")));
}

TEST_F(ReportRender, PdfCarriesTheChineseTextInAnEmbeddedFont) {
    auto lines = reportLines(60, QStringLiteral("不锈钢螺丝"));
    Report r;
    r.setLayout(
        defaultListLayout(QStringLiteral("采购进货单"), lineColumns(), listMemos({QStringLiteral("Memo100")})));
    // Characters whose glyphs the font shares with radicals (一 ⼀, 金 ⾦, 页 ⻚, 门 ⻔, 长 ⻓).
    r.setMemoText(QStringLiteral("Memo100"), QStringLiteral("华北测试商贸有限公司 一号门店 长江路"));
    r.setDataSet(QStringLiteral("master"), lines.get());
    const QString pdf = homeFile(QStringLiteral("out/单据.pdf"));
    ASSERT_TRUE(r.exportPdf(pdf));
    // White space is taken out because the tool may break lines or space out characters; the
    // expected texts are written without it, as in 第2页共 for a footer with spaces around the
    // number.
    const QString text = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                             .remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_TRUE(text.contains(QStringLiteral("华北测试商贸有限公司"))) << text.left(400).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("一号门店长江路")));
    EXPECT_TRUE(text.contains(QStringLiteral("金额")));
    EXPECT_TRUE(text.contains(QStringLiteral("采购进货单")));
    // U+2E80 to U+2FDF holds the CJK Radicals Supplement and the Kangxi Radicals. Such a character
    // looks like its ideograph but does not compare equal to it, so a search in the PDF would miss
    // the word.
    for (QChar c : text)
        EXPECT_FALSE(c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF)
            << "radical U+" << std::hex << int(c.unicode());
    EXPECT_TRUE(text.contains(QStringLiteral("不锈钢螺丝60")));
    EXPECT_TRUE(text.contains(QStringLiteral("第2页共")));
    const QString fonts = runTool(QStringLiteral("pdffonts"), {pdf});
    EXPECT_TRUE(fonts.contains(QStringLiteral("NotoSansCJK"))) << fonts.toStdString();
    // The first two lines of pdffonts are the column titles and a rule, so they are skipped.
    for (const QString& line : fonts.split(QLatin1Char('\n')).mid(2))
        if (!line.trimmed().isEmpty()) {
            EXPECT_TRUE(line.contains(QStringLiteral(" yes "))) << "not embedded: " << line.toStdString();
        }
    // The word boundary keeps a count of 2 from matching 20. The report's own count exists by now
    // because the export laid out the pages.
    EXPECT_EQ(runTool(QStringLiteral("pdfinfo"), {pdf})
                  .contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\b").arg(r.pageCount()))),
              true);
}

// A file that exists but does not parse is treated unlike a missing one: loading fails, no
// built-in layout steps in, and one critical message names the file. The broken file keeps its
// bytes, so what the user had in it is not lost.
TEST_F(ReportRender, UnreadableFileIsReportedAndKept) {
    const QByteArray broken = "<report version=\"1\"><band type=\"masterData\"><memo name=\"A\">oops";
    const QString path = writeLayout(QStringLiteral("sp_cgzhgl.frf"), broken);
    Report r;
    r.setLayout(defaultListLayout(QStringLiteral("前一个"), {}, listMemos({QStringLiteral("Memo100")})));
    EXPECT_FALSE(r.loadFromFile(path));
    ASSERT_EQ(rec->messages().size(), 1);
    EXPECT_EQ(rec->messages()[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(rec->lastText().contains(QStringLiteral("无法读取"))) << rec->lastText().toStdString();
    EXPECT_TRUE(rec->lastText().contains(QStringLiteral("sp_cgzhgl.frf")));
    EXPECT_EQ(r.layout().name, QStringLiteral("前一个")) << "the report keeps its layout";
    EXPECT_TRUE(r.isUnreadable(path));
    EXPECT_EQ(readAll(path), broken);
}

// When the path has no file, the shipped layout of the same file name is used and loadFromFile
// still returns true. With no shipped one either, the report starts from a generated list.
TEST_F(ReportRender, MissingFileFallsBackToTheBuiltInLayoutOrAnEmptyList) {
    Report r;
    // sp_spxx ships as a resource with the operator memo.
    ASSERT_TRUE(r.loadFromFile(ui::AppPaths::reportDir() + QStringLiteral("/sp_spxx.frf")));
    EXPECT_TRUE(r.findObject(QStringLiteral("Memo18")));
    EXPECT_TRUE(r.findObject(QStringLiteral("Memo100")));
    EXPECT_FALSE(QFileInfo::exists(ui::AppPaths::reportDir() + QStringLiteral("/sp_spxx.frf")))
        << "loading writes nothing";

    // No built-in either: an empty list whose columns come from the dataset, with the
    // memos the program asked for.
    auto lines = reportLines(4);
    // The fallback memos are static in Report and would carry over into later tests, so the old
    // list is kept and put back below. They are set before loadFromFile, since the memos can be
    // filled right after it.
    const auto memosWere = Report::fallbackMemos();
    Report::setFallbackMemos(listMemos({QStringLiteral("Memo100"), QStringLiteral("Memo18")}));
    Report e;
    ASSERT_TRUE(e.loadFromFile(ui::AppPaths::reportDir() + QStringLiteral("/sp_nosuchlist.frf")));
    // These texts are set before the report has a dataset to take columns from, and must still be
    // there after prepare().
    EXPECT_TRUE(e.setMemoText(QStringLiteral("Memo100"), QStringLiteral("公司乙")));
    EXPECT_TRUE(e.setMemoText(QStringLiteral("Memo18"), QStringLiteral("王五")));
    e.setDataSet(QStringLiteral("master"), lines.get());
    ASSERT_TRUE(e.prepare());
    const QStringList texts = pageTexts(e, 0);
    for (const char* t : {"公司乙", "王五", "操作员:", "商品名称", "金额", "商品4", "P0004"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    Report::setFallbackMemos(memosWere);
    // With REPORT_SHOTS naming an existing directory, the page is also saved there as a picture to
    // look at.
    const QByteArray shots = qgetenv("REPORT_SHOTS");
    if (!shots.isEmpty())
        e.renderPage(0, 80).save(QString::fromLocal8Bit(shots) + QStringLiteral("/fallback.png"));
    EXPECT_TRUE(rec->messages().isEmpty());
}

TEST_F(ReportRender, DetailRowsFollowTheirMasterRow) {
    auto heads = std::make_unique<db::MemTable>();
    heads->addField(QStringLiteral("djbh"), db::FieldType::Text, 20);
    heads->createDataSet();
    for (const char* d : {"D0", "D1"}) {
        heads->append();
        heads->fieldByName(QStringLiteral("djbh")).setValue(QString::fromLatin1(d));
        heads->post();
    }
    auto lines = reportLines(5); // D0 D1 D2 D0 D1
    Layout l;
    l.name = QStringLiteral("主从");
    Band& m = l.ensureBand(Band::Type::MasterData, 6);
    ReportObject mo;
    mo.name = QStringLiteral("Head");
    mo.geometry = QRectF(0, 0, 50, 6);
    mo.text = QStringLiteral("单据 [djbh]");
    m.objects << mo;
    Band& d = l.ensureBand(Band::Type::DetailData, 5);
    d.masterField = d.detailField = QStringLiteral("djbh");
    ReportObject dob = mo;
    dob.name = QStringLiteral("Line");
    dob.text = QStringLiteral("[spbh] [sl:0]");
    d.objects << dob;
    Report r;
    r.setLayout(l);
    r.setDataSet(QStringLiteral("master"), heads.get());
    r.setDataSet(QStringLiteral("detail"), lines.get());
    ASSERT_TRUE(r.prepare());
    EXPECT_EQ(pageTexts(r, 0), (QStringList{"单据 D0", "P0001 1", "P0004 4", "单据 D1", "P0002 2", "P0005 5"}));
}

// Four hex digits replace four, so the length stays the same and byte offsets elsewhere in the PDF
// still hold. A range over one code and the entries of an array are changed singly. The range 0007
// to 0009 stays because it counts up from its start: 2F00, 2F01 and 2F02 belong to 4E00, 4E28 and
// 4E36, which are not consecutive. Text outside the begin and end marks is left as it is.
TEST(PdfTextMapping, RadicalsBecomeTheirIdeographsInPlace) {
    EXPECT_EQ(int(ideographForRadical(0x2F00)), 0x4E00);
    EXPECT_EQ(int(ideographForRadical(0x2FA6)), 0x91D1); // 金
    EXPECT_EQ(int(ideographForRadical(0x2EDA)), 0x9875); // 页
    EXPECT_EQ(int(ideographForRadical(0x2E80)), 0) << "a radical without an ideograph stays";
    const QByteArray in = "3 beginbfrange\n"
                          "<0001> <0001> <2EDA>\n"
                          "<0003> <0005> [<4E0D> <2FA6> <0030> ]\n"
                          "<0007> <0009> <2F00>\n"
                          "endbfrange\n"
                          "1 beginbfchar\n<000A> <2F00>\nendbfchar\n"
                          "<2EDA> outside stays\n";
    const QByteArray out = mendPdfTextMapping(in);
    EXPECT_EQ(out.size(), in.size());
    EXPECT_EQ(out, QByteArray("3 beginbfrange\n"
                              "<0001> <0001> <9875>\n"
                              "<0003> <0005> [<4E0D> <91D1> <0030> ]\n"
                              "<0007> <0009> <2F00>\n"
                              "endbfrange\n"
                              "1 beginbfchar\n<000A> <4E00>\nendbfchar\n"
                              "<2EDA> outside stays\n"));
}

// ideographForRadical returns 0 for U+3B35, yet mendPdfTextMapping turns it into U+80F6, so the
// mending knows pairs which that function does not. U+3400 shows that lying in the same block is
// not enough to be changed.
TEST(PdfTextMapping, SharedGlyphsAreNamedByTheIdeographTheFontDraws) {
    // The door radical decomposes to the traditional 戶; the simplified font draws 户 with it.
    EXPECT_EQ(int(ideographForRadical(0x2F3E)), 0x6237);
    EXPECT_EQ(int(ideographForRadical(0x3B35)), 0) << "not a radical";
    const QByteArray in = "1 beginbfchar\n<0002> <3B35>\nendbfchar\n"
                          "1 beginbfrange\n<0003> <0004> [<2F3E> <3400> ]\nendbfrange\n";
    EXPECT_EQ(mendPdfTextMapping(in), QByteArray("1 beginbfchar\n<0002> <80F6>\nendbfchar\n"
                                                 "1 beginbfrange\n<0003> <0004> [<6237> <3400> ]\nendbfrange\n"))
        << "胶 for the extension-A code of its glyph; an extension-A ideograph of its own stays";
}

// Words are compared whole, so a character given back under another code fails even where it looks
// the same. No dataset is set: a report with a memo text alone can be exported.
TEST_F(ReportRender, PdfTextGivesBackWhatThePageShows) {
    const QString shown = QStringLiteral("甲客户 门户 胶带 金额 一号 长江");
    Report r;
    r.setLayout(defaultListLayout(QStringLiteral("销售出货单"), {}, listMemos({QStringLiteral("Memo100")})));
    r.setMemoText(QStringLiteral("Memo100"), shown);
    const QString pdf = homeFile(QStringLiteral("out/shared.pdf"));
    ASSERT_TRUE(r.exportPdf(pdf));
    const QStringList words = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                                  .split(QRegularExpression(QStringLiteral("\\s+")));
    for (const QString& want : shown.split(QLatin1Char(' ')))
        EXPECT_TRUE(words.contains(want))
            << want.toStdString() << " in " << words.join(QLatin1Char(' ')).toStdString();
}

TEST(ReportShapes, LinesRectanglesAndPicturesAreDrawn) {
    // PNG keeps the exact red that the pixel check needs. The 20 x 10 image has the 2 to 1 shape
    // of its 40 x 20 mm frame.
    QImage red(20, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        red.save(&b, "PNG");
    }
    Layout l;
    // With these margins at zero and the title band first on the page, an object's millimetres in
    // the band are its millimetres on the page.
    l.marginLeft = l.marginTop = 0;
    Band& t = l.ensureBand(Band::Type::ReportTitle, 100);
    ReportObject line;
    line.kind = ReportObject::Kind::Line;
    line.geometry = QRectF(10, 10, 100, 0);
    line.lineWidth = 1;
    ReportObject rect = line;
    rect.kind = ReportObject::Kind::Rect;
    rect.geometry = QRectF(10, 30, 50, 20);
    ReportObject pic;
    pic.kind = ReportObject::Kind::Picture;
    pic.geometry = QRectF(100, 30, 40, 20);
    pic.picture = png;
    t.objects << line << rect << pic;
    // Through the file format, so the picture's bytes survive saving.
    QString err;
    const Layout back = Layout::fromXml(l.toXml(), &err);
    ASSERT_TRUE(err.isEmpty());
    Report r;
    r.setLayout(back);
    const QImage img = r.renderPage(0, 254); // 10 px per mm
    // The line is 1 mm thick at y = 10, so the probe at 12 mm falls outside it. The rectangle runs
    // from x = 10 to 60 and the picture from 100 to 140, which puts 35 inside the one and 150
    // beyond the other.
    auto at = [&](double xmm, double ymm) { return img.pixelColor(int(xmm * 10), int(ymm * 10)); };
    EXPECT_EQ(at(50, 10), QColor(Qt::black)); // on the line
    EXPECT_EQ(at(50, 12), QColor(Qt::white)); // beside it
    EXPECT_EQ(at(10, 40), QColor(Qt::black)); // rectangle's left edge
    EXPECT_EQ(at(35, 40), QColor(Qt::white)); // its inside is not filled
    EXPECT_EQ(at(120, 40), QColor(Qt::red));  // the picture
    EXPECT_EQ(at(150, 40), QColor(Qt::white));
}

TEST_F(ReportRender, PdfTextKeepsLatinLettersAndDigitsBesideChinese) {
    Report r;
    r.setLayout(defaultListLayout(QStringLiteral("采购进货单"), {}, listMemos({QStringLiteral("Memo100")})));
    r.setMemoText(QStringLiteral("Memo100"), QStringLiteral("RK0001 G001 12.50 金额"));
    const QString pdf = homeFile(QStringLiteral("out/mixed.pdf"));
    ASSERT_TRUE(r.exportPdf(pdf));
    const QString text = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const QString& want :
         {QStringLiteral("RK0001"), QStringLiteral("G001"), QStringLiteral("12.50"), QStringLiteral("金额")})
        EXPECT_TRUE(text.split(QRegularExpression(QStringLiteral("\\s+"))).contains(want))
            << want.toStdString() << " in " << text.toStdString();
}

// The figures of a layout the program ships print as the program's grids show them; a user's own
// layout keeps the masks he gave it, and takes the grid's where he gave none. An empty figure the
// grid shows as zero prints as zero in every layout.
TEST_F(ReportRender, TheProgramsFiguresPrintAsItsGridsShowThem) {
    auto months = std::make_unique<db::MemTable>();
    months->addField(QStringLiteral("yearmonth"), db::FieldType::Text, 10);
    months->addField(QStringLiteral("sumwqsje"), db::FieldType::Float);
    months->createDataSet();
    // Three decimals make the masks tell apart: 0.00 rounds 100.125 to 100.13, 0.### keeps it and
    // 0.0000 pads it to 100.1250. The null shows how an empty figure prints.
    for (const QVariant& v : {QVariant(100.125), QVariant()}) {
        months->append();
        months->fieldByName(QStringLiteral("yearmonth"))
            .setValue(v.isNull() ? QStringLiteral("02月") : QStringLiteral("01月"));
        months->fieldByName(QStringLiteral("sumwqsje")).setValue(v);
        months->post();
    }
    const QByteArray shipped = readAll(QStringLiteral(":/reports/sp_nfskeb.frf"));
    // replace() changes nothing when the text is not found, and the two user files below would
    // then equal the shipped one, so the text is required first.
    ASSERT_TRUE(shipped.contains("mask=\"0.00\">[sumwqsje]"));
    const QString path = ui::AppPaths::reportDir() + QStringLiteral("/sp_nfskeb.frf");
    struct Case {
        const char* name;
        QByteArray userFile; // empty: none, the built-in layout prints
        bool looks;
        QStringList texts; // January, February, the sum
    };
    // The user's copies change the month's memo; their sum keeps the shipped "0.00".
    const QByteArray own = QByteArray(shipped).replace("mask=\"0.00\">[sumwqsje]", "mask=\"0.0000\">[sumwqsje]");
    const QByteArray none = QByteArray(shipped).replace("mask=\"0.00\">[sumwqsje]", ">[sumwqsje]");
    // With field looks set, the shipped layout follows the grid mask 0.### even over its own 0.00,
    // while in a user's file that mask reaches just the memo without one. With no looks the memo's
    // 0.00 decides, and the null prints as nothing instead of zero.
    const Case cases[] = {
        {"shipped", {}, true, {"100.125", "0", "100.125"}},
        {"the user's own mask", own, true, {"100.1250", "0.0000", "100.13"}},
        {"the user's memo without a mask", none, true, {"100.125", "0", "100.13"}},
        {"no grid to follow", {}, false, {"100.13", "", "100.13"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A file left by the previous case would be loaded in place of the shipped layout.
        QFile::remove(path);
        if (!c.userFile.isEmpty()) writeLayout(QStringLiteral("sp_nfskeb.frf"), c.userFile);
        Report r;
        if (c.looks) r.setFieldLooks({{QStringLiteral("sumwqsje"), FieldLook{QStringLiteral("0.###"), true}}});
        ASSERT_TRUE(r.loadFromFile(path));
        r.setDataSet(QStringLiteral("master"), months.get());
        ASSERT_TRUE(r.prepare());
        QStringList texts;
        for (const char* memo : {"Data2", "Sum2"})
            for (const ReportObject& o : r.pages().first().items)
                if (o.name == QLatin1String(memo)) texts << o.text;
        EXPECT_EQ(texts, c.texts);
    }
}
