/*
 * Drives the product import dialog through its own widgets and checks the outcome in the recorded
 * messages, the database and the products list. The usual path is that a test builds rows, writes
 * them as a workbook into the home folder, sets the dialog's path and options, clicks the import
 * button and then compares texts, product numbers and the number counter. The set-up seeds units,
 * one category and the product P0, then opens the list and the dialog on top of it. P0 is the
 * marker for refused imports: when it is the sole number left, nothing of the file stayed. Many
 * tests loop over several files in one database, so they either reset it on each pass or rely on
 * the import leaving no trace.
 */
#include "basedata/sp_sp.h"
#include "basedata/sp_spdr.h"

#include "admin/sp_jd.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/grid/dbgrid.h"
#include "platform/office/excel.h"
#include "platform/ui/apppaths.h"
#include "shell/sp_public_unit.h"

#include "platform/office/xlsfixture.h"
#include "support/logintest.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <xlsxwriter.h>

#include <memory>

namespace {

using Rows = QVector<QVector<QVariant>>;

// The order is shared with product() and with tests that address a cell by its index: 4 is the
// unit, 5 to 12 are the eight numeric columns, 13 is the barcode. Moving a title means changing
// those places as well.
const QStringList kHeader{QStringLiteral("商品编号"), QStringLiteral("商品名称"), QStringLiteral("商品规格"),
                          QStringLiteral("分类名称"), QStringLiteral("单位"),     QStringLiteral("库存下限"),
                          QStringLiteral("库存上限"), QStringLiteral("成本价"),   QStringLiteral("进价"),
                          QStringLiteral("报价"),     QStringLiteral("最低报价"), QStringLiteral("批发价"),
                          QStringLiteral("零售价"),   QStringLiteral("条形码"),   QStringLiteral("备注")};

// Converts the titles to QVariant so that the header can stand as row 0 beside the product rows,
// and returns a fresh copy that a test may alter, as the one with a wrong unit title does.
QVector<QVariant> header() {
    QVector<QVariant> h;
    for (const QString& t : kHeader)
        h << t;
    return h;
}

// A product row in the template's order; the prices follow the unit.
QVector<QVariant> product(const QVariant& number, const QVariant& name,
                          const QVariant& unit = QStringLiteral("个"), const QVariant& category = {},
                          QVector<QVariant> numbers = {}) {
    QVector<QVariant> r{number, name, QStringLiteral("规格"), category, unit};
    // Pads with invalid values, which become empty cells, and cuts anything past eight. For
    // example {5, 3} gives a lower limit of 5, an upper limit of 3 and six empty prices, so the
    // barcode and the remark keep their columns.
    numbers.resize(8);
    r += numbers;
    r << QStringLiteral("6901234567890") << QStringLiteral("备注");
    return r;
}

// Returns false if the workbook can't be created or saved. Results of the single cell writes are
// not looked at.
bool writeXlsx(const QString& path, const Rows& rows) {
    lxw_workbook* wb = workbook_new(QFile::encodeName(path).constData());
    if (!wb) return false;
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            const QVariant& v = rows[r][c];
            // An invalid value leaves its cell out of the file altogether, and an empty row in the
            // same way leaves a gap, since the row index still moves on. This is how tests make
            // blank cells and blank lines.
            if (!v.isValid()) continue;
            // The variant's type decides the cell's type: a QString such as "1" becomes a text
            // cell, while 1 or 1001.0 becomes a number cell. Tests depend on this to tell a typed
            // number from text.
            if (v.typeId() == QMetaType::QString)
                worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), v.toString().toUtf8().constData(), nullptr);
            else
                worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(c), v.toDouble(), nullptr);
        }
    }
    // The library writes the file and frees the workbook here, so the path can't be read before
    // this call and wb must not be used after it.
    return workbook_close(wb) == LXW_NO_ERROR;
}

// Holds the list and the dialog for each test. The dialog keeps to the list's lifetime: it is made
// after it and destroyed before it.
class ProductImportTest : public LoggedInTest {
protected:
    // The base set-up has to come first because run() needs its database. The seed rows go in
    // before the windows are created, so the list finds P0 when it opens.
    void SetUp() override {
        LoggedInTest::SetUp();
        for (const char* unit : {"个", "箱"})
            run(QStringLiteral("insert into sp_dwb (dwmc) values (:a)"), {QString::fromUtf8(unit)});
        // Workbooks name a category by its title only; the tests expect the import to look up this
        // code for 杯子 and store both.
        run(QStringLiteral("insert into sp_flb (flbh,flmc) values ('00010001','杯子')"), {});
        run(QStringLiteral("insert into sp_spb (spbh,spmc,spdwmc,spty) values ('P0','旧商品','个','N')"), {});
        list = std::make_unique<Tsp_sp_frm>();
        list->show();
        dialog = std::make_unique<Tsp_spdr_frm>(list.get(), list.get());
        dialog->show();
    }
    void TearDown() override {
        // The dialog was given raw pointers to the list, so it must go first, and both windows
        // must be gone before the base class takes its own state down.
        dialog.reset();
        list.reset();
        LoggedInTest::TearDown();
    }

