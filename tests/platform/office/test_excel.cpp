/*
 * Exports a sample grid to workbooks and reads them back, so the written sheet is judged by what a
 * reader gets from it. The usual path is to queue a file name on the recorder, run the export, and
 * then check the return value, the recorded messages and the files left in the home folder. The
 * name has to be queued before the export, because the dialog takes its answer from the recorder.
 * A sheet read back holds a title row, a column title row, the records and then the footer rows. A
 * few tests make workbooks by other means to check the readers alone.
 */
#include "support/fixture.h"

#include "../grid/gridsample.h"

#include "platform/office/excel.h"
#include "platform/office/workbook.h"
#include "xlsfixture.h"
#include "xlsxfixture.h"

#include "platform/db/memtable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <xlsxwriter.h>

namespace {

using ExcelTest = SampleGridTest;

// The grid is rearranged before the export, so the sheet can match only if it follows the grid's
// present column order, visibility and sort.
TEST_F(ExcelTest, WorkbookHoldsVisibleColumnsAndRowsInGridOrder) {
    grid->columns().move(3, 1); // je before spmc
    // The hidden column must be absent from the sheet, which is why the title row is expected to
    // hold four cells.
    grid->columnByField(QStringLiteral("sfzf"))->visible = false;
    grid->updateColumns();
    // Unsorted, the table gives P003, P001, P002, as the amounts in NumbersAreRoundedToTheirMask
    // show. With the sort, the records must come out as P001, P002, P003.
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
    // Listed in the order of the codes. They add up to 60 + 14.25 + 25.5 = 99.75, the sum expected
    // in the footer.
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

// A grid whose sums over no rows are empty writes them empty; the row count is still 0.
TEST_F(ExcelTest, SumsTheGridLeavesEmptyAreWrittenEmpty) {
    while (!table->isEmpty())
        table->remove();
    grid->setEmptySumsBlank(true);
    const QString path = homeFile(QStringLiteral("空.xlsx"));
    rec->chooseFile(path);
    office::SaveDialog dialog;
    ASSERT_TRUE(office::dc_excel_01(QStringLiteral("空"), dialog, grid.get()));
    bool ok = false;
    const office::SheetRows rows = office::readXlsx(path, &ok);
    ASSERT_TRUE(ok);
    // With no records the two footer rows follow the column titles at once, as rows 2 and 3.
    ASSERT_EQ(rows.size(), 1 + 1 + 2);
    // Asserted rather than expected, because the checks below index this row up to column 3.
    ASSERT_GE(rows[2].size(), 4);
    EXPECT_EQ(rows[2][2].toString(), QStringLiteral("总计"));
    EXPECT_EQ(rows[2][3].toString(), QStringLiteral("总额"));
    ASSERT_GE(rows[3].size(), 1);
    EXPECT_EQ(rows[3][0].typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(rows[3][0].toDouble(), 0);
    // An empty sum may read back as a cell past the row's end, a null value or an empty text; each
    // of these counts as empty.
    for (int c : {2, 3})
        EXPECT_TRUE(rows[3].size() <= c || !rows[3][c].isValid() || rows[3][c].toString().isEmpty()) << c;
}

// The mask must change the written number itself, not just how a cell shows it, since the reader
// is compared by value.
TEST_F(ExcelTest, NumbersAreRoundedToTheirMask) {
    grid->columns()[3].displayFormat = QStringLiteral("0.#");
    grid->updateColumns();
    const QString path = homeFile(QStringLiteral("r.xlsx"));
    ASSERT_TRUE(office::writeGridXlsx(path, QStringLiteral("t"), *grid));
    const auto rows = office::readXlsx(path);
    ASSERT_GE(rows.size(), 5);
    EXPECT_DOUBLE_EQ(rows[2][3].toDouble(), 25.5);
    // 14.25 is exact in binary, so this is a true half: it must go up to 14.3, not to the even
    // neighbour 14.2.
    EXPECT_DOUBLE_EQ(rows[4][3].toDouble(), 14.3);
}

// No file is queued, so the dialog comes back cancelled. False without a message means cancelled;
// false with a message means the export failed, as in FailureIsReportedAndLeavesTheOldFile.
TEST_F(ExcelTest, CancelledDialogWritesNothing) {
    office::SaveDialog dialog;
    EXPECT_FALSE(office::dc_excel_01(QStringLiteral("商品销售量排行榜"), dialog, grid.get()));
    EXPECT_EQ(rec->fileRequests().size(), 1);
    EXPECT_TRUE(QDir(home()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(rec->messages().isEmpty());
}

// The chosen path ends in "list", and the file must appear as "list.xlsx". This entry point is
// given no dialog by its caller.
TEST_F(ExcelTest, NameWithoutExtensionGetsXlsx) {
    rec->chooseFile(homeFile(QStringLiteral("list")));
    EXPECT_TRUE(office::exportGridToExcel(QStringLiteral("列表"), grid.get()));
    EXPECT_TRUE(QFileInfo::exists(homeFile(QStringLiteral("list.xlsx"))));
}

// With its extension the name takes 245 bytes. Where a name may have 255, a helper file named by
// adding more than 10 bytes to this one could not be created.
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
        // The inner scope closes the file, so its bytes are on disk before the export looks at the
        // path.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old contents");
    }
    ASSERT_TRUE(office::writeGridXlsx(path, QStringLiteral("新"), *grid));
    bool ok = false;
    const auto rows = office::readXlsx(path, &ok);
    // The old bytes are no workbook, so a read that succeeds shows they were replaced and not
    // written around.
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
    // Without write permission on the folder no file can be created or renamed inside it, although
    // out.xlsx itself stays writable.
    QFile::setPermissions(homeFile(QStringLiteral("locked")), QFile::ReadOwner | QFile::ExeOwner);
    if (::geteuid() == 0) {
        QFile::setPermissions(homeFile(QStringLiteral("locked")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Permissions do not stop root; a missing folder fails the same way.
        rec->chooseFile(homeFile(QStringLiteral("nosuchdir/out.xlsx")));
    } else {
        rec->chooseFile(path);
    }
    office::SaveDialog dialog;
    EXPECT_FALSE(office::dc_excel_01(QStringLiteral("表"), dialog, grid.get()));
    ASSERT_EQ(rec->messages().size(), 1);
    // Only the start of the message is compared, because the two branches above save to different
    // folders.
    EXPECT_TRUE(rec->lastText().startsWith(QStringLiteral("导出Excel文件失败: 无法在")))
        << rec->lastText().toStdString();
    // Gives write permission back, as the file in the folder could not be deleted without it.
    QFile::setPermissions(homeFile(QStringLiteral("locked")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep me"));
    // A failed export must not create the folder it was pointed at either.
    EXPECT_FALSE(QFileInfo::exists(homeFile(QStringLiteral("nosuchdir"))));
}

TEST_F(ExcelTest, ReaderRejectsWhatIsNoWorkbook) {
    const QString path = homeFile(QStringLiteral("x.xlsx"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a zip");
    f.close();
    // The flag starts out true here and is set to true again before the second call, so the false
    // must come from the reader each time.
    bool ok = true;
    EXPECT_TRUE(office::readXlsx(path, &ok).isEmpty());
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_TRUE(office::readWorkbook(homeFile(QStringLiteral("missing.xls")), &ok).isEmpty());
    EXPECT_FALSE(ok);
}

TEST_F(ExcelTest, FormattedEmptyCellsAddNoRowsOrColumns) {
    const QString path = homeFile(QStringLiteral("styled.xlsx"));
    // The library takes a plain char path, so the name is first turned into the bytes the file
    // system uses.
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
    // The last row and column of a sheet, counted from 0. If this blank counted as a value, the
    // sheet would span 1048576 by 16384 cells instead of 3 by 2.
    worksheet_write_blank(ws, 1048575, 16383, bold);
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);

    bool ok = false;
    const auto rows = office::readXlsx(path, &ok);
    ASSERT_TRUE(ok);
    // The lowest value is in row index 2 and the rightmost in column index 1. Row index 1 was not
    // written at all, yet it keeps its place as a row of empty cells.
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

    // The same file goes through the binary reader directly and through readWorkbook, which has to
    // find the format itself; both must give the same rows.
    for (bool byContents : {false, true}) {
        SCOPED_TRACE(byContents);
        bool ok = false;
        const auto rows = byContents ? office::readWorkbook(path, &ok) : office::readXls(path, &ok);
        ASSERT_TRUE(ok);
        // One title row and 250 records, so the last record is at index 250 with the price 12.5 +
        // 249 = 261.5.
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

TEST_F(ExcelTest, TextPastACellsSizeIsCutAndTold) {
    // 40,000 characters, a character outside the basic plane right at the cut.
    QString longName = QString(32766, QChar(0x87ba)) + QString::fromUcs4(U"\U00020BB7") +
                       QString(7000, QLatin1Char('x'));
    // The grid is not sorted here, so the table's first record is also the first one exported:
    // record 1 in the message and row 2 of the sheet.
    table->first();
    table->edit();
    table->fieldByName(QStringLiteral("spmc")).setValue(longName);
    table->post();
    const QString path = homeFile(QStringLiteral("long.xlsx"));
    rec->chooseFile(path);
    office::SaveDialog dialog;
    // A cut text is told in a message, but the export still counts as done and returns true.
    EXPECT_TRUE(office::dc_excel_01(QStringLiteral("表"), dialog, grid.get()));
    ASSERT_EQ(rec->messages().size(), 1);
    EXPECT_TRUE(
        rec->lastText().contains(QStringLiteral("有1处文字超过单元格能容纳的32767个字符,只导出了前32767个字符"
                                                "(第一处是第1条记录的“商品名称”)")))
        << rec->lastText().toStdString();
    bool ok = false;
    const auto rows = office::readXlsx(path, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(rows.size(), 7);
    // The text opens with 32766 single code units, then one character made of two. That character
    // is number 32767, the last one allowed, so both its halves stay and 32766 + 2 = 32768 code
    // units come back.
    EXPECT_EQ(rows[2][1].toString(), longName.left(32768)); // the pair kept whole
    EXPECT_EQ(rows[3][1].toString(), QStringLiteral("扳手"));
    EXPECT_DOUBLE_EQ(rows[6][0].toDouble(), 3); // the footers are there
}

TEST_F(ExcelTest, RowsPastTheSheetGoOnInASecondSheet) {
    db::MemTable big;
    big.addField(QStringLiteral("n"), db::FieldType::Integer, 0, QStringLiteral("序号"));
    big.createDataSet();
    // Two title rows leave 1048576 - 2 = 1048574 rows for records in the first sheet, so 1048580
    // records leave 6 for the second.
    const int count = 1048580;
    for (int i = 1; i <= count; ++i) {
        big.append();
        big.fieldByName(QStringLiteral("n")).setValue(i);
        big.post();
    }
    big.mergeChangeLog();
    grid::DBGrid g;
    grid::DBGrid::Column col;
    col.fieldName = QStringLiteral("n");
    col.title = QStringLiteral("序号");
    col.footerKind = grid::DBGrid::Column::Count;
    g.setColumns({col});
    g.setDataSet(&big);
    const QString path = homeFile(QStringLiteral("big.xlsx"));
    QString error, note;
    ASSERT_TRUE(office::writeGridXlsx(path, QStringLiteral("大表"), g, &error, &note)) << error.toStdString();
    EXPECT_EQ(note, QStringLiteral("记录超过一个工作表的1048576行,已接着写在后面的工作表中(共2个工作表)。"));

    bool ok = false;
    const auto first = office::readXlsx(path, &ok);
    ASSERT_TRUE(ok);
    // The first sheet is filled to its last row with records; the footer waits for the end of the
    // last sheet.
    ASSERT_EQ(first.size(), 1048576);
    EXPECT_EQ(first[1][0].toString(), QStringLiteral("序号"));
    EXPECT_DOUBLE_EQ(first[2][0].toDouble(), 1);
    EXPECT_DOUBLE_EQ(first.last()[0].toDouble(), 1048574);

    // The second sheet on its own: title, column title, the last rows, the footer.
    const QString second = homeFile(QStringLiteral("second.xlsx"));
    // readXlsx gives the first sheet, so the second is put under the first one's name in a new
    // zip. The shared texts go along because text cells hold only indexes into them.
    ASSERT_TRUE(xlsxfixture::writeZip(
        second, {qMakePair(QStringLiteral("xl/worksheets/sheet1.xml"),
                           xlsxfixture::entry(path, QStringLiteral("xl/worksheets/sheet2.xml"))),
                 qMakePair(QStringLiteral("xl/sharedStrings.xml"),
                           xlsxfixture::entry(path, QStringLiteral("xl/sharedStrings.xml")))}));
    const auto rest = office::readXlsx(second, &ok);
    ASSERT_TRUE(ok);
    // Two title rows, the 6 remaining records and one footer row. The column's footer has no text,
    // so just the value row is written.
    ASSERT_EQ(rest.size(), 2 + 6 + 1);
    EXPECT_EQ(rest[0][0].toString(), QStringLiteral("大表"));
    EXPECT_EQ(rest[1][0].toString(), QStringLiteral("序号"));
    EXPECT_DOUBLE_EQ(rest[2][0].toDouble(), 1048575);
    EXPECT_DOUBLE_EQ(rest[7][0].toDouble(), count);
    EXPECT_DOUBLE_EQ(rest[8][0].toDouble(), count);
}

TEST_F(ExcelTest, ReadOnlyFileIsNotReplaced) {
    const QString path = homeFile(QStringLiteral("readonly.xlsx"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    // The folder stays writable, so renaming a new file over this one would succeed whatever the
    // file's own permissions are. The export has to look at the file itself to refuse.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    rec->chooseFile(path);
    office::SaveDialog dialog;
    EXPECT_FALSE(office::dc_excel_01(QStringLiteral("表"), dialog, grid.get()));
    ASSERT_EQ(rec->messages().size(), 1);
    EXPECT_EQ(rec->lastText(),
              QStringLiteral("导出Excel文件失败: 文件“%1”是只读的,不能覆盖").arg(QDir::toNativeSeparators(path)));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep me"));
    EXPECT_EQ(QDir(home()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(ExcelTest, DatesGoOutWithADateFormat) {
    // With an empty mask the format follows the value: midnight gives a date alone, any other time
    // adds hours, minutes and seconds. With a mask, MM and HH become mm and hh, and literal text
    // is put in quotes, which stand as &quot; inside the XML attribute.
    const struct {
        const char* mask;
        QDateTime value;
        const char* format;
    } cases[] = {
        {"", QDateTime(QDate(2024, 3, 5), QTime(0, 0)), "yyyy-mm-dd"},
        {"", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), "yyyy-mm-dd hh:mm:ss"},
        {"yyyy/MM/dd HH:mm", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), "yyyy/mm/dd hh:mm"},
        {"yyyy年M月d日", QDateTime(QDate(2024, 3, 5), QTime(0, 0)),
         "yyyy&quot;年&quot;m&quot;月&quot;d&quot;日&quot;"},
        {"'第'yyyy", QDateTime(QDate(2024, 3, 5), QTime(0, 0)), "&quot;第&quot;yyyy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        db::MemTable t;
        t.addField(QStringLiteral("rq"), db::FieldType::DateTime, 0, QStringLiteral("日期"));
        t.createDataSet();
        t.append();
        t.fieldByName(QStringLiteral("rq")).setValue(c.value);
        t.post();
        t.mergeChangeLog();
        grid::DBGrid g;
        grid::DBGrid::Column col;
        col.fieldName = QStringLiteral("rq");
        col.title = QStringLiteral("日期");
        col.displayFormat = QString::fromUtf8(c.mask);
        g.setColumns({col});
        g.setDataSet(&t);
        const QString path = homeFile(QStringLiteral("dates.xlsx"));
        ASSERT_TRUE(office::writeGridXlsx(path, QStringLiteral("日期"), g));
        // The reader returns values and not formats, so the format code is looked up in the styles
        // part of the written file.
        const QByteArray styles = xlsxfixture::entry(path, QStringLiteral("xl/styles.xml"));
        EXPECT_TRUE(styles.contains(QByteArray("formatCode=\"") + c.format + "\"")) << styles.toStdString();
        const auto rows = office::readXlsx(path);
        ASSERT_EQ(rows.size(), 3);
        // The whole moment must survive whatever the mask shows: with "yyyy/MM/dd HH:mm" the 9
        // seconds are hidden in the cell but still read back.
        EXPECT_EQ(rows[2][0].toDateTime(), c.value);
    }
}

// The contents are a zip workbook under the old format's extension, so a choice made by file name
// would fail here.
TEST_F(ExcelTest, ReaderChoosesByContents) {
    const QString path = homeFile(QStringLiteral("named-as-xls.xls"));
    ASSERT_TRUE(office::writeGridXlsx(path, QStringLiteral("标题"), *grid));
    bool ok = false;
    const auto rows = office::readWorkbook(path, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(rows[0][0].toString(), QStringLiteral("标题"));
}

} // namespace
