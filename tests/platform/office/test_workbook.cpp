/*
 * Feeds the workbook readers hand-built files, files from an office suite and damaged copies, and
 * checks that they end in the expected rows or in a refusal with a reason. The usual path is to
 * write a file into the home folder with one of the fixtures, read it with readSheet, and compare
 * the flag, the message and the texts from rowTexts. Helpers in the later part build single binary
 * records, and book() joins them into a stream, so that one record can lie while the rest stays
 * valid. The last test measures memory, and reads in a child process so that earlier use does not
 * count.
 */
#include "support/fixture.h"

#include "platform/office/cellformat.h"
#include "platform/office/workbook.h"
#include "platform/office/xlsrecords.h"
#include "xlsfixture.h"
#include "xlsxfixture.h"

#include <QDateTime>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <new>

namespace {

using WorkbookTest = HomeTest;

// The flag starts out true, so a test expecting a refusal passes only if the reader itself clears
// it.
struct Read {
    office::SheetRows rows;
    bool ok = true;
    QString error;
};

// Goes through readWorkbook, which finds the format by the contents, so the tests for both formats
// can share it.
Read readSheet(const QString& path) {
    Read r;
    r.rows = office::readWorkbook(path, &r.ok, &r.error);
    return r;
}

// The sheet is valid but untidy: a lower-case reference, a gap at B1, and a second row and cell
// without any reference. Those two take the place after the one before, so the text lands in row
// 2, column A.
TEST_F(WorkbookTest, HandWrittenSheetIsRead) {
    const QString path = homeFile(QStringLiteral("ok.xlsx"));
    ASSERT_TRUE(
        xlsxfixture::writeSheet(path,
                                "<row r=\"1\"><c r=\"a1\" t=\"s\"><v>0</v></c><c r=\"C1\"><v>2.5</v></c></row>"
                                "<row><c t=\"inlineStr\"><is><t>行二</t></is></c></row>",
                                "<si><t>商品编号</t></si>"));
    const Read r = readSheet(path);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_TRUE(r.error.isEmpty());
    ASSERT_EQ(r.rows.size(), 2);
    // Rows are filled up to the widest one: the second row holds one cell but comes back with
    // three.
    ASSERT_EQ(r.rows[1].size(), 3);
    EXPECT_EQ(r.rows[0][0].toString(), QStringLiteral("商品编号"));
    EXPECT_DOUBLE_EQ(r.rows[0][2].toDouble(), 2.5);
    EXPECT_EQ(r.rows[1][0].toString(), QStringLiteral("行二"));
}

// Two cells are enough to span 1048576 by 16384, over 17 thousand million cells. The range has to
// be checked before room is made for it.
TEST_F(WorkbookTest, ValuesAtOppositeCornersAreRefusedNotPadded) {
    const QString path = homeFile(QStringLiteral("corners.xlsx"));
    ASSERT_TRUE(xlsxfixture::writeSheet(path, "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"
                                              "<row r=\"1048576\"><c r=\"XFD1048576\"><v>2</v></c></row>"));
    // The file is under 1 KB, so a limit on file size alone would let it through.
    EXPECT_LT(QFileInfo(path).size(), 1024);
    const Read r = readSheet(path);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.rows.isEmpty());
    EXPECT_TRUE(r.error.contains(QStringLiteral("数据范围过大(1048576行×16384列)"))) << r.error.toStdString();
}

// All the cells name A1, so the sheet's range is a single cell. The limit must therefore count the
// cells as they are read; 4,000,001 is one past it.
TEST_F(WorkbookTest, SheetOfEndlessRepeatedCellsIsRefused) {
    const QString path = homeFile(QStringLiteral("repeated.xlsx"));
    QByteArray cells = "<row r=\"1\">";
    const QByteArray cell = "<c r=\"A1\"><v>1</v></c>";
    cells.reserve(cell.size() * 4'000'100);
    for (int i = 0; i < 4'000'001; ++i)
        cells += cell;
    cells += "</row>";
    ASSERT_TRUE(xlsxfixture::writeSheet(path, cells));
    // Frees some 88 MB of XML (22 bytes for each cell) before the reader runs.
    cells.clear();
    // The repeated cell packs so well that the file stays under 1 MB.
    EXPECT_LT(QFileInfo(path).size(), 1024 * 1024);
    const Read r = readSheet(path);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QStringLiteral("单元格超过4000000个"))) << r.error.toStdString();
}

// The sheet uses only the first text, but the table holds one more than the limit of 1,000,000,
// and that alone refuses the file.
TEST_F(WorkbookTest, TooManySharedTextsAreRefused) {
    const QString path = homeFile(QStringLiteral("texts.xlsx"));
    QByteArray sst;
    for (int i = 0; i < 1'000'001; ++i)
        sst += "<si><t>a</t></si>";
    ASSERT_TRUE(xlsxfixture::writeSheet(path, "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>", sst));
    const Read r = readSheet(path);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QStringLiteral("文本超过1000000条"))) << r.error.toStdString();
}

// Both the sheet and the shared texts nest a million deep, so the order in which the parts are
// read does not matter. The depth has to be noticed on the way down: the shared part has no
// matching end tags, yet the message must be about nesting.
TEST_F(WorkbookTest, DeeplyNestedTagsAreRefused) {
    const QString path = homeFile(QStringLiteral("nested.xlsx"));
    const int depth = 1'000'000;
    QByteArray xml = "<row r=\"1\"><c r=\"A1\"><v>1</v></c>";
    xml += QByteArray("<x>").repeated(depth);
    xml += QByteArray("</x>").repeated(depth);
    xml += "</row>";
    ASSERT_TRUE(xlsxfixture::writeSheet(path, xml, "<si>" + QByteArray("<r>").repeated(depth) + "</si>"));
    const Read r = readSheet(path);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QStringLiteral("嵌套超过64层"))) << r.error.toStdString();
}

TEST_F(WorkbookTest, CellReferencesOutsideTheSheetAreRefused) {
    // XFD is column 16384, so XFE is one too far, and so is a cell without a reference that
    // follows XFD1. In the same way a row without a number after row 1048576 would be 1048577. The
    // number of twenty nines does not fit into 64 bits and must be refused rather than wrap round
    // to a valid row.
    const struct {
        const char* rows;
        const char* reason;
    } cases[] = {
        {"<row r=\"1\"><c r=\"中1\"><v>1</v></c></row>", "单元格引用“中1”不正确"},
        {"<row r=\"1\"><c r=\"AAAAAAAAAAAAAAAAAAAAAAAA1\"><v>1</v></c></row>", "不正确"},
        {"<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>", "单元格引用“XFE1”不正确"},
        {"<row r=\"1\"><c r=\"A1B\"><v>1</v></c></row>", "不正确"},
        {"<row r=\"1\"><c r=\"XFD1\"><v>1</v></c><c><v>2</v></c></row>", "第1行超过16384列"},
        {"<row r=\"2147483647\"><c r=\"A1\"><v>1</v></c></row>", "行号“2147483647”超出"},
        {"<row r=\"99999999999999999999\"><c><v>1</v></c></row>", "超出"},
        {"<row r=\"0\"><c><v>1</v></c></row>", "行号“0”超出"},
        {"<row r=\"-3\"><c><v>1</v></c></row>", "超出"},
        {"<row r=\"1048576\"><c><v>1</v></c></row><row><c><v>2</v></c></row>", "超过1048576行"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        const QString path = homeFile(QStringLiteral("ref.xlsx"));
        ASSERT_TRUE(xlsxfixture::writeSheet(path, c.rows));
        const Read r = readSheet(path);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.rows.isEmpty());
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.reason))) << r.error.toStdString();
    }
}

TEST_F(WorkbookTest, BrokenFilesSayTheyAreNoWorkbook) {
    const QString path = homeFile(QStringLiteral("broken.xls"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(70000, '\x5a'));
    }
    // Reading the same file again must give the same message, so a failed read may leave nothing
    // behind that changes the next one.
    for (int i = 0; i < 3; ++i) {
        const Read r = readSheet(path);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, QStringLiteral("文件不是Excel工作簿或已损坏"));
    }
    const QString zip = homeFile(QStringLiteral("half.xlsx"));
    // The zip is whole but the row's end tag is missing, so the damage only shows when the XML is
    // read.
    ASSERT_TRUE(xlsxfixture::writeSheet(zip, "<row r=\"1\"><c r=\"A1\"><v>1</v></c>"));
    const Read r = readSheet(zip);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, QStringLiteral("文件不是Excel工作簿或已损坏"));
}