    // The name selects the writer. The test for ".xlsx" is case-sensitive, and every other name,
    // "OK.XLS" and "okxls" included, gets the content of the older format. A failed write marks
    // the test as failed but still returns the path, since the fatal ASSERT macros can't be used
    // in a function that returns a value.
    QString file(const QString& name, const Rows& rows) {
        const QString path = QDir(ui::AppPaths::home()).filePath(name);
        if (name.endsWith(QLatin1String(".xlsx")))
            EXPECT_TRUE(writeXlsx(path, rows));
        else
            EXPECT_TRUE(xlsfixture::write(path, rows));
        return path;
    }
    // Runs one import the way a user would. The click runs its handler before it returns, so
    // callers can check the result on the next line. Answers to questions are queued by the tests
    // before this call.
    void importFile(const QString& path, bool autoNumber = true, bool askNames = true) {
        dialog->Edit20->setText(path);
        dialog->CheckBox1->setChecked(autoNumber);
        dialog->CheckBox2->setChecked(askNames);
        // Drops the messages of earlier imports, so that rec->texts() afterwards holds those of
        // this run alone, which the loops rely on.
        rec->clear();
        dialog->SpeedButton1->click();
    }
    // Sorting by rowid gives the order of insertion, so comparing with a list also checks that
    // rows were stored in the order of the file.
    QStringList numbers() { return column(QStringLiteral("select spbh from sp_spb order by rowid")); }
    // Reads the dataset behind the list window, not the table. Comparing it with numbers() shows
    // whether the window was brought up to date after an import.
    QStringList listed() { return sortedValues(*list->ADOQuery1, "spbh"); }
    // Without a counter row the result is a null string, which is what the tests compare with
    // QString() to show that no generated number was kept.
    QString counter() { return column(QStringLiteral("select lsh from sp_lsh where dh='SPBH'")).value(0); }

    std::unique_ptr<Tsp_sp_frm> list;
    std::unique_ptr<Tsp_spdr_frm> dialog;
};

TEST_F(ProductImportTest, DialogShowsItsControlsAsGiven) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("导入商品信息"));
    EXPECT_EQ(dialog->Label1->text(), QStringLiteral("文件所在路径(Excel格式)"));
    EXPECT_EQ(dialog->SpeedButton4->toolTip(), QStringLiteral("选择"));
    EXPECT_TRUE(dialog->CheckBox1->isChecked());
    EXPECT_TRUE(dialog->CheckBox2->isChecked());
    EXPECT_TRUE(dialog->Memo1->isReadOnly());
    EXPECT_TRUE(dialog->Memo1->toPlainText().startsWith(
        QStringLiteral("1.标准的Excel格式在本系统目录的excel文件夹里面,名\n")));
    EXPECT_EQ(dialog->SpeedButton1->text(), QStringLiteral("确定&Y"));
    EXPECT_EQ(dialog->SpeedButton2->text(), QStringLiteral("退出&Q"));
    EXPECT_EQ(dialog->openDialogTitle, QStringLiteral("打开"));
    EXPECT_TRUE(dialog->openDialogFilter.startsWith(QStringLiteral("Microsoft Excel(*.xls)|*.xls|")));
    EXPECT_TRUE(dialog->openDialogFilter.endsWith(QStringLiteral("|*.xlsx")));
    // Saves pictures of both windows only when the variable names a folder; an ordinary run skips
    // this. Whether the saving worked is not checked.
    if (const QByteArray dir = qgetenv("INVFREE_SHOTS"); !dir.isEmpty()) {
        dialog->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/sp_spdr.png"));
        list->resize(1000, 400);
        list->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/sp_sp_import.png"));
    }
}

