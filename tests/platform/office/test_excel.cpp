#include "support/fixture.h"

#include "../grid/gridsample.h"

#include "platform/office/excel.h"
#include "platform/office/workbook.h"
#include "xlsfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <xlsxwriter.h>

namespace {

using ExcelTest = SampleGridTest;

TEST_F(ExcelTest, WorkbookHoldsVisibleColumnsAndRowsInGridOrder) {
    grid->columns().move(3, 1); // je before spmc
    grid->columnByField(QStringLiteral("sfzf"))->visible = false;
    grid->updateColumns();
    table->setSort(QStringLiteral("spbh"));
    const QString path = homeFile(QStringLiteral("采购进货商品信息.xlsx"));
    rec->chooseFile(path);
    office::SaveDialog dialog;
    EXPECT_TRUE(office::dc_excel_01(QStringLiteral("采购进货商品信息"), dialog, grid.get()));
    ASSERT_EQ(rec->fileRequests().size(), 1);
    EXPECT_EQ(rec->fileRequests()[0].kind, ui::Recorder::FileRequest::Save);
    EXPECT_TRUE(rec->fileRequests()[0].filter.contains(QStringLiteral("*.xlsx")));
    EXPECT_TRUE(rec->messages().isEmpty());

    bool ok = false;
    const office::SheetRows rows = office::readXlsx(path, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(rows.size(), 1 + 1 + 3 + 2);
    EXPECT_EQ(rows[0][0].toString(), QStringLiteral("采购进货商品信息"));
    ASSERT_EQ(rows[1].size(), 4);
    EXPECT_EQ(rows[1][0].toString(), QStringLiteral("商品编号"));
    EXPECT_EQ(rows[1][1].toString(), QStringLiteral("金额"));
    EXPECT_EQ(rows[1][2].toString(), QStringLiteral("商品名称"));
    EXPECT_EQ(rows[1][3].toString(), QStringLiteral("数量"));
    const QStringList codes{"P001", "P002", "P003"};
    const double amounts[] = {60, 14.25, 25.5};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[2 + i][0].typeId(), QMetaType::QString);
        EXPECT_EQ(rows[2 + i][0].toString(), codes[i]);
        EXPECT_EQ(rows[2 + i][1].typeId(), QMetaType::Double);
        EXPECT_DOUBLE_EQ(rows[2 + i][1].toDouble(), amounts[i]);
    }
    EXPECT_EQ(rows[3][2].toString(), QStringLiteral("钳子"));
    // Footers: the texts, then the count and the sums as numbers.
    EXPECT_EQ(rows[5][0].toString(), QStringLiteral("记录数"));
    EXPECT_EQ(rows[5][1].toString(), QStringLiteral("总额"));
    EXPECT_EQ(rows[5][3].toString(), QStringLiteral("总计"));
    EXPECT_DOUBLE_EQ(rows[6][0].toDouble(), 3);
    EXPECT_DOUBLE_EQ(rows[6][1].toDouble(), 99.75);
    EXPECT_DOUBLE_EQ(rows[6][3].toDouble(), 17);
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(home()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(ExcelTest, NumbersAreRoundedToTheirMask) {
    grid->columns()[3].displayFormat = QStringLiteral("0.#");
    grid->updateColumns();
    const QString path = homeFile(QStringLiteral("r.xlsx"));
    ASSERT_TRUE(office::writeGridXlsx(path, QStringLiteral("t"), *grid));
    const auto rows = office::readXlsx(path);
    ASSERT_GE(rows.size(), 5);
    EXPECT_DOUBLE_EQ(rows[2][3].toDouble(), 25.5);
    EXPECT_DOUBLE_EQ(rows[4][3].toDouble(), 14.3);
}

TEST_F(ExcelTest, CancelledDialogWritesNothing) {
    office::SaveDialog dialog;
    EXPECT_FALSE(office::dc_excel_01(QStringLiteral("商品销售量排行榜"), dialog, grid.get()));
    EXPECT_EQ(rec->fileRequests().size(), 1);
    EXPECT_TRUE(QDir(home()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(rec->messages().isEmpty());
}

TEST_F(ExcelTest, NameWithoutExtensionGetsXlsx) {
    rec->chooseFile(homeFile(QStringLiteral("list")));
    EXPECT_TRUE(office::exportGridToExcel(QStringLiteral("列表"), grid.get()));
    EXPECT_TRUE(QFileInfo::exists(homeFile(QStringLiteral("list.xlsx"))));
}

TEST_F(ExcelTest, LongFileNameIsWritten) {
    // 80 Chinese characters: 240 bytes, close to the longest name a folder allows.
    const QString path = homeFile(QString(80, QChar(0x8868)) + QStringLiteral(".xlsx"));
    ASSERT_TRUE(office::writeGridXlsx(path, QStringLiteral("表"), *grid));
    bool ok = false;
    office::readXlsx(path, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(QDir(home()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(ExcelTest, ExistingFileIsReplacedWhole) {
    const QString path = homeFile(QStringLiteral("old.xlsx"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old contents");
    }
    ASSERT_TRUE(office::writeGridXlsx(path, QStringLiteral("新"), *grid));
    bool ok = false;
    const auto rows = office::readXlsx(path, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(rows[0][0].toString(), QStringLiteral("新"));
}

TEST_F(ExcelTest, FailureIsReportedAndLeavesTheOldFile) {
    QDir(home()).mkdir(QStringLiteral("locked"));
    const QString path = homeFile(QStringLiteral("locked/out.xlsx"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    QFile::setPermissions(homeFile(QStringLiteral("locked")), QFile::ReadOwner | QFile::ExeOwner);
    if (::geteuid() == 0) {
        QFile::setPermissions(homeFile(QStringLiteral("locked")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Permissions do not stop root; a missing folder fails the same way.
        rec->chooseFile(homeFile(QStringLiteral("nosuchdir/out.xlsx")));
    } else {
        rec->chooseFile(path);
    }
    office::SaveDialog dialog;
    EXPECT_FALSE(office::dc_excel_01(QStringLiteral("表"), dialog, grid.get()));
    ASSERT_EQ(rec->messages().size(), 1);
    EXPECT_TRUE(rec->lastText().startsWith(QStringLiteral("导出Excel文件失败: 无法在"))) << rec->lastText().toStdString();
    QFile::setPermissions(homeFile(QStringLiteral("locked")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep me"));
    EXPECT_FALSE(QFileInfo::exists(homeFile(QStringLiteral("nosuchdir"))));
}

TEST_F(ExcelTest, ReaderRejectsWhatIsNoWorkbook) {
    const QString path = homeFile(QStringLiteral("x.xlsx"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a zip");
    f.close();
    bool ok = true;
    EXPECT_TRUE(office::readXlsx(path, &ok).isEmpty());
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_TRUE(office::readWorkbook(homeFile(QStringLiteral("missing.xls")), &ok).isEmpty());
    EXPECT_FALSE(ok);
}

TEST_F(ExcelTest, FormattedEmptyCellsAddNoRowsOrColumns) {
    const QString path = homeFile(QStringLiteral("styled.xlsx"));
    const QByteArray name = QFile::encodeName(path);
    lxw_workbook* wb = workbook_new(name.constData());
    ASSERT_NE(wb, nullptr);
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    lxw_format* bold = workbook_add_format(wb);
    format_set_bold(bold);
    worksheet_write_string(ws, 0, 0, "商品编号", nullptr);
    worksheet_write_number(ws, 2, 1, 12.5, nullptr);
    // Blank but formatted cells, as a sheet formatted down to its last row has.
    worksheet_write_blank(ws, 2, 5, bold);
    worksheet_write_blank(ws, 1048575, 16383, bold);
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);

    bool ok = false;
    const auto rows = office::readXlsx(path, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(rows.size(), 3);
    ASSERT_EQ(rows[0].size(), 2);
    EXPECT_EQ(rows[0][0].toString(), QStringLiteral("商品编号"));
    EXPECT_TRUE(rows[1][1].isNull());
    EXPECT_DOUBLE_EQ(rows[2][1].toDouble(), 12.5);
}

TEST_F(ExcelTest, OldBinaryWorkbookIsRead) {
    QVector<QVector<QVariant>> cells;
    cells << QVector<QVariant>{QStringLiteral("商品编号"), QStringLiteral("商品名称"), QStringLiteral("进价")};
    // Enough rows that the sheet fills ordinary sectors of its file.
    for (int i = 0; i < 250; ++i)
        cells << QVector<QVariant>{QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("扳手"),
                                   12.5 + i};
    cells[2][1] = QVariant(); // an empty cell
    const QString path = homeFile(QStringLiteral("import.xls"));
    ASSERT_TRUE(xlsfixture::write(path, cells));

    for (bool byContents : {false, true}) {
        SCOPED_TRACE(byContents);
        bool ok = false;
        const auto rows = byContents ? office::readWorkbook(path, &ok) : office::readXls(path, &ok);
        ASSERT_TRUE(ok);
        ASSERT_EQ(rows.size(), 251);
        ASSERT_EQ(rows[0].size(), 3);
        EXPECT_EQ(rows[0][0].toString(), QStringLiteral("商品编号"));
        EXPECT_EQ(rows[0][2].toString(), QStringLiteral("进价"));
        EXPECT_EQ(rows[1][0].toString(), QStringLiteral("P000"));
        EXPECT_EQ(rows[1][1].toString(), QStringLiteral("扳手"));
        EXPECT_EQ(rows[1][2].typeId(), QMetaType::Double);
        EXPECT_DOUBLE_EQ(rows[1][2].toDouble(), 12.5);
        EXPECT_TRUE(rows[2][1].isNull());
        EXPECT_DOUBLE_EQ(rows[250][2].toDouble(), 12.5 + 249);
    }
}

TEST_F(ExcelTest, ReaderChoosesByContents) {
    const QString path = homeFile(QStringLiteral("named-as-xls.xls"));
    ASSERT_TRUE(office::writeGridXlsx(path, QStringLiteral("标题"), *grid));
    bool ok = false;
    const auto rows = office::readWorkbook(path, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(rows[0][0].toString(), QStringLiteral("标题"));
}

} // namespace
