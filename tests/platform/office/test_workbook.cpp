#include "support/fixture.h"

#include "platform/office/workbook.h"
#include "xlsxfixture.h"

#include <QFile>
#include <QFileInfo>

namespace {

using WorkbookTest = HomeTest;

struct Read {
    office::SheetRows rows;
    bool ok = true;
    QString error;
};

Read readSheet(const QString& path) {
    Read r;
    r.rows = office::readWorkbook(path, &r.ok, &r.error);
    return r;
}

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
    ASSERT_EQ(r.rows[1].size(), 3);
    EXPECT_EQ(r.rows[0][0].toString(), QStringLiteral("商品编号"));
    EXPECT_DOUBLE_EQ(r.rows[0][2].toDouble(), 2.5);
    EXPECT_EQ(r.rows[1][0].toString(), QStringLiteral("行二"));
}

TEST_F(WorkbookTest, ValuesAtOppositeCornersAreRefusedNotPadded) {
    const QString path = homeFile(QStringLiteral("corners.xlsx"));
    ASSERT_TRUE(xlsxfixture::writeSheet(path, "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"
                                              "<row r=\"1048576\"><c r=\"XFD1048576\"><v>2</v></c></row>"));
    EXPECT_LT(QFileInfo(path).size(), 1024);
    const Read r = readSheet(path);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.rows.isEmpty());
    EXPECT_TRUE(r.error.contains(QStringLiteral("数据范围过大(1048576行×16384列)"))) << r.error.toStdString();
}

TEST_F(WorkbookTest, SheetOfEndlessRepeatedCellsIsRefused) {
    const QString path = homeFile(QStringLiteral("repeated.xlsx"));
    QByteArray cells = "<row r=\"1\">";
    const QByteArray cell = "<c r=\"A1\"><v>1</v></c>";
    cells.reserve(cell.size() * 4'000'100);
    for (int i = 0; i < 4'000'001; ++i)
        cells += cell;
    cells += "</row>";
    ASSERT_TRUE(xlsxfixture::writeSheet(path, cells));
    cells.clear();
    EXPECT_LT(QFileInfo(path).size(), 1024 * 1024);
    const Read r = readSheet(path);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QStringLiteral("单元格超过4000000个"))) << r.error.toStdString();
}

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
    for (int i = 0; i < 3; ++i) {
        const Read r = readSheet(path);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, QStringLiteral("文件不是Excel工作簿或已损坏"));
    }
    const QString zip = homeFile(QStringLiteral("half.xlsx"));
    ASSERT_TRUE(xlsxfixture::writeSheet(zip, "<row r=\"1\"><c r=\"A1\"><v>1</v></c>"));
    const Read r = readSheet(zip);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, QStringLiteral("文件不是Excel工作簿或已损坏"));
}

} // namespace