// The path handed to the chooser is not created by the test: choosing a file only fills in the
// field, and the checks on the path come with the import.
TEST_F(ProductImportTest, ChooserPutsTheFileIntoThePath) {
    rec->chooseFile(QStringLiteral("/tmp/商品.xls"));
    dialog->SpeedButton4->click();
    EXPECT_EQ(dialog->Edit20->text(), QStringLiteral("/tmp/商品.xls"));
    ASSERT_EQ(rec->fileRequests().size(), 1);
    EXPECT_EQ(rec->fileRequests()[0].caption, QStringLiteral("打开"));
}

// Imports the templates that ship with the program. A missing unit title would bring a message, so
// silence here also shows that their headers suit the importer.
TEST_F(ProductImportTest, TemplateLiesInTheProgramFolderInBothForms) {
    for (const char* suffix : {"xls", "xlsx"}) {
        SCOPED_TRACE(suffix);
        const QString path =
            QDir(ui::AppPaths::excelDir()).filePath(QStringLiteral("商品信息.") + QLatin1String(suffix));
        ASSERT_TRUE(QFile::exists(path));
        // Only its header: importing it does nothing and says nothing.
        importFile(path);
        EXPECT_TRUE(rec->messages().isEmpty()) << rec->lastText().toStdString();
        EXPECT_EQ(numbers(), QStringList{QStringLiteral("P0")});
    }
}

TEST_F(ProductImportTest, GoodWorkbookImportsAllRowsWithGeneratedNumbers) {
    for (const char* name : {"good.xlsx", "good.xls"}) {
        SCOPED_TRACE(name);
        // Both passes share one database. Without clearing products and counter, the second file
        // would be numbered from SP000004 and its names would raise questions. The list is
        // reopened so that it too starts from P0 alone.
        run(QStringLiteral("delete from sp_spb where spbh<>'P0'"), {});
        run(QStringLiteral("delete from sp_lsh"), {});
        list->ADOQuery1->close();
        list->ADOQuery1->open();
        // Generated numbers replace whatever the file holds: the text 忽略 and the numeric 1001 are
        // both ignored. The blank line and the row with neither number nor name use up no number,
        // so the three real products get 1 to 3 without a gap.
        const QString path = file(QString::fromUtf8(name),
                                  {header(),
                                   product(QStringLiteral("忽略"), QStringLiteral("保温杯"), QStringLiteral("个"),
                                           QStringLiteral("杯子"), {5, 0, 1.234, 2.345, 3, 2.5, 2, 4.005}),
                                   {},
                                   product({}, QStringLiteral("  茶叶  "), QStringLiteral("箱")),
                                   product({}, {}, {}), // neither number nor name: skipped
                                   product(1001.0, QStringLiteral("水壶"))});
        importFile(path);
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("数据导入成功!")});
        EXPECT_EQ(numbers(), (QStringList{QStringLiteral("P0"), QStringLiteral("SP000001"),
                                          QStringLiteral("SP000002"), QStringLiteral("SP000003")}));
        // Prices are expected at two decimals with halves going up: 1.234 gives 1.23, 2.345 gives
        // 2.35 and 4.005 gives 4.01. The last is the delicate one, because a double can't hold
        // 4.005 exactly. In SQL a single NULL would turn the whole joined text into NULL, so this
        // also shows that every listed column got a value.
        EXPECT_EQ(column(QStringLiteral(
                      "select spmc||'|'||spgg||'|'||spflbh||'|'||spflmc||'|'||spdwmc||'|'||spkcxx||'|'||"
                      "spkcsx||'|'||spcbj||'|'||spjj||'|'||spbj||'|'||spzdbj||'|'||sppfj||'|'||spsj||'|'||"
                      "sptxm||'|'||spbz||'|'||spty from sp_spb where spbh='SP000001'")),
                  QStringList{QStringLiteral("保温杯|规格|00010001|杯子|个|5.0|0.0|1.23|2.35|3.0|2.5|2.0|4.01|"
                                             "6901234567890|备注|N")});
        // The blanks around 茶叶 are trimmed, and a missing category is stored as an empty string,
        // not as NULL, which would have wiped out the joined text.
        EXPECT_EQ(column(QStringLiteral("select spmc||'|'||spflbh||'|'||spsj from sp_spb where spbh='SP000002'")),
                  QStringList{QStringLiteral("茶叶||0.0")});
        EXPECT_EQ(counter(), QStringLiteral("3"));
        EXPECT_EQ(listed(), numbers());
        EXPECT_EQ(dialog->findChild<Tsp_jd_frm*>(), nullptr) << "the progress window is gone";
        EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
    }
}