// A row that does not exist gives an empty list, so a comparison with the expected texts fails and
// prints both sides instead of indexing out of range.
QStringList rowTexts(const office::SheetRows& rows, int r) {
    QStringList out;
    if (r < rows.size())
        for (const QVariant& v : rows[r])
            out << office::cellText(v);
    return out;
}

// Files written by a real office suite read as that suite shows them, in both formats.
TEST_F(WorkbookTest, OfficeSuiteFilesReadAsTheSuiteShowsThem) {
    const QStringList first{
        QStringLiteral("00123"),
        QStringLiteral("高级不锈钢保温杯大容量真空双层办公室商务礼品定制刻字带茶隔滤网五百毫升"),
        QStringLiteral("500ml"),
        QString(),
        QStringLiteral("个"),
        QStringLiteral("5"),
        QStringLiteral("10"),
        QStringLiteral("0.3"),
        QStringLiteral("12"),
        QStringLiteral("15"),
        QStringLiteral("14"),
        QStringLiteral("13.5"),
        QStringLiteral("20"),
        QStringLiteral("6901234567890"),
        QStringLiteral("2024-01-05")};
    // Starts as 15 empty texts and only the filled cells are set. The row read must still be 15
    // wide, with its gaps at the same places.
    QStringList second(15);
    second[0] = QStringLiteral("SP-2");
    second[1] = QStringLiteral("茶杯");
    second[2] = QStringLiteral("#DIV/0!");
    second[4] = QStringLiteral("只");
    second[12] = QStringLiteral("8");
    second[13] = QStringLiteral("0012345678901");
    second[14] = QStringLiteral("TRUE");
    for (const char* name : {"officesuite_products.xls", "officesuite_products.xlsx"}) {
        SCOPED_TRACE(name);
        // The macro expands to a string literal with the fixtures' folder, which the compiler
        // joins with the one after it.
        const Read r = readSheet(QStringLiteral(INVFREE_TEST_FIXTURES "/officesuite/") + QString::fromUtf8(name));
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        ASSERT_EQ(r.rows.size(), 3);
        EXPECT_EQ(rowTexts(r.rows, 0).value(1), QStringLiteral("商品名称"));
        EXPECT_EQ(rowTexts(r.rows, 1), first);
        EXPECT_EQ(rowTexts(r.rows, 2), second);
        // A text cell holding "2024-01-05" or "TRUE" would give the same text, so the types are
        // checked as well.
        EXPECT_EQ(r.rows[1][14].typeId(), QMetaType::QDate);
        EXPECT_EQ(r.rows[2][14].typeId(), QMetaType::Bool);
    }
}

TEST_F(WorkbookTest, OldWorkbookFormulasGiveTheirSavedResults) {
    using xlsfixture::Error;
    using xlsfixture::Formula;
    const QString path = homeFile(QStringLiteral("formulas.xls"));
    // The second row holds one formula for each kind of result: number, text, truth value, error
    // and date. The third holds such values without a formula. 0.1 * 3 is slightly more than 0.3
    // as a double, and must show as 0.3.
    const QVector<QVector<QVariant>> cells{
        {QStringLiteral("编号"), QStringLiteral("值")},
        {QVariant::fromValue(Formula{0.1 * 3}), QVariant::fromValue(Formula{QStringLiteral("茶杯")}),
         QVariant::fromValue(Formula{true}), QVariant::fromValue(Formula{QVariant::fromValue(Error{0x07})}),
         QVariant::fromValue(Formula{QDate(2024, 1, 5)})},
        {true, QVariant::fromValue(Error{0x2A}), QDate(2023, 12, 31), 6901234567890.0, QStringLiteral("00123")},
    };
    ASSERT_TRUE(xlsfixture::write(path, cells));
    const Read r = readSheet(path);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    ASSERT_EQ(r.rows.size(), 3);
    EXPECT_EQ(rowTexts(r.rows, 1),
              (QStringList{QStringLiteral("0.3"), QStringLiteral("茶杯"), QStringLiteral("TRUE"),
                           QStringLiteral("#DIV/0!"), QStringLiteral("2024-01-05")}));
    EXPECT_EQ(rowTexts(r.rows, 2),
              (QStringList{QStringLiteral("TRUE"), QStringLiteral("#N/A"), QStringLiteral("2023-12-31"),
                           QStringLiteral("6901234567890"), QStringLiteral("00123")}));
    EXPECT_EQ(r.rows[1][4].typeId(), QMetaType::QDate);
    EXPECT_EQ(r.rows[2][0].typeId(), QMetaType::Bool);
}

TEST_F(WorkbookTest, OldWorkbookFormulaWhoseTextIsMissingIsRefusedNamingTheCell) {
    using xlsfixture::Formula;
    const QString path = homeFile(QStringLiteral("cut.xls"));
    // The second argument of Formula makes the fixture leave out the text belonging to the result.
    // The formula is in row index 1, which the message counts from 1 as A2.
    ASSERT_TRUE(xlsfixture::write(
        path, {{QStringLiteral("编号")}, {QVariant::fromValue(Formula{QStringLiteral("x"), true})}}));
    const Read r = readSheet(path);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.rows.isEmpty());
    EXPECT_EQ(r.error, QStringLiteral("单元格A2的公式结果无法读取"));
}

TEST_F(WorkbookTest, DateCellsAreKnownByTheirNumberFormat) {
    const QString path = homeFile(QStringLiteral("dates.xlsx"));
    // A cell's s picks an entry of cellXfs by position, and that entry names a number format. The
    // 元 in quotes and the d in [Red] are not date letters, so these formats must stay plain
    // numbers. Formats 14 and 22 have no entry in numFmts, and the reader has to know them as
    // dates by itself.
    const QByteArray styles =
        "<?xml version=\"1.0\"?><styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<numFmts><numFmt numFmtId=\"164\" formatCode=\"yyyy\\-mm\\-dd\"/><numFmt numFmtId=\"165\" "
        "formatCode=\"0.00&quot;元&quot;\"/>"
        "<numFmt numFmtId=\"166\" formatCode=\"[Red]#,##0.00\"/><numFmt numFmtId=\"167\" "
        "formatCode=\"yyyy&quot;年&quot;m&quot;月&quot;\"/>"
        "<numFmt numFmtId=\"168\" formatCode=\"[$-804]hh:mm:ss\"/><numFmt numFmtId=\"169\" "
        "formatCode=\"General\"/></numFmts>"
        "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/><xf numFmtId=\"165\"/>"
        "<xf numFmtId=\"166\"/><xf numFmtId=\"167\"/><xf numFmtId=\"168\"/><xf numFmtId=\"22\"/><xf "
        "numFmtId=\"169\"/></cellXfs>"
        "</styleSheet>";
    xlsxfixture::Entries e;
    // The same serial 45296 is put under different styles, so only the format can make the
    // difference. G1 is half a day, giving 12:00:00, and H1 adds three quarters of a day, giving
    // 18:00:00. J1 names style 99, which does not exist, and must read as a plain number.
    e << qMakePair(QStringLiteral("xl/worksheets/sheet1.xml"),
                   QByteArray("<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/"
                              "spreadsheetml/2006/main\"><sheetData><row r=\"1\">"
                              "<c r=\"A1\" s=\"0\"><v>45296</v></c><c r=\"B1\" s=\"1\"><v>45296</v></c>"
                              "<c r=\"C1\" s=\"2\"><v>45296</v></c><c r=\"D1\" s=\"3\"><v>45296</v></c>"
                              "<c r=\"E1\" s=\"4\"><v>45296</v></c><c r=\"F1\" s=\"5\"><v>45296</v></c>"
                              "<c r=\"G1\" s=\"6\"><v>0.5</v></c><c r=\"H1\" s=\"7\"><v>45296.75</v></c>"
                              "<c r=\"I1\" s=\"8\"><v>45296</v></c><c r=\"J1\" s=\"99\"><v>7</v></c>"
                              "</row></sheetData></worksheet>"));
    e << qMakePair(QStringLiteral("xl/styles.xml"), styles);
    ASSERT_TRUE(xlsxfixture::writeZip(path, e));
    const Read r = readSheet(path);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(rowTexts(r.rows, 0),
              (QStringList{QStringLiteral("45296"), QStringLiteral("2024-01-05"), QStringLiteral("2024-01-05"),
                           QStringLiteral("45296"), QStringLiteral("45296"), QStringLiteral("2024-01-05"),
                           QStringLiteral("12:00:00"), QStringLiteral("2024-01-05 18:00:00"),
                           QStringLiteral("45296"), QStringLiteral("7")}));
}