// A number cell holding 1002.0 must become the product number "1002" with no decimal part, and the
// counter stays untouched when numbers come from the file.
TEST_F(ProductImportTest, NumbersFromTheFileWhenNotGenerated) {
    importFile(file(QStringLiteral("own.xlsx"), {header(), product(QStringLiteral("A-1"), QStringLiteral("杯")),
                                                 product(1002.0, QStringLiteral("壶"))}),
               false);
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("数据导入成功!")});
    EXPECT_EQ(numbers(), (QStringList{QStringLiteral("P0"), QStringLiteral("A-1"), QStringLiteral("1002")}));
    EXPECT_EQ(counter(), QString());
}

// Each check refuses its row; the good row before it is gone too, from the database and the list.
TEST_F(ProductImportTest, EachCheckRefusesItsRowAndKeepsNothingOfTheFile) {
    // Its number G1 counts when numbers are taken from the file, which lets one case repeat it
    // within the same file. In the other cases it gets a generated number instead.
    const QVector<QVariant> good = product(QStringLiteral("G1"), QStringLiteral("好商品"));
    // Each case spoils a single thing in an otherwise valid row, so the one expected message pins
    // down which check fired. Values in the braces count from the lower limit: in {0, 0, 0, 0, 0,
    // -0.5} the sixth is the lowest quote. The huge prices separate two refusals: 1e300 and 1e13
    // are numbers out of range, while the largest double is reported as not being a decimal at
    // all.
    const struct {
        const char* what;
        QVector<QVariant> row;
        bool autoNumber;
        const char* message;
    } cases[] = {
        {"empty number", product({}, QStringLiteral("杯")), false, "商品名称为:杯的商品编号不能为空!"},
        {"number in the database", product(QStringLiteral("P0"), QStringLiteral("杯")), false,
         "系统已经存在一个商品编号为:P0的信息了!"},
        {"number twice in the file", product(QStringLiteral("G1"), QStringLiteral("杯")), false,
         "系统已经存在一个商品编号为:G1的信息了!"},
        {"empty name", product(QStringLiteral("X9"), {}), true, "商品编号为:X9的商品名称不能为空!"},
        {"unknown category", product({}, QStringLiteral("杯"), QStringLiteral("个"), QStringLiteral("碗")), true,
         "商品名称为:杯的分类名称:碗不存在,请先将此分类名称加到商品分类信息界面中去!"},
        {"empty unit", product({}, QStringLiteral("杯"), QString()), true, "商品名称为:杯的单位不能为空!"},
        {"unknown unit", product({}, QStringLiteral("杯"), QStringLiteral("吨")), true,
         "商品名称为:杯的单位:吨不存在,请先将此单位加到商品单位信息界面中去!"},
        {"text in a number column",
         product({}, QStringLiteral("杯"), QStringLiteral("个"), {}, {QStringLiteral("五")}), true,
         "商品名称为:杯的库存下限不是小数类型!"},
        {"text with a unit",
         product({}, QStringLiteral("杯"), QStringLiteral("个"), {},
                 {0, 0, 0, 0, 0, 0, 0, QStringLiteral("12元")}),
         true, "商品名称为:杯的零售价不是小数类型!"},
        {"negative upper limit", product({}, QStringLiteral("杯"), QStringLiteral("个"), {}, {0, -1}), true,
         "商品名称为:杯的库存上限不能小于零!"},
        {"negative price", product({}, QStringLiteral("杯"), QStringLiteral("个"), {}, {0, 0, 0, 0, 0, -0.5}),
         true, "商品名称为:杯的最低报价不能小于零!"},
        {"lower above upper", product({}, QStringLiteral("杯"), QStringLiteral("个"), {}, {5, 3}), true,
         "商品名称为:杯的库存下限不能大于库存上限!"},
        {"price past what an amount shows",
         product({}, QStringLiteral("杯"), QStringLiteral("个"), {}, {0, 0, 1e300}), true,
         "商品名称为:杯的成本价超出允许范围!"},
        {"largest number as a price",
         product({}, QStringLiteral("杯"), QStringLiteral("个"), {}, {0, 0, 0, 1.7976931348623157e308}), true,
         "商品名称为:杯的进价不是小数类型!"},
        {"price of 14 digits", product({}, QStringLiteral("杯"), QStringLiteral("个"), {}, {0, 0, 0, 0, 1e13}),
         true, "商品名称为:杯的报价超出允许范围!"},
    };
    // Taken once before the loop, as every refused import must leave the list as it was; a
    // leftover from one case would show up in all those after it.
    const QStringList before = listed();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* suffix : {".xlsx", ".xls"}) {
            SCOPED_TRACE(suffix);
            // The good row stands first, so it has already passed the checks when the bad one is
            // met. Only then does the test show that accepted rows are taken back too.
            importFile(file(QStringLiteral("bad") + QLatin1String(suffix), {header(), good, c.row}), c.autoNumber);
            EXPECT_EQ(rec->texts(), QStringList{QString::fromUtf8(c.message)})
                << rec->texts().join(u'/').toStdString();
            EXPECT_EQ(numbers(), QStringList{QStringLiteral("P0")});
            EXPECT_EQ(listed(), before);
            EXPECT_EQ(counter(), QString()) << "the counter steps back with the rollback";
            EXPECT_EQ(dialog->findChild<Tsp_jd_frm*>(), nullptr);
        }
    }
}

// An upper limit of 0 means no limit: 5 and 0 are accepted here, while 5 and 3 are refused in the
// table of checks above. Empty price cells are stored as 0.0.
TEST_F(ProductImportTest, NoUpperLimitAndEmptyPricesAreAccepted) {
    importFile(file(
        QStringLiteral("limits.xlsx"),
        {header(), product({}, QStringLiteral("杯"), QStringLiteral("个"), {}, {5, 0, {}, {}, {}, {}, {}, {}})}));
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("数据导入成功!")});
    EXPECT_EQ(
        column(QStringLiteral("select spkcxx||'/'||spkcsx||'/'||spsj||'/'||spjj from sp_spb where spmc='杯'")),
        QStringList{QStringLiteral("5.0/0.0/0.0/0.0")});
}

TEST_F(ProductImportTest, RepeatedNameAsksAndYesSkipsTheRow) {
    const QString path = file(QStringLiteral("names.xlsx"),
                              {header(), product({}, QStringLiteral("新杯")),
                               product({}, QStringLiteral("旧商品")), product({}, QStringLiteral("新杯"))});
    // Two questions are expected: 旧商品 clashes with the database and the second 新杯 with a row
    // imported moments earlier from the same file. Names must therefore be compared with rows
    // already taken in during this run.
    rec->answerYes(2);
    importFile(path);
    EXPECT_EQ(
        rec->texts(),
        (QStringList{QStringLiteral("系统已经存在一个商品名称为:旧商品的信息了,系统将省略这条商品信息,确定吗?"),
                     QStringLiteral("系统已经存在一个商品名称为:新杯的信息了,系统将省略这条商品信息,确定吗?"),
                     QStringLiteral("数据导入成功!")}));
    EXPECT_EQ(numbers(), (QStringList{QStringLiteral("P0"), QStringLiteral("SP000001")}));
    EXPECT_EQ(counter(), QStringLiteral("1")) << "skipped rows take no number";
}

TEST_F(ProductImportTest, RepeatedNameImportedOnNoOrWithoutTheQuestion) {
    const Rows rows{header(), product({}, QStringLiteral("旧商品"))};
    // Answering no keeps the row, so a second product of the same name is stored. The two messages
    // are the question and the success text.
    rec->answerNo();
    importFile(file(QStringLiteral("n1.xlsx"), rows));
    EXPECT_EQ(rec->messages().size(), 2);
    EXPECT_EQ(rec->lastText(), QStringLiteral("数据导入成功!"));
    // With the name check box off the question is not asked and the repeated name goes in
    // directly. Together with P0 and the first import that makes three products called 旧商品.
    importFile(file(QStringLiteral("n2.xlsx"), rows), true, false);
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("数据导入成功!")});
    EXPECT_EQ(column(QStringLiteral("select count(*) from sp_spb where spmc='旧商品'")),
              QStringList{QStringLiteral("3")});
}