TEST_F(WorkbookTest, FormulaWithoutSavedResultIsRefusedNamingTheCell) {
    const QString path = homeFile(QStringLiteral("nocache.xlsx"));
    // One formula would give a number and one a text, and neither has a v element. Reading them as
    // empty cells would lose values without a word, so the whole file is refused.
    for (const char* cell : {"<c r=\"C2\"><f>A1*3</f></c>", "<c r=\"C2\" t=\"str\"><f>A1&amp;\"x\"</f></c>"}) {
        SCOPED_TRACE(cell);
        ASSERT_TRUE(xlsxfixture::writeSheet(
            path, QByteArray("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"2\">") + cell + "</row>"));
        const Read r = readSheet(path);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.contains(QStringLiteral("单元格C2的公式没有保存计算结果"))) << r.error.toStdString();
    }
    // An empty text as the saved result is a result.
    ASSERT_TRUE(xlsxfixture::writeSheet(path, "<row r=\"1\"><c r=\"A1\" t=\"str\"><f>\"\"</f><v></v></c>"
                                              "<c r=\"B1\"><v>2</v></c></row>"));
    const Read r = readSheet(path);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(rowTexts(r.rows, 0), (QStringList{QString(), QStringLiteral("2")}));
}

TEST_F(WorkbookTest, CellTextIsWhatASpreadsheetShows) {
    // Numbers show at most 15 significant digits: 0.1 * 3 becomes 0.3, and 1/3 ends after fifteen
    // threes. Minus zero loses its sign. Texts keep their blanks and leading zeros.
    const struct {
        QVariant value;
        const char* text;
    } cases[] = {
        {0.1 * 3, "0.3"},
        {6901234567890.0, "6901234567890"},
        {1.5, "1.5"},
        {-0.0, "0"},
        {-2.25, "-2.25"},
        {1e20, "1e+20"},
        {1.0 / 3, "0.333333333333333"},
        {true, "TRUE"},
        {false, "FALSE"},
        {QDate(2024, 2, 29), "2024-02-29"},
        {QDateTime(QDate(2024, 2, 29), QTime(8, 5, 0)), "2024-02-29 08:05:00"},
        {QTime(23, 59, 59), "23:59:59"},
        {QStringLiteral(" 00123 "), " 00123 "},
        {QVariant(), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(office::cellText(c.value), QString::fromUtf8(c.text)) << c.text;
}

// The number read from a number cell is the number its shown text reads as.
TEST_F(WorkbookTest, CellNumberIsWhatItsTextReads) {
    // The reference way: make the shown text and parse it. It gives nothing if the text is no
    // number or the result is not finite, and cellNumber has to agree with it without going
    // through text.
    auto viaText = [](const QVariant& v) -> std::optional<double> {
        bool ok = false;
        const double x = office::cellText(v).toDouble(&ok);
        if (!ok || !std::isfinite(x)) return std::nullopt;
        return x;
    };
    // Picked around the places where 15-digit rounding matters: values just beside whole numbers,
    // numbers of 15 or more digits, and both ends of the double's range.
    QVector<QVariant> values{0.1 * 3,
                             6901234567890.0,
                             1.5,
                             -0.0,
                             -2.25,
                             1e20,
                             1.0 / 3,
                             3.0000000001,
                             2.9999999999,
                             -7.0000000004,
                             1e15,
                             123456789012345678.0,
                             -1e19,
                             9.87654321e-300,
                             1.7976931348623157e308,
                             5e-324,
                             0.000123456789012345678,
                             12.5,
                             qint64(42),
                             int(-7),
                             float(0.1f),
                             999999999999999.4,
                             99999999999999.95};
    // Whole numbers of more digits than a double keeps; the edge of what is written whole.
    values << qint64(123456789012345678) << qint64(-9007199254740993) << std::numeric_limits<qint64>::max() << 1e-9
           << -9.99999999e-10 << 2.0000000009999 << -1.5e-7 << -123.456e-12;
    // A percent cell holds its fraction; a date format on a serial before the calendar leaves
    // the number.
    values << office::serialToValue(0.125, office::NumberKind::Number)
           << office::serialToValue(0.5, office::NumberKind::Date);
    // The fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937_64 random(46);
    for (int i = 0; i < 2000; ++i) {
        double x = 0;
        const quint64 bits = random();
        // Random bits taken as a double reach the whole range, infinities and NaN included, for
        // which both ways must give nothing. The two values added with it stay close to real
        // prices: hundredths from -10000.00 to 9999.99, and quarters.
        std::memcpy(&x, &bits, sizeof x);
        values << x << double(std::int64_t(random() % 2000000) - 1000000) / 100.0
               << double(random() % 100000) * 0.25;
    }
    for (const QVariant& v : values) {
        const std::optional<double> want = viaText(v), got = office::cellNumber(v);
        ASSERT_EQ(got.has_value(), want.has_value()) << v.toDouble();
        if (want) {
            // Compares the bits, since == takes -0.0 for 0.0 and EXPECT_DOUBLE_EQ lets the last
            // places differ.
            EXPECT_EQ(std::bit_cast<quint64>(*got), std::bit_cast<quint64>(*want)) << v.toDouble();
        }
    }
    // Cells that hold no number give none.
    for (const QVariant& v :
         {QVariant(), QVariant(QStringLiteral("12")), QVariant(QStringLiteral(" -1e3 ")), QVariant(true),
          QVariant(QDate(2024, 1, 5)), office::serialToValue(45000, office::NumberKind::Date),
          office::serialToValue(45000.5, office::NumberKind::DateTime),
          office::serialToValue(0.25, office::NumberKind::Time), QVariant(std::numeric_limits<double>::infinity()),
          QVariant(std::nan(""))})
        EXPECT_FALSE(office::cellNumber(v).has_value()) << v.toString().toStdString();
}

// The spreadsheet calendar counts a 29 February 1900 as day 60, which the real calendar does not
// have. So 59 is 28 February, 61 is 1 March, and later days sit one further on than a plain count
// from 1 January would put them.
TEST_F(WorkbookTest, SerialDaysFollowTheSpreadsheetCalendar) {
    using office::NumberKind;
    EXPECT_EQ(office::serialToValue(1, NumberKind::Date).toDate(), QDate(1900, 1, 1));
    EXPECT_EQ(office::serialToValue(59, NumberKind::Date).toDate(), QDate(1900, 2, 28));
    EXPECT_EQ(office::serialToValue(61, NumberKind::Date).toDate(), QDate(1900, 3, 1));
    EXPECT_EQ(office::serialToValue(45296, NumberKind::Date).toDate(), QDate(2024, 1, 5));
    // The third argument selects the calendar that starts at day 0 on 1 January 1904.
    EXPECT_EQ(office::serialToValue(0, NumberKind::Date, true).toDate(), QDate(1904, 1, 1));
    // The time is less than a thousandth of a second short of midnight. It rounds up to the full
    // second, and the carry must move the date on as well.
    EXPECT_EQ(office::serialToValue(45296.99999999, NumberKind::DateTime).toDateTime(),
              QDateTime(QDate(2024, 1, 6), QTime(0, 0)));
    // Serials that give no date in the calendar keep their number, so the value is shown and not
    // lost.
    EXPECT_EQ(office::serialToValue(3e9, NumberKind::Date).typeId(), QMetaType::Double);
    EXPECT_EQ(office::serialToValue(-1, NumberKind::Date).typeId(), QMetaType::Double);
}

} // namespace

namespace {

// Cut and scrambled copies of a real old workbook end in a message or a reading, never a crash.
TEST_F(WorkbookTest, DamagedOldWorkbooksEndInAMessage) {
    QFile f(QStringLiteral(INVFREE_TEST_FIXTURES "/officesuite/officesuite_products.xls"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();
    const QString path = homeFile(QStringLiteral("damaged.xls"));
    // Writes the bytes over the file of the attempt before and reads them. Truncate matters:
    // without it, the end of a longer earlier copy would stay behind a shorter one.
    auto attempt = [&](const QByteArray& bytes) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        out.close();
        const Read r = readSheet(path);
        EXPECT_TRUE(r.ok || !r.error.isEmpty());
    };
    // Steps of half a 512-byte sector make the cuts fall both on sector borders and inside
    // sectors.
    for (qsizetype cut = 512; cut < whole.size(); cut += 256)
        attempt(whole.left(cut));
    // A fixed seed, so the same bytes are changed in each run. The arithmetic wraps at 32 bits,
    // which is well defined for an unsigned type.
    quint32 seed = 7;
    for (int i = 0; i < 300; ++i) {
        QByteArray bytes = whole;
        for (int k = 0; k < 4; ++k) {
            seed = seed * 1103515245u + 12345u;
            bytes[qsizetype(seed % quint32(bytes.size()))] = char(seed >> 24);
        }
        attempt(bytes);
    }
}

} // namespace

namespace {

#if !defined(__SANITIZE_ADDRESS__)
// Gives the address space now in use, in bytes, or -1 if it can't be read. The system reports it
// in kB, hence the factor 1024. It is this size, not the resident memory, that RLIMIT_AS limits.
qint64 addressSpace() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmSize:")) return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}
#endif

// A sector table made of one sector listed thousands of times, whose chains run in a circle:
// reading it costs no more memory than the file's size.
TEST_F(WorkbookTest, CircularSectorChainsStayWithinTheFilesSize) {
    // 8192 blocks of 512 bytes make a file of 4 MB. The first block is the header, so sector n
    // starts at (n + 1) * 512: sector 0 at 512 and sector 1 at 1024.
    constexpr int kSectors = 8192;
    QByteArray data(kSectors * 512, '\0');
    // Writes a 32-bit number at a fixed place, low byte first.
    auto put = [&](qsizetype at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            data[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    data.replace(0, 8, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    data[0x1E] = 9;
    data[0x20] = 6;
    put(0x30, 0); // directory in sector 0, which the table sends back to itself
    put(0x38, 4096);
    put(0x3C, 0xFFFFFFFE); // no small-stream table
    put(0x44, 1);          // the table's further sectors are listed in sector 1, again and again
    // The header lists 109 table sectors, and each further list sector holds 127 and a link to the
    // next list. (8192 - 109) / 127 gives 63 lists, so the table claims 109 + 63 * 127 = 8110
    // sectors, just below what the file could hold.
    put(0x48, (kSectors - 109) / 127);
    for (int i = 0; i < 109; ++i)
        put(0x4C + 4 * i, 0);
    // All 127 entries name sector 0 again. That sector is all zeros, so read as a piece of the
    // table it sends every chain to sector 0.
    for (int i = 0; i < 127; ++i)
        put(1024 + 4 * i, 0);
    // The link at the end of sector 1 leads back to sector 1, which closes the circle of lists.
    put(1024 + 4 * 127, 1);
    const QString path = homeFile(QStringLiteral("circle.xls"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(data);
    out.close();

    // A sanitizer's allocator dies rather than fail under a limit: there the result alone is checked.
#if !defined(__SANITIZE_ADDRESS__)
    const qint64 now = addressSpace();
    ASSERT_GT(now, 0);
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &before), 0);
    rlimit tight = before;
    // Leaves 192 MB above what the process uses already. A reader that goes round the circle
    // storing what it finds then fails here with bad_alloc, instead of filling the machine's
    // memory.
    tight.rlim_cur = rlim_t(now + qint64(192) * 1024 * 1024);
    ASSERT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
#endif
    bool read = true;
    QString reason;
    // The exception is caught so that the limit is lifted again below, even when the read runs out
    // of memory.
    try {
        office::readXls(path, &read, &reason);
    } catch (const std::bad_alloc&) {
        ADD_FAILURE() << "ran out of memory";
    }
#if !defined(__SANITIZE_ADDRESS__)
    // Lifted before the checks, because the limit holds for the whole process and would squeeze
    // the tests that follow.
    setrlimit(RLIMIT_AS, &before);
#endif
    EXPECT_FALSE(read);
    EXPECT_FALSE(reason.isEmpty());
}

} // namespace

namespace {

// An old workbook past the readers' size is refused before any of it is taken in.
TEST_F(WorkbookTest, OversizedOldWorkbookIsRefusedUnread) {
    const QString path = homeFile(QStringLiteral("huge.xls"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The real signature leads the file to the reader for old workbooks, so it's the size check
    // there that must stop it.
    f.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    ASSERT_TRUE(f.resize(qint64(300) * 1024 * 1024)); // sparse: no disk is used
    f.close();
    const Read r = readSheet(path);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QStringLiteral("超过256MB"))) << r.error.toStdString();
    EXPECT_TRUE(r.rows.isEmpty());
}

} // namespace

namespace {

// A damaged old workbook whose sheet claims more cells than the format holds is refused
// before the general reader sets room aside for them all.
TEST_F(WorkbookTest, OldWorkbookDeclaringTooManyCellsIsRefused) {
    QFile f(QStringLiteral(INVFREE_TEST_FIXTURES "/officesuite/officesuite_products.xls"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    // Finds the record by its first four bytes, its kind and its length. The body starts at dim +
    // 4, the row count is changed at dim + 8 and the column count at dim + 14.
    const qsizetype dim = bytes.indexOf(QByteArray("\x00\x02\x0e\x00", 4));
    ASSERT_GT(dim, 0);
    // One more than the 65536 rows the old format has. With 256 columns the sheet claims 65537 *
    // 256 = 16,777,472 cells, while the file itself stays small.
    const quint32 rows = 65537;
    for (int i = 0; i < 4; ++i)
        bytes[dim + 8 + i] = char((rows >> (8 * i)) & 0xFF);
    bytes[dim + 14] = 0;
    bytes[dim + 15] = 1; // 256 columns
    const QString path = homeFile(QStringLiteral("claims.xls"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    const Read r = readSheet(path);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QStringLiteral("单元格范围过大"))) << r.error.toStdString();
    EXPECT_TRUE(r.rows.isEmpty());
}

} // namespace

namespace {

using xlsfixture::put16;
using xlsfixture::put32;
using xlsfixture::record;

// The body of the record that opens a part of the stream. The kind tells the parts apart: book()
// uses one value for the workbook's globals and another for the sheet.
QByteArray bofBody(quint16 kind) {
    QByteArray b;
    put16(b, 0x0600);
    put16(b, kind);
    put32(b, 0);
    put32(b, 0);
    put32(b, 0);
    return b;
}

// A workbook stream of the given global records and first-sheet records.
QByteArray book(const QByteArray& globals, const QByteArray& sheet) {
    QByteArray g;
    record(g, 0x0809, bofBody(0x0005));
    g += globals;
    // The globals must state where the sheet starts, which isn't known yet. The place of that
    // number is remembered, the 4 skipping the record's own header, and zeros are written there
    // for now.
    const qsizetype boundSheet = g.size() + 4;
    QByteArray bs;
    put32(bs, 0);
    bs.append("\x00\x00\x01\x00", 4);
    bs.append('A');
    record(g, 0x0085, bs);
    record(g, 0x000A, {});
    // The globals are complete, so the sheet starts here. Its offset goes over the four zeros, low
    // byte first; records added to the globals after this point would make it wrong.
    const quint32 at = quint32(g.size());
    for (int i = 0; i < 4; ++i)
        g[boundSheet + i] = char((at >> (8 * i)) & 0xff);
    record(g, 0x0809, bofBody(0x0010));
    g += sheet;
    record(g, 0x000A, {});
    return g;
}

// The six bytes the cell records here start with: row, column and style, the first two counted
// from 0. The default style 15 is a plain one, as xfRecords(17, ...) gives a date format to style
// 16 alone.
QByteArray cellHead(int row, int col, int xf = 15) {
    QByteArray b;
    put16(b, quint16(row));
    put16(b, quint16(col));
    put16(b, quint16(xf));
    return b;
}

// Gives `count` styles, numbered from 0, of which only the last has the date format.
QByteArray xfRecords(int count, quint16 dateFormat) {
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        QByteArray xf;
        put16(xf, 0);
        put16(xf, i == count - 1 ? dateFormat : 0);
        xf.append(QByteArray(16, '\0'));
        record(out, 0x00E0, xf);
    }
    return out;
}

TEST_F(WorkbookTest, OldWorkbookCellRecordsReadAsTheOfficeProgramShowsThem) {
    QByteArray globals;
    QByteArray fmt;
    // The format's number, which the last style refers to, then its length in characters:
    // "yyyy-mm-dd" has 10.
    put16(fmt, 164);
    put16(fmt, 10);
    fmt.append(char(0));
    fmt.append("yyyy-mm-dd");
    record(globals, 0x041E, fmt);
    globals += xfRecords(17, 164); // style 16 shows a date
    // Shared texts: "ab中文" split into CONTINUE where its characters turn wide, a rich text
    // with two runs and extended data, and a text holding a NUL.
    QByteArray sst;
    put32(sst, 3);
    put32(sst, 3);
    // The length counts the whole text, 4 characters, although just two of them fit before the
    // record ends.
    put16(sst, 4);
    sst.append(char(0));
    sst.append("ab");
    QByteArray cont;
    // A text going on in the next record starts there with a new width flag. Here it turns wide,
    // so a reader that kept the first flag would read each Chinese character as two narrow ones.
    cont.append(char(1));
    cont.append(xlsfixture::utf16(QStringLiteral("中文")));
    put16(cont, 3);
    cont.append(char(0x0C)); // runs and extended data, 8-bit characters
    // Two runs and 3 bytes of extended data are announced before the characters and follow after
    // them. The runs take 4 bytes each, so 8 + 3 bytes must be skipped, or the third text would be
    // read from the wrong place.
    put16(cont, 2);
    put32(cont, 3);
    cont.append("xyz");
    cont.append(QByteArray(8, '\x01'));
    cont.append(QByteArray(3, '\x02'));
    put16(cont, 3);
    cont.append(char(1));
    cont.append(xlsfixture::utf16(QString(QStringLiteral("名")) + QChar(0) + QStringLiteral("称")));
    record(globals, 0x00FC, sst);
    record(globals, 0x003C, cont);

    QByteArray sheet;
    // Adds a cell holding only the index of a shared text.
    auto sstCell = [&](int row, int col, quint32 i) {
        QByteArray b = cellHead(row, col);
        put32(b, i);
        record(sheet, 0x00FD, b);
    };
    sstCell(0, 0, 0);
    sstCell(0, 1, 1);
    sstCell(0, 2, 2);
    {
        QByteArray b = cellHead(0, 3);
        put16(b, 2);
        b.append(char(1));
        b.append(xlsfixture::utf16(QStringLiteral("标签")));
        record(sheet, 0x0204, b);
    }
    {
        QByteArray b = cellHead(1, 0);
        // The lowest two bits are flags: 2 says whole number, 1 says hundredths, and 3 says both,
        // so 1234 with 3 is 12.34. The number sits above them, hence the shift by two.
        put32(b, (12u << 2) | 2); // the whole number 12
        record(sheet, 0x027E, b);
        b = cellHead(1, 1);
        put32(b, (1234u << 2) | 3); // 12.34 as hundredths
        record(sheet, 0x027E, b);
        b = cellHead(1, 2);
        // -7 * 4 is -28, and with the flag it becomes -26. Shifted back by two with its sign, that
        // is -7 again; a shift without the sign would give a huge positive number.
        put32(b, quint32(-7 * 4) | 2); // -7
        record(sheet, 0x027E, b);
    }
    {
        // 1.5, 2 and a date (45296) in one record of three.
        QByteArray b;
        // Row 2, starting at column 1, so column 0 stays empty. Three pairs of style and value
        // follow, and then the last column, 3.
        put16(b, 2);
        put16(b, 1);
        const double one5 = 1.5;
        quint64 bits;
        std::memcpy(&bits, &one5, 8);
        put16(b, 15);
        // A fraction is kept as the upper half of its double. For 1.5 the lower half is zero, so
        // nothing is lost, and the two flag bits are zero as well.
        put32(b, quint32(bits >> 32));
        put16(b, 15);
        put32(b, (2u << 2) | 2);
        put16(b, 16);
        put32(b, (45296u << 2) | 2);
        put16(b, 3);
        record(sheet, 0x00BD, b);
    }
    {
        // A value byte and a byte telling what it is: 0 for a truth value, 1 for an error. The
        // same record kind therefore gives TRUE here and #NUM! in the next cell.
        QByteArray b = cellHead(3, 0);
        b.append(char(1));
        b.append(char(0));
        record(sheet, 0x0205, b);
        b = cellHead(3, 1);
        b.append(char(0x24));
        b.append(char(1));
        record(sheet, 0x0205, b);
        b = cellHead(3, 2);
        // Twenty digits, of which 15 are kept: the number shows as 12345678901234600000, written
        // out whole and not with an exponent.
        const double big = 12345678901234567890.0;
        b.append(reinterpret_cast<const char*>(&big), 8);
        record(sheet, 0x0203, b);
    }
    const QString path = homeFile(QStringLiteral("records.xls"));
    ASSERT_TRUE(xlsfixture::writeStream(path, book(globals, sheet)));
    const Read r = readSheet(path);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    ASSERT_EQ(r.rows.size(), 4);
    EXPECT_EQ(rowTexts(r.rows, 0), (QStringList{QStringLiteral("ab中文"), QStringLiteral("xyz"),
                                                QString(QStringLiteral("名")) + QChar(0) + QStringLiteral("称"),
                                                QStringLiteral("标签")}));
    EXPECT_EQ(rowTexts(r.rows, 1), (QStringList{"12", "12.34", "-7", ""}));
    EXPECT_EQ(rowTexts(r.rows, 2), (QStringList{"", "1.5", "2", "2024-01-05"}));
    EXPECT_EQ(rowTexts(r.rows, 3), (QStringList{"TRUE", "#NUM!", "12345678901234600000", ""}));
}

// Every damaged copy of an old workbook ends in a Chinese refusal or in the rows of the intact
// file: cut at each record, scrambled, or random bytes behind a valid header.
TEST_F(WorkbookTest, HostileOldWorkbooksAreRefusedOrReadWhole) {
    using xlsfixture::Formula;
    const QVector<QVector<QVariant>> cells{
        {QStringLiteral("商品编号"), QStringLiteral("商品名称"), QStringLiteral("进价")},
        {QStringLiteral("P1"), QStringLiteral("扳手"), 12.5},
        {QStringLiteral("P2"), QVariant::fromValue(Formula{QStringLiteral("茶杯")}), true},
    };
    // The bare stream of records, without the file around it. The cuts below can then fall exactly
    // between records, and writeStream wraps each piece in a sound file.
    const QByteArray stream = xlsfixture::workbookStream(cells);
    const QString path = homeFile(QStringLiteral("hostile.xls"));
    ASSERT_TRUE(xlsfixture::writeStream(path, stream));
    const Read whole = readSheet(path);
    ASSERT_TRUE(whole.ok) << whole.error.toStdString();
    QFile fixture(QStringLiteral(INVFREE_TEST_FIXTURES "/officesuite/officesuite_products.xls"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray suite = fixture.readAll();
    // The message must hold at least one Chinese character, so an English text passed up from a
    // library does not count as a refusal.
    auto refusedInChinese = [](const Read& r) {
        return !r.ok && r.rows.isEmpty() && r.error.contains(QRegularExpression(QStringLiteral("\\p{Han}")));
    };
    // Compares the values themselves, not their texts, so a changed type is noticed too.
    auto sameRows = [](const Read& a, const Read& b) {
        if (a.rows.size() != b.rows.size()) return false;
        for (int i = 0; i < a.rows.size(); ++i)
            if (a.rows[i] != b.rows[i]) return false;
        return true;
    };

    // The stream cut after each of its records: the full file or a refusal.
    int cuts = 0;
    // Walks from record to record: 4 bytes of header plus the body's length, which is in bytes 2
    // and 3, low byte first. The first cut, at 0, leaves an empty stream.
    for (qsizetype at = 0; at + 4 <= stream.size();
         at += 4 + quint8(stream[at + 2]) + (quint8(stream[at + 3]) << 8)) {
        SCOPED_TRACE(at);
        ASSERT_TRUE(xlsfixture::writeStream(path, stream.left(at)));
        const Read r = readSheet(path);
        EXPECT_TRUE(refusedInChinese(r) || (r.ok && sameRows(r, whole))) << r.error.toStdString();
        ++cuts;
    }
    // Makes sure the walk really went through the stream and did not stop after a few records.
    EXPECT_GT(cuts, 10);

    auto write = [&](const QByteArray& bytes) {
        QFile out(path);
        return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size();
    };
    // Fixed, so the index printed with a failure leads to the same damaged file in the next run.
    quint32 seed = 45;
    auto random = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed;
    };
    // Scrambled bytes of the office suite's file, and random bodies behind its header.
    for (int i = 0; i < 1500; ++i) {
        QByteArray bytes = suite;
        const int changes = 1 + int(random() % 8);
        for (int k = 0; k < changes; ++k)
            bytes[qsizetype(random() % quint32(bytes.size()))] = char(random() >> 24);
        ASSERT_TRUE(write(bytes));
        const Read r = readSheet(path);
        // A changed byte may fall in unused space or inside a value. A read that succeeds is
        // therefore accepted with whatever rows it gives.
        EXPECT_TRUE(r.ok || refusedInChinese(r)) << i;
    }
    for (int i = 0; i < 40; ++i) {
        // The real header gets the file past the signature check, so the 20 KB of random bytes
        // behind it reach the code that follows sectors and records.
        QByteArray bytes = suite.left(512);
        for (int k = 0; k < 20 * 1024; ++k)
            bytes.append(char(random() >> 24));
        ASSERT_TRUE(write(bytes));
        const Read r = readSheet(path);
        EXPECT_TRUE(r.ok || refusedInChinese(r)) << i;
    }
}

} // namespace

namespace {

// The two counts are written as given, whatever the number of texts, so a table can claim more or
// fewer than it holds. The texts go in as one byte a character.
QByteArray sstRecord(quint32 total, quint32 unique, const QList<QByteArray>& texts) {
    QByteArray b;
    put32(b, total);
    put32(b, unique);
    for (const QByteArray& t : texts) {
        put16(b, quint16(t.size()));
        b.append(char(0));
        b.append(t);
    }
    QByteArray r;
    record(r, 0x00FC, b);
    return r;
}

// A cell pointing at shared text `index`, which need not exist.
QByteArray labelSst(int row, int col, quint32 index) {
    QByteArray b = cellHead(row, col);
    put32(b, index);
    QByteArray r;
    record(r, 0x00FD, b);
    return r;
}

// A whole number in the packed form with flag 2. Two bits go to the flags, so the value has to fit
// into the other 30.
QByteArray rkCell(int row, int col, int value) {
    QByteArray b = cellHead(row, col);
    put32(b, (quint32(value) << 2) | 2);
    QByteArray r;
    record(r, 0x027E, b);
    return r;
}

// Numbers from firstCol on; lastCol is what the record claims, whatever it holds.
QByteArray mulRk(int row, int firstCol, const QList<int>& values, int lastCol, int extraBytes = 0) {
    QByteArray b;
    put16(b, quint16(row));
    put16(b, quint16(firstCol));
    for (int v : values) {
        put16(b, 15);
        put32(b, (quint32(v) << 2) | 2);
    }
    // The stray bytes stand between the last value and the closing column number, so that number
    // is still the last thing in the record.
    b.append(QByteArray(extraBytes, '\x07'));
    put16(b, quint16(lastCol));
    QByteArray r;
    record(r, 0x00BD, b);
    return r;
}

// A formula whose saved result is a text, the text coming in a record of its own.
QByteArray textFormula(int row, int col, const QByteArray& between, const QByteArray& text) {
    // The saved result ends in FF FF where a number's last bytes would be, which says the result
    // is a text in a later record. `between` goes in front of that record, to check what may stand
    // there.
    QByteArray b = cellHead(row, col);
    b.append(QByteArray("\x00\x00\x00\x00\x00\x00\xFF\xFF", 8));
    put16(b, 0x0008);
    put32(b, 0);
    put16(b, 5);
    b.append(QByteArray("\x01\x00\x00\x00\x00", 5));
    QByteArray r;
    record(r, 0x0006, b);
    r += between;
    QByteArray s;
    put16(s, quint16(text.size()));
    s.append(char(0));
    s.append(text);
    record(r, 0x0207, s);
    return r;
}

// Records that lie about their lengths and counts, chains of CONTINUE records and cells far out:
// each ends in a Chinese refusal or in the cells the records truly hold.
TEST_F(WorkbookTest, OldWorkbookRecordsThatLieAreRefusedOrReadAsTheyStand) {
    QByteArray pastEnd = labelSst(0, 0, 0);
    // The header is put by hand because record() would write the true length. FFFF claims 65535
    // bytes, far more than the stream still has.
    put16(pastEnd, 0x00FD);
    put16(pastEnd, 0xFFFF); // runs past the stream's end
    pastEnd += cellHead(0, 1);
    QByteArray sstPastEnd;
    put16(sstPastEnd, 0x00FC);
    put16(sstPastEnd, 0xFFFF);
    put32(sstPastEnd, 1);
    put32(sstPastEnd, 1);

    // "ab" narrow, "中文" wide in a CONTINUE, "de" narrow in a second one.
    QByteArray split;
    {
        QByteArray sst;
        put32(sst, 1);
        put32(sst, 1);
        // Six characters in three records, two in each. Both later records open with their own
        // width flag, so the width changes twice within one text.
        put16(sst, 6);
        sst.append(char(0));
        sst.append("ab");
        record(split, 0x00FC, sst);
        record(split, 0x003C, QByteArray(1, '\x01') + xlsfixture::utf16(QStringLiteral("中文")));
        record(split, 0x003C, QByteArray(1, '\x00') + "de");
    }
    // Two wide characters need 4 bytes, but the first record ends after 3. Joined across the
    // border the bytes would give 文, yet a character split in this way must be refused.
    QByteArray cutWide;
    {
        QByteArray sst;
        put32(sst, 1);
        put32(sst, 1);
        put16(sst, 2);
        sst.append(char(1));
        sst.append(xlsfixture::utf16(QStringLiteral("中")));
        sst.append(char(0x87)); // half of the second wide character
        record(cutWide, 0x00FC, sst);
        record(cutWide, 0x003C, QByteArray(1, '\x01') + QByteArray(1, '\x65'));
    }
    QByteArray chainBroken = split;
    // The last record is 7 bytes: 4 of header, the width flag and "de". Without it the text still
    // claims 6 characters and has 4.
    chainBroken.chop(7); // the second CONTINUE goes, the text ends in mid-air

    // A record that may stand between a formula and its text; the reader has to pass over it and
    // still find the text.
    QByteArray shared;
    record(shared, 0x04BC, QByteArray(10, '\0'));

    // A MULRK record's cells are counted from its length and not from the last column it claims:
    // two values claiming column 200 give two cells. Values from column 254 on keep 6 and 7 in
    // columns 254 and 255, and 8 and 9 fall off the edge. The farthest corner would span 65536 by
    // 65536 cells and is refused, while 65536 rows of 2 columns are still read.
    const struct {
        const char* name;
        QByteArray globals, sheet;
        const char* refusal; // nullptr: read
        QStringList firstRow;
    } cases[] = {
        {"cell record past the end", sstRecord(1, 1, {"P1"}), pastEnd, "不完整", {}},
        {"shared texts past the end", sstPastEnd, labelSst(0, 0, 0), "", {}},
        {"more shared texts claimed than held", sstRecord(5, 5, {"P1", "P2"}), labelSst(0, 0, 1), "不完整", {}},
        {"fewer shared texts claimed than used",
         sstRecord(1, 1, {"P1", "P2"}),
         labelSst(0, 1, 1),
         "文本不存在",
         {}},
        {"huge shared text count, nothing held",
         sstRecord(0xFFFFFFFF, 0xFFFFFFFF, {}),
         labelSst(0, 0, 0),
         "不完整",
         {}},
        {"text over two CONTINUE records", split, labelSst(0, 0, 0), nullptr, {QStringLiteral("ab中文de")}},
        {"wide character cut between records", cutWide, labelSst(0, 0, 0), "", {}},
        {"CONTINUE chain cut short", chainBroken, labelSst(0, 0, 0), "", {}},
        {"MULRK claiming more than it holds", {}, mulRk(0, 0, {1, 2}, 200), nullptr, {"1", "2"}},
        {"MULRK claiming fewer than it holds", {}, mulRk(0, 0, {1, 2, 3}, 0), nullptr, {"1", "2", "3"}},
        {"MULRK with stray bytes", {}, mulRk(0, 0, {4, 5}, 1, 5), nullptr, {"4", "5"}},
        {"MULRK past the last column",
         {},
         mulRk(0, 254, {6, 7, 8, 9}, 257),
         nullptr,
         QStringList(254) << "6"
                          << "7"},
        {"MULRK without a single cell", {}, mulRk(0, 0, {}, 0), "", {}},
        {"cells at the farthest corner", {}, rkCell(0, 0, 1) + rkCell(65535, 65535, 2), "数据范围过大", {}},
        {"row number of the last row", {}, rkCell(0, 0, 1) + rkCell(65535, 1, 2), nullptr, {"1", ""}},
        {"text result after a shared formula", {}, textFormula(0, 0, shared, "tea"), nullptr, {"tea"}},
        {"text result lost before the next cell",
         {},
         textFormula(0, 0, rkCell(0, 1, 3), "tea"),
         "A1的公式结果",
         {}},
    };
    const QString path = homeFile(QStringLiteral("lies.xls"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Styles are not given here, so the numbers name a style that doesn't exist and must read
        // as plain numbers.
        ASSERT_TRUE(xlsfixture::writeStream(path, book(c.globals, c.sheet)));
        const Read r = readSheet(path);
        if (c.refusal) {
            EXPECT_FALSE(r.ok);
            EXPECT_TRUE(r.rows.isEmpty());
            EXPECT_TRUE(r.error.contains(QRegularExpression(QStringLiteral("\\p{Han}")))) << r.error.toStdString();
            EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.refusal))) << r.error.toStdString();
        } else {
            ASSERT_TRUE(r.ok) << r.error.toStdString();
            if (c.firstRow.isEmpty())
                EXPECT_TRUE(rowTexts(r.rows, 0).join(QString()).isEmpty())
                    << rowTexts(r.rows, 0).join(u'|').toStdString();
            else
                EXPECT_EQ(rowTexts(r.rows, 0), c.firstRow);
        }
    }
}

} // namespace

namespace {

// The XML of sheet and shared-text parts as any conforming writer may put it: entities and
// character references, CDATA, comments, prefixes, quotes and blanks in tags, line ends,
// UTF-16; damaged XML is no workbook.
TEST_F(WorkbookTest, SheetXmlIsReadAsXmlWhateverTheWriterChose) {
    // The prefix has to be bound to this namespace on the element that uses it. The reader must
    // then treat x:row, x:c and x:v like the plain names.
    const QByteArray xmlns = "xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    // References are resolved once: &#49;&#x32;&amp; becomes "12&", while &amp; inside CDATA stays
    // as it stands. CR LF and a lone CR both become LF, as XML demands. Cells without a value
    // after the last filled one add no columns, so the row in the quotes case is just "x".
    const struct {
        const char* name;
        QByteArray rows, shared;
        QStringList firstRow; // empty: refused as no workbook
    } cases[] = {
        {"entities and references",
         "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"str\"><v>&#49;&#x32;&amp;</v></c></row>",
         "<si><t>A&amp;B &lt;&gt; &quot;&apos; &#20013;&#x6587;</t></si>",
         {QStringLiteral("A&B <> \"' 中文"), QStringLiteral("12&")}},
        {"CDATA",
         "<row r=\"1\"><c t=\"inlineStr\"><is><t><![CDATA[a<b>&amp;]]></t></is></c></row>",
         {},
         {QStringLiteral("a<b>&amp;")}},
        {"comments and instructions",
         "<!-- a --><row r=\"1\"><?pi x?><c r=\"A1\"><!-- <c r=\"B1\"><v>9</v></c> --><v>1</v></c></row>",
         {},
         {QStringLiteral("1")}},
        {"prefixed elements",
         "<x:row " + xmlns + " r=\"1\"><x:c r=\"B1\" t=\"s\"><x:v>0</x:v></x:c></x:row>",
         "<x:si " + xmlns + "><x:r><x:t>ab</x:t></x:r><x:r><x:t>cd</x:t></x:r></x:si>",
         {QString(), QStringLiteral("abcd")}},
        {"quotes and blanks in tags",
         "<row r='1' ><c  r = 'A1'\n t='str'><v>x</v></c ><c/><c r=\"C1\"/></row>",
         {},
         {QStringLiteral("x")}},
        {"line ends and blanks kept",
         "<row r=\"1\"><c t=\"inlineStr\"><is><t xml:space=\"preserve\"> a\r\nb\rc </t></is></c></row>",
         {},
         {QStringLiteral(" a\nb\nc ")}},
        {"phonetic runs left out",
         "<row r=\"1\"><c t=\"s\"><v>0</v></c></row>",
         "<si><t>东京</t><rPh sb=\"0\" eb=\"2\"><t>とうきょう</t></rPh></si>",
         {QStringLiteral("东京")}},
        {"end tag of another element", "<row r=\"1\"><c><v>1</v></row>", {}, {}},
        {"unknown entity", "<row r=\"1\"><c t=\"str\"><v>a&nbsp;b</v></c></row>", {}, {}},
        {"entity without end", "<row r=\"1\"><c t=\"str\"><v>a&amp b</v></c></row>", {}, {}},
        {"character reference to nothing", "<row r=\"1\"><c t=\"str\"><v>&#0;</v></c></row>", {}, {}},
        {"attribute without quotes", "<row r=1><c><v>1</v></c></row>", {}, {}},
        {"attributes without a blank", "<row r=\"1\"><c r=\"A1\"t=\"s\"><v>0</v></c></row>", {}, {}},
        {"comment without end", "<row r=\"1\"><c><v>1</v></c></row><!-- ", {}, {}},
        {"document type with entities", {}, "<!DOCTYPE sst [<!ENTITY a \"aaaaaaaaaa\">]><si><t>&a;</t></si>", {}},
    };
    const QString path = homeFile(QStringLiteral("xml.xlsx"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case is const, and replace() below changes the text in place, so it works on a copy.
        QByteArray shared = c.shared;
        // A document type has to stand before the root element. This part is therefore written
        // whole, with the sst root opened after the declaration, and not through writeSheet.
        if (shared.startsWith("<!DOCTYPE")) {
            xlsxfixture::Entries e;
            e << qMakePair(
                QStringLiteral("xl/worksheets/sheet1.xml"),
                QByteArray("<worksheet><sheetData><row r=\"1\"><c t=\"s\"><v>0</v></c></row></sheetData>"
                           "</worksheet>"));
            e << qMakePair(QStringLiteral("xl/sharedStrings.xml"), shared.replace("<si>", "<sst><si>") + "</sst>");
            ASSERT_TRUE(xlsxfixture::writeZip(path, e));
        } else {
            ASSERT_TRUE(xlsxfixture::writeSheet(path, c.rows, shared));
        }
        const Read r = readSheet(path);
        if (c.firstRow.isEmpty()) {
            EXPECT_FALSE(r.ok);
            // The exact message is compared: each kind of broken XML ends in the same general
            // text, without details from the parser.
            EXPECT_EQ(r.error, QStringLiteral("文件不是Excel工作簿或已损坏"));
        } else {
            ASSERT_TRUE(r.ok) << r.error.toStdString();
            EXPECT_EQ(rowTexts(r.rows, 0), c.firstRow);
        }
    }

    // A part in UTF-16 with its byte-order mark.
    const QString sheet = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><worksheet><sheetData>"
                                         "<row r=\"1\"><c t=\"inlineStr\"><is><t>茶杯</t></is></c></row>"
                                         "</sheetData></worksheet>");
    // FF FE announces the low byte first, which is the order put16 writes in.
    QByteArray utf16("\xFF\xFE", 2);
    for (const QChar ch : sheet)
        put16(utf16, ch.unicode());
    xlsxfixture::Entries e;
    e << qMakePair(QStringLiteral("xl/worksheets/sheet1.xml"), utf16);
    ASSERT_TRUE(xlsxfixture::writeZip(path, e));
    const Read r = readSheet(path);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(rowTexts(r.rows, 0), QStringList{QStringLiteral("茶杯")});
}

} // namespace

namespace {

// The limit on a text holds for the runs of one rich text together.
TEST_F(WorkbookTest, RichTextPastTheTextLimitIsRefused) {
    const QString path = homeFile(QStringLiteral("runs.xlsx"));
    // Each run has 16,000,001 characters and would be allowed alone. Together they make
    // 32,000,002, two past the limit.
    const QByteArray run = "<r><t>" + QByteArray(32'000'000 / 2 + 1, 'a') + "</t></r>";
    ASSERT_TRUE(
        xlsxfixture::writeSheet(path, "<row r=\"1\"><c t=\"s\"><v>0</v></c></row>", "<si>" + run + run + "</si>"));
    const Read r = readSheet(path);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QStringLiteral("文本超过32000000个字符"))) << r.error.toStdString();
}

} // namespace

namespace {

// Cut and scrambled sheet and shared-text parts of a real workbook end in a message or a
// reading, never a crash.
TEST_F(WorkbookTest, DamagedSheetXmlEndsInAMessage) {
    const QString suite = QStringLiteral(INVFREE_TEST_FIXTURES "/officesuite/officesuite_products.xlsx");
    // The order matters below: the cuts use only the first two parts, the sheet and the shared
    // texts, while the scrambling picks among all four.
    const QStringList names{QStringLiteral("xl/worksheets/sheet1.xml"), QStringLiteral("xl/sharedStrings.xml"),
                            QStringLiteral("xl/styles.xml"), QStringLiteral("xl/workbook.xml")};
    xlsxfixture::Entries whole;
    for (const QString& n : names)
        whole << qMakePair(n, xlsxfixture::entry(suite, n));
    // Stops the test if the sheet can't be found in the file, as damaging empty parts would prove
    // nothing.
    ASSERT_FALSE(whole[0].second.isEmpty());
    const QString path = homeFile(QStringLiteral("scrambled.xlsx"));
    // Replaces one part and leaves the other three whole, so whatever the reader does is caused by
    // that part.
    auto attempt = [&](int part, const QByteArray& xml) {
        xlsxfixture::Entries e = whole;
        e[part].second = xml;
        ASSERT_TRUE(xlsxfixture::writeZip(path, e));
        const Read r = readSheet(path);
        // A refusal needs a message and must hand over no rows; a reading may give whatever the
        // damaged XML still says.
        EXPECT_TRUE(r.ok || (!r.error.isEmpty() && r.rows.isEmpty()));
    };
    for (int part = 0; part < 2; ++part)
        for (qsizetype cut = 0; cut < whole[part].second.size(); cut += 53)
            attempt(part, whole[part].second.left(cut));
    quint32 seed = 11;
    auto random = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after a few steps, so they are dropped before
        // the remainders are taken.
        return seed >> 8;
    };
    // Characters that mean something in XML or in cell references, so a change is likely to break
    // the structure and not just a text. The closing NUL is left out by the `sizeof marks - 1`
    // below.
    const char marks[] = "<>&;/=\"'!?[]-# x\r\n";
    for (int i = 0; i < 600; ++i) {
        const int part = int(random() % 4);
        QByteArray xml = whole[part].second;
        // The check for an empty part comes before the remainder is taken, which would otherwise
        // divide by zero.
        for (int k = 0, n = 1 + int(random() % 6); k < n && !xml.isEmpty(); ++k) {
            const qsizetype at = qsizetype(random() % quint32(xml.size()));
            if (random() % 2)
                xml[at] = marks[random() % (sizeof marks - 1)];
            else
                xml.insert(at, marks[random() % (sizeof marks - 1)]);
        }
        attempt(part, xml);
    }
}

} // namespace

namespace {

// An old workbook of a header row of texts over `rows` whole rows of numbers (row r, column c
// holds r * 256 + c), with drawings between the rows that fill the file out to about `bytes`.
bool writePaddedXls(const QString& path, int rows, qint64 bytes) {
    using xlsfixture::put16;
    using xlsfixture::put32;
    using xlsfixture::record;
    // The stream is written piece by piece, so a file of 250 MB never has to be in memory as a
    // whole.
    return xlsfixture::writeStreamed(path, [&](QIODevice& out) {
        QByteArray head = xlsfixture::workbookStream({{QStringLiteral("编号"), QStringLiteral("名称")}});
        head.chop(4); // the sheet's end record comes after the rows
        if (out.write(head) != head.size()) return false;
        // What the sector tables after the stream take.
        const qint64 streamBytes = bytes - 512 - bytes / 128 - 4096;
        const QByteArray drawing(8224, 'd');
        qint64 written = head.size();
        QByteArray chunk;
        for (int r = 1; r <= rows; ++r) {
            chunk.clear();
            QByteArray b;
            put16(b, quint16(r));
            put16(b, 0);
            // The largest number, in row 15700, is 15700 * 256 + 255 = 4,019,455. It fits easily
            // into the 30 bits that the flags leave.
            for (int c = 0; c < 256; ++c) {
                put16(b, 15);
                put32(b, (quint32(r * 256 + c) << 2) | 2);
            }
            put16(b, 255);
            record(chunk, 0x00BD, b);
            // After row r the file should have reached r / rows of its size. The drawings are thus
            // spread between all the rows, and the reader has to skip them the whole way.
            while (written + chunk.size() < streamBytes * r / rows)
                record(chunk, 0x00EC, drawing);
            if (out.write(chunk) != chunk.size()) return false;
            written += chunk.size();
        }
        QByteArray end;
        record(end, 0x000A, {});
        return out.write(end) == end.size();
    });
}

// What a read in a child process of its own gave, and how far it raised the process's peak
// resident memory.
struct ChildRead {
    // Sent through a pipe as raw bytes, so it may hold only plain values and no strings or
    // pointers. `done` stays false if the child ends before it has an answer.
    bool done = false, ok = false;
    int rows = 0, cols = 0;
    double sum = 0; // of the numbers read
    qint64 peakBytes = 0;
};

// The system reports the highest memory a process ever had, and that mark does not go down. A
// child of its own keeps the peaks of earlier tests and reads out of the measure.
ChildRead readInChild(const QString& path) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid < 0) return {};
    if (pid == 0) {
        close(fds[0]);
        ChildRead r;
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        {
            const office::Sheet s = office::readWorkbook(path, &r.ok);
            // Taken right after the read, while the sheet is still held and before the values are
            // added up, so the adding does not count.
            getrusage(RUSAGE_SELF, &after);
            r.rows = s.rowCount();
            r.cols = s.columnCount();
            for (int i = 0; i < r.rows; ++i)
                for (int c = 0; c < r.cols; ++c)
                    if (const QVariant v = s.value(i, c); v.typeId() == QMetaType::Double) r.sum += v.toDouble();
        }
        // Linux gives this size in kB. What the child held before the read is taken off.
        r.peakBytes = qint64(after.ru_maxrss - before.ru_maxrss) * 1024;
        r.done = true;
        const bool sent = write(fds[1], &r, sizeof r) == sizeof r;
        // _exit leaves at once, so the child neither goes on with the parent's tests nor prints
        // output the parent still has in its buffers.
        _exit(sent ? 0 : 1);
    }
    // The parent gives up its writing end. With it open, the read below would wait for ever if the
    // child died without sending anything.
    close(fds[1]);
    ChildRead r;
    // A short or failed read throws away what arrived, so the caller sees `done` as false.
    if (read(fds[0], &r, sizeof r) != sizeof r) r = {};
    close(fds[0]);
    int status = 0;
    // Collects the ended child, which would otherwise stay in the process table.
    waitpid(pid, &status, 0);
    return r;
}

// Neither workbook kind is held whole beside the sheet it gives, and a sheet too large is
// refused before its cells are built: a read costs at most the file, the sheet it yields and
// a little more, and never more than 300 MB.
TEST_F(WorkbookTest, WorkbooksAreReadWithinTheMemoryOfTheirSheet) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a sanitizer's allocator is no measure of the reader's memory";
#endif
    constexpr qint64 kMb = 1024 * 1024;
    constexpr qint64 k250Mb = 250 * kMb;
    struct Case {
        const char* name;
        std::function<bool(const QString&)> write;
        bool ok;
        int rows, cols;
        double sum;
    };
    // Row r holds r * 256 + c for 256 columns, which adds up to 256 * 256 * r + 255 * 256 / 2.
    // Summed over r from 1 to rows this gives the formula, so no loop over millions of cells is
    // needed.
    auto numbers = [](int rows) { // the sum of what writePaddedXls writes
        return 256.0 * 256 * rows * (rows + 1.0) / 2 + rows * (255.0 * 256 / 2);
    };
    double xlsxSum = 0;
    for (int r = 0; r < 4000; ++r)
        for (int c = 1; c < 1000; c += 2)
            xlsxSum += r + c;
    // The cases lie on both sides of 4,000,000 cells. 15235 rows of 256 make 3,900,160 and are
    // read, 15701 rows make 4,019,456 and are refused, and 4000 by 1000 meets the limit exactly
    // and is still read.
    const Case cases[] = {
        {"3.9 M cells.xls", [](const QString& p) { return writePaddedXls(p, 15234, k250Mb); }, true, 15235, 256,
         numbers(15234)},
        {"4.02 M cells.xls", [](const QString& p) { return writePaddedXls(p, 15700, k250Mb); }, false, 0, 0, 0},
        {"4 M cells.xlsx", xlsxfixture::writeLargest, true, 4000, 1000, xlsxSum},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = homeFile(QString::fromUtf8(c.name));
        ASSERT_TRUE(c.write(path));
        const qint64 fileBytes = QFileInfo(path).size();
        const ChildRead r = readInChild(path);
        // Removed before the checks, so a failing one does not leave a file of hundreds of
        // megabytes behind.
        QFile::remove(path);
        ASSERT_TRUE(r.done);
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.rows, c.rows);
        EXPECT_EQ(r.cols, c.cols);
        // Exact comparison is right here: the values are whole numbers and their sums stay far
        // below 2^53, so a double holds them without rounding.
        EXPECT_EQ(r.sum, c.sum);
        // 16 bytes a cell with a value and the first cell of each row.
        const qint64 sheetBytes = qint64(r.rows) * r.cols * 16 + qint64(r.rows) * 4;
        // A refused workbook has no rows, so its sheet counts as 0 bytes and only the file and 16
        // MB are allowed; building the cells first would break that. For the file of 3.9 M cells,
        // 250 + 60 + 16 MB would be over the top, and the 300 MB hold.
        const qint64 bound = std::min(fileBytes + sheetBytes + 16 * kMb, 300 * kMb);
        std::printf("%s: file %.1f MB, sheet %.1f MB, peak of the read %.1f MB\n", c.name, double(fileBytes) / kMb,
                    double(sheetBytes) / kMb, double(r.peakBytes) / kMb);
        EXPECT_LE(r.peakBytes, bound);
    }
}

} // namespace