TEST_F(ProductImportTest, PathChecks) {
    const QString xlsx = file(QStringLiteral("ok.xlsx"), {header()});
    const QString upper = file(QStringLiteral("OK.XLS"), {header()});
    // The content is a real workbook and only the dot is missing from the name, so the refusal can
    // come from nothing but the extension.
    const QString noPoint = file(QStringLiteral("okxls"), {header()});
    const QString csv = QDir(ui::AppPaths::home()).filePath(QStringLiteral("list.csv"));
    // Opening for writing is enough to create an empty file, and the temporary object closes it at
    // once. The file must exist, or the check for a missing file would answer first.
    QFile(csv).open(QIODevice::WriteOnly);
    // An empty message stands for a path that is accepted: those files hold just a header, so the
    // import ends without a word. The upper-case extension passes, and a folder counts as a file
    // that does not exist.
    const struct {
        QString path;
        const char* message;
    } cases[] = {
        {QString(), "文件所在路径不能为空!"},
        {QDir(ui::AppPaths::home()).filePath(QStringLiteral("none.xls")), "路径所指向的文件不存在!"},
        {ui::AppPaths::home(), "路径所指向的文件不存在!"},
        {noPoint, "路径所指向的文件不是Excel表!"},
        {csv, "路径所指向的文件不是Excel表!"},
        {xlsx, ""},
        {upper, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        importFile(c.path);
        EXPECT_EQ(rec->texts(), *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
    }
    EXPECT_EQ(numbers(), QStringList{QStringLiteral("P0")});
}

TEST_F(ProductImportTest, BadFilesGiveAMessageAndChangeNothing) {
    const QString home = ui::AppPaths::home();
    const QString text = QDir(home).filePath(QStringLiteral("text.xls"));
    {
        // The inner block closes the file before the import reads it; otherwise the text might
        // still sit in the buffer.
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("商品编号,商品名称\n1,杯\n");
    }
    const QString damaged = QDir(home).filePath(QStringLiteral("damaged.xlsx"));
    {
        const QString whole = file(QStringLiteral("whole.xlsx"), {header(), product({}, QStringLiteral("杯"))});
        QFile in(whole);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QFile out(damaged);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // An xlsx file is a zip archive with its directory at the end, so keeping the first 600
        // bytes leaves a file with the right beginning that can't be opened.
        out.write(in.readAll().left(600));
    }
    QVector<QVariant> noUnit = header();
    // Index 4 is the unit column. Renaming its title while the row below stays complete shows that
    // the column is recognised by its title and not by its place.
    noUnit[4] = QStringLiteral("计量");
    // Only the start of each message is compared. A sheet with no cells is reported, unlike one
    // with just a header, which passes silently. In the narrow sheet no title is known, yet the
    // message names the unit column.
    const struct {
        QString path;
        const char* starts;
    } cases[] = {
        {text, "路径所指向的文件无法作为Excel表读取:"},
        {damaged, "路径所指向的文件无法作为Excel表读取:"},
        {file(QStringLiteral("empty.xlsx"), {}), "Excel表的第一个工作表是空的"},
        {file(QStringLiteral("empty.xls"), {}), "Excel表的第一个工作表是空的"},
        {file(QStringLiteral("nounit.xlsx"), {noUnit, product({}, QStringLiteral("杯"))}),
         "Excel表中没有“单位”列"},
        {file(QStringLiteral("narrow.xls"),
              {{QStringLiteral("编号"), QStringLiteral("名称")}, {QStringLiteral("1"), QStringLiteral("杯")}}),
         "Excel表中没有“单位”列"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        importFile(c.path);
        ASSERT_EQ(rec->messages().size(), 1);
        EXPECT_TRUE(rec->lastText().startsWith(QString::fromUtf8(c.starts))) << rec->lastText().toStdString();
        EXPECT_EQ(numbers(), QStringList{QStringLiteral("P0")});
    }
}

// Columns may come in any order, an unknown title such as 其他 is passed over, and absent columns
// leave their fields at the empty value, as the remark shows. The number may be missing too
// because it is generated here.
TEST_F(ProductImportTest, HeaderTitlesInAnotherOrderFindTheirColumns) {
    importFile(file(
        QStringLiteral("order.xlsx"),
        {{QStringLiteral("单位"), QStringLiteral("零售价"), QStringLiteral("商品名称"), QStringLiteral("其他")},
         {QStringLiteral("箱"), 9.5, QStringLiteral("杯"), QStringLiteral("不读")}}));
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("数据导入成功!")});
    EXPECT_EQ(column(QStringLiteral("select spdwmc||'/'||spsj||'/'||spbz from sp_spb where spmc='杯'")),
              QStringList{QStringLiteral("箱/9.5/")});
}

TEST_F(ProductImportTest, AFailedWriteIsReportedAndUndone) {
    // The trigger makes the database itself refuse the second row, after the dialog's own checks
    // have passed and 好 has been inserted. This reaches the error path that bad cell contents
    // don't.
    run(QStringLiteral("create trigger refuse_bad before insert on sp_spb when new.spmc='坏' "
                       "begin select raise(abort, 'refused'); end"),
        {});
    importFile(file(QStringLiteral("fail.xlsx"),
                    {header(), product({}, QStringLiteral("好")), product({}, QStringLiteral("坏"))}));
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("导入数据时出现错误!")});
    EXPECT_EQ(numbers(), QStringList{QStringLiteral("P0")});
    EXPECT_EQ(listed(), QStringList{QStringLiteral("P0")});
    // An open transaction left behind would take in later writes, so the failure must end it as
    // well as undo the rows.
    EXPECT_FALSE(conn->inTransaction());
}

TEST_F(ProductImportTest, OfficeSuiteFilesImportAsTheSuiteShowsThem) {
    for (const char* name : {"officesuite_products.xls", "officesuite_products.xlsx"}) {
        SCOPED_TRACE(name);
        // Both files hold the same products with their own numbers, so what the first pass
        // imported has to go, or the second would be refused as a repeated number.
        run(QStringLiteral("delete from sp_spb where spbh<>'P0'"), {});
        run(QStringLiteral("insert into sp_dwb (dwmc) values ('只')"), {});
        importFile(QStringLiteral(INVFREE_TEST_FIXTURES "/officesuite/") + QString::fromUtf8(name), false);
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("数据导入成功!")});
        // What matters is that text survives as shown: the number 00123 and the barcode
        // 0012345678901 keep their leading zeros, and #DIV/0!, TRUE and the date 2024-01-05 arrive
        // as plain text.
        EXPECT_EQ(
            column(QStringLiteral(
                "select spbh||'|'||spmc||'|'||spgg||'|'||spflbh||'|'||spkcxx||'|'||spkcsx||'|'||spcbj||'|'||"
                "spjj||'|'||spsj||'|'||sptxm||'|'||spbz from sp_spb where spbh<>'P0' order by rowid")),
            (QStringList{QStringLiteral(
                             "00123|高级不锈钢保温杯大容量真空双层办公室商务礼品定制刻字带茶隔滤网五百毫升|500ml||"
                             "5.0|10.0|0.3|12.0|20.0|6901234567890|2024-01-05"),
                         QStringLiteral("SP-2|茶杯|#DIV/0!||0.0|0.0|0.0|0.0|8.0|0012345678901|TRUE")}));
    }
}

TEST_F(ProductImportTest, TheListsOwnExportImportsBack) {
    // The number 00077 is chosen for its leading zeros, which would be lost if either the export
    // or the import treated it as a number.
    run(QStringLiteral("insert into sp_spb (spbh,spmc,spgg,spflbh,spflmc,spdwmc,spjj,spsj,spbz,spty) values "
                       "('00077','出口杯','大','00010001','杯子','箱',3.5,12,'说明','N')"),
        {});
    // The export works from the grid, so the dataset is reopened to include the row just added
    // behind its back.
    list->ADOQuery1->close();
    list->ADOQuery1->open();
    const QString path = QDir(ui::AppPaths::home()).filePath(QStringLiteral("导出.xlsx"));
    QString why;
    ASSERT_TRUE(office::writeGridXlsx(path, QStringLiteral("商品信息"), *list->DBGridEh1, &why))
        << why.toStdString();
    // P0 goes as well, so both products found afterwards can only have come out of the exported
    // file. The list is then reopened to start empty.
    run(QStringLiteral("delete from sp_spb"), {});
    list->ADOQuery1->close();
    list->ADOQuery1->open();
    importFile(path, false);
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("数据导入成功!")}) << rec->texts().join(u'/').toStdString();
    EXPECT_EQ(column(QStringLiteral(
                  "select spbh||'|'||spmc||'|'||spgg||'|'||spflbh||'|'||spflmc||'|'||spdwmc||'|'||spjj||'|'||"
                  "spsj||'|'||spbz from sp_spb order by spbh")),
              (QStringList{QStringLiteral("00077|出口杯|大|00010001|杯子|箱|3.5|12.0|说明"),
                           QStringLiteral("P0|旧商品||||个|0.0|0.0|")}));
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("00077"), QStringLiteral("P0")}));
}

TEST_F(ProductImportTest, EnterInThePathOrOptionsImportsAndEscCloses) {
    const QString path = file(QStringLiteral("keys.xlsx"), {header(), product({}, QStringLiteral("键"))});
    dialog->Edit20->setText(path);
    rec->clear();
    QTest::keyClick(dialog->Edit20, Qt::Key_Return);
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("数据导入成功!")});
    // The messages are not cleared between the two key presses, so the count further down adds up:
    // one success from the first import, then a question and a success from the second.
    rec->answerYes();
    QTest::keyClick(dialog->CheckBox2, Qt::Key_Enter);
    EXPECT_EQ(rec->messages().size(), 3) << "the name now exists: asked, skipped, done";
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(ProductImportTest, ImportNeedsTheRightToAddProducts) {
    // Logs in as another user after the dialog is already open, so the right must be looked up
    // when the import is started. The refusal is one message and no new product.
    login(QStringLiteral("00001"), QStringLiteral("张三"), QStringLiteral("03b6f2z"));
    importFile(file(QStringLiteral("right.xlsx"), {header(), product({}, QStringLiteral("杯"))}));
    ASSERT_EQ(rec->messages().size(), 1);
    EXPECT_EQ(numbers(), QStringList{QStringLiteral("P0")});
}

TEST_F(ProductImportTest, TheProductsListOpensTheImportModally) {
    QString shown;
    // The handler stands in for the user while the window is open: it notes the class, checks that
    // the global pointer refers to this window, and returns Rejected so that the click below can
    // come back.
    rec->onModal([&](QDialog* d) {
        shown = d->metaObject()->className();
        EXPECT_EQ(sp_spdr_frm, d);
        return int(QDialog::Rejected);
    });
    ASSERT_NE(list->SpeedButtonImport, nullptr);
    list->SpeedButtonImport->click();
    // The handler holds a reference to the local variable shown, so it is removed before the test
    // ends.
    rec->onModal({});
    EXPECT_EQ(shown, QStringLiteral("Tsp_spdr_frm"));
    EXPECT_EQ(sp_spdr_frm, nullptr) << "freed after it closed";
}

} // namespace

namespace {

// What a cell holds comes into the product as the office program shows it.
TEST_F(ProductImportTest, CellsComeInAsTheOfficeProgramShowsThem) {
    // A QString carries its length, so the zero character in the middle is kept and compared.
    // writeXlsx passes a C string, which would end there, so the xlsx case spells the character as
    // _x0000_ and the raw one is used with the xls writer.
    const QString nul = QString(QStringLiteral("名")) + QChar(0) + QStringLiteral("称");
    // In xlsx text _xHHHH_ stands for a character and _x005F_ for the underscore itself, so
    // A_x005F_x0041_ must become A_x0041_; decoding twice would give AA. The long number is shown
    // with 15 significant digits: 12345678901234567890 becomes 123456789012346 followed by five
    // zeros.
    const struct {
        const char* file;
        QVariant name, barcode, price;
        QString wantName, wantBarcode, wantPrice;
    } cases[] = {
        {"escaped.xlsx", QStringLiteral("名_x0000_称"), QStringLiteral("A_x005F_x0041_"), 1, nul,
         QStringLiteral("A_x0041_"), QStringLiteral("1")},
        {"nul.xls", nul, QStringLiteral("6901234567890"), 2, nul, QStringLiteral("6901234567890"),
         QStringLiteral("2")},
        {"code.xlsx", QStringLiteral("码"), 12345678901234567890.0, 0, QStringLiteral("码"),
         QStringLiteral("12345678901234600000"), QStringLiteral("0")},
        {"code.xls", QStringLiteral("码"), 12345678901234567890.0, 0, QStringLiteral("码"),
         QStringLiteral("12345678901234600000"), QStringLiteral("0")},
        {"price.xlsx",
         QStringLiteral("贵"),
         {},
         999999999.99,
         QStringLiteral("贵"),
         QString(),
         QStringLiteral("999999999.99")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Removes P0 too, so each query below returns exactly the one imported row and needs no
        // condition.
        run(QStringLiteral("delete from sp_spb"), {});
        QVector<QVariant> row = product({}, c.name, QStringLiteral("个"), {}, {0, 0, c.price});
        // Replaces the barcode that product() fills in. An invalid value here leaves the cell out,
        // and the stored barcode is then empty.
        row[13] = c.barcode;
        importFile(file(QString::fromUtf8(c.file), {header(), row}));
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("数据导入成功!")})
            << rec->texts().join(u'/').toStdString();
        EXPECT_EQ(column(QStringLiteral("select spmc from sp_spb")), QStringList{c.wantName});
        EXPECT_EQ(column(QStringLiteral("select sptxm from sp_spb")), QStringList{c.wantBarcode});
        // Read on its own the price comes back as "1", without the ".0" that it gets in the tests
        // that join columns in SQL.
        EXPECT_EQ(column(QStringLiteral("select spcbj from sp_spb")), QStringList{c.wantPrice});
    }
}

} // namespace
