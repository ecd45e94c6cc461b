/*
 * Puts windows that share a grid through the same tests. Each window is a row of callbacks in a
 * table, so most test bodies never name a window class: they open it through the row, clear the
 * recorder, trigger an action and read back how many modal windows, messages and file requests it
 * caused. Suites for optional features are instantiated only with the rows that have them. A
 * second table, which adds the source picker, checks that the alignment, font, mask and footers of
 * a column description arrive in the grid.
 */
#include "frames/basedatalist.h"
#include "frames/document_editor.h"
#include "frames/document_list.h"
#include "frames/report_window.h"
#include "frames/rights.h"
#include "frames/source_picker.h"
#include "platform/db/memtable.h"
#include "platform/grid/dbgrid.h"
#include "platform/ui/apppaths.h"
#include "support/logintest.h"
#include "support/members.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QFont>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// One user of the grid-window base, opened over a fixture table with the print layout `layout`.
struct GridUser {
    // Also becomes the last part of the test name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    // The table is a parameter so that a test can also name one that does not exist.
    std::function<std::unique_ptr<QWidget>(const QString& layout, const QString& table)> open;
    // An empty std::function converts to false; the filters at the instantiations and the checks
    // inside the tests rely on that.
    std::function<void(QWidget*)> print, design, exportGrid; // no design or export: the user has none
    std::function<grid::DBGrid*(QWidget*)> grid;
    const char* gridLayout; // its layout file; none: the user keeps no layout
    bool printRight = true; // false: printing asks no right (the editor prints what it holds)
    bool opensQuery = true; // its statement runs when it opens
};

const QString kPrintRight = QStringLiteral("09z9f2z"), kDesignRight = QStringLiteral("09z9f3z"),
              kExportRight = QStringLiteral("09z9f4z");

frames::ReportSpec reportSpec(const QString& layout, const QString& table) {
    frames::ReportSpec s;
    s.className = QStringLiteral("Tsp_gridtest_frm");
    s.caption = QStringLiteral("测试报表");
    s.exportTitle = s.caption;
    // The statement renames ze to je, so the column below must ask for je, the name in the result.
    s.selectPrefix = QStringLiteral("select djbh,ze as je from %1 ").arg(table);
    s.initialCondition = QString();
    s.columns = {
        frames::reportColumn("djbh", "单据编号", 90, frames::Mask::Plain, frames::Footer::Count, "记录数"),
        frames::reportColumn("je", "金额", 70, frames::Mask::Amount, frames::Footer::Sum, "总额")};
    // GridLayoutTest looks for this file through gridLayout in kUsers, so the two paths must
    // change together.
    s.layoutFile = QStringLiteral("table/gridtest");
    s.printLayout = layout;
    s.printCaption = QStringLiteral("打印");
    s.designCaption = QStringLiteral("设计");
    s.rights.print = kPrintRight;
    s.rights.design = kDesignRight;
    s.rights.exportGrid = kExportRight;
    return s;
}

frames::DocumentListSpec listSpec(const QString& layout, const QString& table) {
    frames::DocumentListSpec s;
    s.className = QStringLiteral("Tsp_gridtestgl_frm");
    s.caption = QStringLiteral("测试单据管理");
    s.headerTable = table;
    s.lineTable = QStringLiteral("sp_cgzhjlb");
    s.headerColumns = {frames::reportColumn("djbh", "单据编号", 90)};
    s.lineColumns = {frames::reportColumn("spbh", "商品编号", 90)};
    // The header grid's file is the one listed in kUsers, since DBGridEh1 there is the grid whose
    // width is changed and read back.
    s.headerLayout = QStringLiteral("table/gridtestgl1");
    s.lineLayout = QStringLiteral("table/gridtestgl2");
    s.reportFile = layout;
    s.printCaption = QStringLiteral("打印");
    s.designCaption = QStringLiteral("设计");
    s.exportHeaderTitle = QStringLiteral("单据列表");
    s.exportLineTitle = QStringLiteral("单据明细");
    s.rights.print = kPrintRight;
    s.rights.design = kDesignRight;
    s.rights.exportGrid = kExportRight;
    return s;
}

frames::BaseDataSpec baseDataSpec(const QString& layout, const QString& table) {
    frames::BaseDataSpec s;
    s.caption = QStringLiteral("测试资料");
    s.table = table;
    s.fields = {{QStringLiteral("djbh"), QStringLiteral("单据编号"), 90}};
    s.listSql = QStringLiteral("select * from %1 order by djbh").arg(table);
    // Both statements are the same, so the fixture row shows whichever of them the window runs.
    s.allSql = s.listSql;
    s.layoutFile = QStringLiteral("table/gridtestxx");
    // Filled by position: layout, print caption, design caption, print right, design right. The
    // two rights are both strings, so swapping them would still compile.
    s.print = {layout, QStringLiteral("打印"), QStringLiteral("设计"), kPrintRight, kDesignRight};
    return s;
}

// An editor over the table's lines: it prints what it holds, under no right of its own.
frames::DocumentEditorDescriptor editorType(const QString& layout, const QString& table) {
    frames::DocumentEditorDescriptor d;
    d.className = QStringLiteral("Tsp_gridtestgladd_frm");
    d.caption = QStringLiteral("添加测试单");
    d.headerTable = table;
    d.lineTable = QStringLiteral("sp_cgzhjlb");
    d.numberCode = QStringLiteral("TT");
    d.numberName = QStringLiteral("测试单");
    d.settingsPrefix = QStringLiteral("gridtest_");
    d.dateLabel = QStringLiteral("日期");
    d.header = {frames::HeaderPart::Staff, frames::HeaderPart::Remarks};
    d.lines = frames::quantityLineFields();
    d.reportFile = layout;
    return d;
}

// A base-data list without dialogs of its own.
class PlainBaseDataList : public frames::BaseDataListFrame {
public:
    using BaseDataListFrame::BaseDataListFrame;

protected:
    // No test here opens a dialog, so none is built.
    frames::BaseDataDialog* createDialog(DialogKind) override { return nullptr; }
};

// The cast is unchecked: W must be the class, or a base of the class, that the same row's open
// callback created. PlainBaseDataList, for one, is reached through its base BaseDataListFrame.
template <class W>
W* as(QWidget* w) {
    return static_cast<W*>(w);
}

// Takes ownership of the new widget. It is shown before it is returned, so what showing sets off
// is already recorded when a test clears the recorder.
std::unique_ptr<QWidget> shown(QWidget* w) {
    w->show();
    return std::unique_ptr<QWidget>(w);
}

// The rows are filled by position, and members left off the end keep their defaults; only
// EditorLines spells out the last two, both false. A nullptr marks a missing feature: BaseDataList
// has no export, EditorLines has no design, export or layout. The lambdas create widgets only when
// a test calls them, so the table itself can be built before the application object exists.
const GridUser kUsers[] = {
    {"ReportWindow",
     [](const QString& l, const QString& t) { return shown(new frames::ReportWindowFrame(reportSpec(l, t))); },
     [](QWidget* w) { as<frames::ReportWindowFrame>(w)->N1Click(); },
     [](QWidget* w) { as<frames::ReportWindowFrame>(w)->N3Click(); },
     [](QWidget* w) { as<frames::ReportWindowFrame>(w)->SpeedButton3Click(); },
     [](QWidget* w) { return as<frames::ReportWindowFrame>(w)->DBGridEh1; }, "table/gridtest"},
    {"DocumentList",
     [](const QString& l, const QString& t) { return shown(new frames::DocumentListFrame(listSpec(l, t))); },
     [](QWidget* w) { as<frames::DocumentListFrame>(w)->N1Click(); },
     [](QWidget* w) { as<frames::DocumentListFrame>(w)->N3Click(); },
     [](QWidget* w) { as<frames::DocumentListFrame>(w)->N4Click(); },
     [](QWidget* w) { return as<frames::DocumentListFrame>(w)->DBGridEh1; }, "table/gridtestgl1"},
    {"BaseDataList",
     [](const QString& l, const QString& t) { return shown(new PlainBaseDataList(baseDataSpec(l, t))); },
     [](QWidget* w) { as<frames::BaseDataListFrame>(w)->N1Click(); },
     [](QWidget* w) { as<frames::BaseDataListFrame>(w)->N3Click(); }, nullptr,
     [](QWidget* w) { return as<frames::BaseDataListFrame>(w)->DBGridEh1; }, "table/gridtestxx"},
    {"EditorLines",
     [](const QString& l, const QString& t) { return shown(new frames::DocumentEditorFrame(editorType(l, t))); },
     [](QWidget* w) { as<frames::DocumentEditorFrame>(w)->SpeedButton3Click(); }, nullptr, nullptr,
     [](QWidget* w) { return as<frames::DocumentEditorFrame>(w)->DBGridEh1; }, nullptr, false, false},
};

// The parameter comes in through WithParamInterface because LoggedInTest is also used without one,
// in the TEST_F further down.
class GridWindowTest : public LoggedInTest, public ::testing::WithParamInterface<GridUser> {
protected:
    void SetUp() override {
        // The base goes first, because the insert needs the database it prepares.
        LoggedInTest::SetUp();
        run(QStringLiteral("insert into sp_cgzhb (djbh,sfsh,sfzf) values ('CGZH0001','N','N')"), {});
    }
    std::unique_ptr<QWidget> open(const QString& layout) {
        return GetParam().open(layout, QStringLiteral("sp_cgzhb"));
    }
    // Writes the file below the application's path but returns the relative name, the form the
    // specs hold. The folder is made first, as QFile does not create missing folders. The check is
    // EXPECT because a fatal assertion cannot be used in a function that returns a value. The file
    // is closed, and so flushed, when f goes out of scope.
    QString writeLayout(const char* name, const QByteArray& bytes) {
        const QString path = ui::AppPaths::file(QStringLiteral("report/") + QString::fromLatin1(name));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return QStringLiteral("report/") + QString::fromLatin1(name);
    }
};

TEST_P(GridWindowTest, PrintWithAMissingLayoutSaysSoAndShowsNothing) {
    auto w = open(QStringLiteral("report/sp_nosuchlayout.frf"));
    // Drops whatever opening the window recorded, so the counts below belong to the print alone.
    rec->clear();
    GetParam().print(w.get());
    EXPECT_EQ(rec->modalCount(), 0);
    // Fatal, so the text checks below have exactly one message to read: it must name the file and
    // say that it does not exist (不存在).
    ASSERT_EQ(rec->messages().size(), 1);
    EXPECT_TRUE(rec->lastText().contains(QStringLiteral("sp_nosuchlayout.frf"))) << rec->lastText().toStdString();
    EXPECT_TRUE(rec->lastText().contains(QStringLiteral("不存在"))) << rec->lastText().toStdString();
}

TEST_P(GridWindowTest, PrintWithABrokenLayoutSaysSoAndShowsNothing) {
    // The text breaks off inside a tag, so the file is found but cannot be parsed. The message
    // must then say that it cannot be read (无法读取), not that it is missing.
    const QString layout = writeLayout("sp_broken.frf", "<report><band");
    auto w = open(layout);
    rec->clear();
    GetParam().print(w.get());
    EXPECT_EQ(rec->modalCount(), 0);
    ASSERT_EQ(rec->messages().size(), 1);
    EXPECT_TRUE(rec->lastText().contains(QStringLiteral("无法读取"))) << rec->lastText().toStdString();
}

TEST_P(GridWindowTest, PrintAndDesignOpenTheirWindowsOverAGoodLayout) {
    auto w = open(QStringLiteral("report/sp_cgzhmx.frf"));
    rec->clear();
    GetParam().print(w.get());
    EXPECT_EQ(rec->modalCount(), 1);
    if (GetParam().design) {
        GetParam().design(w.get());
        // The recorder is not cleared in between, so the design window brings the count from 1 to
        // 2.
        EXPECT_EQ(rec->modalCount(), 2);
    }
    EXPECT_TRUE(rec->messages().isEmpty()) << rec->lastText().toStdString();
}

using GridDesignTest = GridWindowTest;
using GridRightsTest = GridWindowTest;
using GridUnguardedPrintTest = GridWindowTest;
using GridExportTest = GridWindowTest;
using GridLayoutTest = GridWindowTest;

// TEST_P takes the suite name from its first argument, so each alias forms a suite of its own over
// the same fixture and can be given fewer users. Unlike printing, designing accepts a missing
// layout: the window opens and no message appears.
TEST_P(GridDesignTest, DesignOfAMissingLayoutStartsANewOne) {
    auto w = open(QStringLiteral("report/sp_nosuchlayout.frf"));
    rec->clear();
    GetParam().design(w.get());
    EXPECT_EQ(rec->modalCount(), 1);
    EXPECT_TRUE(rec->messages().isEmpty()) << rec->lastText().toStdString();
}

TEST_P(GridRightsTest, WithoutTheRightsNothingIsPrintedDesignedOrExported) {
    // The login comes before the opening, so the window is under this user whether it reads the
    // rights when it is built or at the click.
    login(QStringLiteral("00007"), QStringLiteral("职员"), QString());
    auto w = open(QStringLiteral("report/sp_cgzhmx.frf"));
    rec->clear();
    GetParam().print(w.get());
    // Called without a check although the suite is filtered on printRight alone: a row that asks a
    // print right must also have a design callback, since calling an empty std::function throws.
    // Export is checked because BaseDataList has none.
    GetParam().design(w.get());
    if (GetParam().exportGrid) GetParam().exportGrid(w.get());
    EXPECT_EQ(rec->modalCount(), 0);
    EXPECT_TRUE(rec->fileRequests().isEmpty());
}

// A user without rights of its own prints what it holds for anyone.
TEST_P(GridUnguardedPrintTest, PrintsWithoutAnyRight) {
    login(QStringLiteral("00007"), QStringLiteral("职员"), QString());
    auto w = open(QStringLiteral("report/sp_cgzhmx.frf"));
    rec->clear();
    GetParam().print(w.get());
    EXPECT_EQ(rec->modalCount(), 1);
    EXPECT_TRUE(rec->messages().isEmpty()) << rec->lastText().toStdString();
}

TEST_P(GridExportTest, ExportWritesTheGridToTheChosenWorkbook) {
    auto w = open(QStringLiteral("report/sp_cgzhmx.frf"));
    const QString path = homeFile(QStringLiteral("out.xlsx"));
    // The answer is set up before the export, which asks for the file while it runs.
    rec->chooseFile(path);
    GetParam().exportGrid(w.get());
    EXPECT_EQ(rec->fileRequests().size(), 1);
    // The size is 0 for a missing file too, so this covers both a file never written and an empty
    // one.
    EXPECT_TRUE(QFileInfo(path).size() > 0);
}

TEST_P(GridLayoutTest, TheColumnLayoutIsSavedOnCloseAndReadAtOpening) {
    {
        auto w = open(QStringLiteral("report/sp_cgzhmx.frf"));
        // The specs give their first column a width of 90, so 177 after reopening can only come
        // from the saved layout.
        GetParam().grid(w.get())->columns()[0].width = 177;
        GetParam().grid(w.get())->updateColumns();
        // Closing is what saves the layout, so it has to happen before the second window opens and
        // reads it.
        w->close();
    }
    EXPECT_TRUE(QFileInfo::exists(ui::AppPaths::file(QString::fromLatin1(GetParam().gridLayout))));
    auto again = open(QStringLiteral("report/sp_cgzhmx.frf"));
    EXPECT_EQ(GetParam().grid(again.get())->columns()[0].width, 177);
}

// A layout file that cannot be read keeps the design columns, one that cannot be written keeps
// nothing: as the forms do, both cost only the layout and are logged, not told.
TEST_P(GridLayoutTest, ALayoutThatCannotBeReadOrSavedCostsOnlyTheLayout) {
    const QString path = ui::AppPaths::file(QString::fromLatin1(GetParam().gridLayout));
    // The width to fall back to, read before the layout file is damaged.
    int designWidth = 0;
    {
        auto first = open(QStringLiteral("report/sp_cgzhmx.frf"));
        designWidth = GetParam().grid(first.get())->columns()[0].width;
        // This close also writes the layout file, so its folder exists when the file is
        // overwritten below.
        first->close();
    }
    {
        // The inner scope closes the file, so the bytes are on disk before the next window reads
        // them.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("\x01\x02 not a layout");
    }
    rec->clear();
    auto w = open(QStringLiteral("report/sp_cgzhmx.frf"));
    EXPECT_TRUE(rec->messages().isEmpty());
    EXPECT_EQ(GetParam().grid(w.get())->columns()[0].width, designWidth);

    // The file's place taken by a folder: nothing can be written there.
    ASSERT_TRUE(QFile::remove(path));
    // The file had to be removed first, since a folder cannot be made where a file of that name
    // stands. The window is still open and meets the folder only when it saves on closing.
    ASSERT_TRUE(QDir().mkpath(path));
    rec->clear();
    w->close();
    EXPECT_TRUE(rec->messages().isEmpty());
    // The folder must still be there: a failed save does not replace it.
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// Gives readable names, such as
// Users/GridWindowTest.PrintWithABrokenLayoutSaysSoAndShowsNothing/ReportWindow, in place of an
// index.
std::string userName(const ::testing::TestParamInfo<GridUser>& i) { return i.param.name; }

INSTANTIATE_TEST_SUITE_P(Users, GridWindowTest, ::testing::ValuesIn(kUsers), userName);
// Leaves out EditorLines, the one row without a design callback.
INSTANTIATE_TEST_SUITE_P(Users, GridDesignTest,
                         ::testing::ValuesIn(membersWhere(kUsers,
                                                          [](const GridUser& u) { return bool(u.design); })),
                         userName);
INSTANTIATE_TEST_SUITE_P(Users, GridRightsTest,
                         ::testing::ValuesIn(membersWhere(kUsers, [](const GridUser& u) { return u.printRight; })),
                         userName);
// The reverse of the filter above, so each user falls into exactly one of the two suites; here it
// is EditorLines alone.
INSTANTIATE_TEST_SUITE_P(Users, GridUnguardedPrintTest,
                         ::testing::ValuesIn(membersWhere(kUsers,
                                                          [](const GridUser& u) { return !u.printRight; })),
                         userName);
// Only ReportWindow and DocumentList export.
INSTANTIATE_TEST_SUITE_P(Users, GridExportTest,
                         ::testing::ValuesIn(membersWhere(kUsers,
                                                          [](const GridUser& u) { return bool(u.exportGrid); })),
                         userName);
// The filter also protects the tests, which build a string from gridLayout and would otherwise get
// a null pointer.
INSTANTIATE_TEST_SUITE_P(
    Users, GridLayoutTest,
    ::testing::ValuesIn(membersWhere(kUsers, [](const GridUser& u) { return u.gridLayout != nullptr; })),
    userName);

// A list or report whose statement cannot run says why when it opens.
TEST_F(LoggedInTest, AQueryThatCannotOpenIsToldWithItsReason) {
    ui::Recorder messages;
    for (const auto& user : kUsers) {
        if (!user.opensQuery) continue;
        // One test loops over the users, so the messages are cleared each time and every opening
        // is counted by itself.
        messages.clear();
        auto w = user.open(QStringLiteral("report/sp_cgzhmx.frf"), QStringLiteral("sp_nosuchtable"));
        // The user's name is added by hand, as this test has no parameter to show which window
        // failed.
        ASSERT_EQ(messages.messages().size(), 1) << user.name;
        EXPECT_TRUE(messages.lastText().contains(QStringLiteral("sp_nosuchtable"))) << user.name;
    }
}

// A column's look as each grid window takes it from its description: the code column aligned
// right and bold over the row count, the figure under its mask over its sum.
struct ColumnLookUser {
    const char* name;
    // Names in the result the window shows, which is why ReportWindow has je where the other
    // windows on that table have ze.
    const char *code, *figure; // the fields of the row each shows
    frames::Mask mask;
    // So 1234.5678 becomes 1234.57 as an amount and 1234.568 as a quantity.
    const char* shown; // the figure 1234.5678 under the mask: quantities take three places, amounts two
    std::function<std::unique_ptr<QWidget>(const frames::Column& code, const frames::Column& figure)> open;
    std::function<grid::DBGrid*(QWidget*)> grid;
    bool printedWithTheMask = false; // its print reads the grid's own buffer, which keeps the mask (three places)
};

frames::LineField lineOf(const frames::Column& c, db::FieldType type) {
    frames::LineField f;
    // Assigning through a reference to the base copies just the Column part; the members LineField
    // adds keep their defaults, apart from the type set next.
    static_cast<frames::Column&>(f) = c;
    f.type = type;
    return f;
}

frames::BaseDataField baseDataOf(const frames::Column& c) {
    frames::BaseDataField f;
    // The same copy of the base part, with no type to set.
    static_cast<frames::Column&>(f) = c;
    return f;
}

const ColumnLookUser kLookUsers[] = {
    {"DocumentList", "djbh", "ze", frames::Mask::Amount, "1234.57",
     [](const frames::Column& code, const frames::Column& figure) {
         // Starts from the spec of the tests above and replaces only the columns, so the window
         // reads the row that SetUp inserted.
         frames::DocumentListSpec s = listSpec(QStringLiteral("report/sp_cgzhmx.frf"), QStringLiteral("sp_cgzhb"));
         s.headerColumns = {code, figure};
         return shown(new frames::DocumentListFrame(s));
     },
     [](QWidget* w) { return as<frames::DocumentListFrame>(w)->DBGridEh1; }},
    {"ReportWindow", "djbh", "je", frames::Mask::Amount, "1234.57",
     [](const frames::Column& code, const frames::Column& figure) {
         frames::ReportSpec s = reportSpec(QStringLiteral("report/sp_cgzhmx.frf"), QStringLiteral("sp_cgzhb"));
         s.columns = {code, figure};
         return shown(new frames::ReportWindowFrame(s));
     },
     [](QWidget* w) { return as<frames::ReportWindowFrame>(w)->DBGridEh1; }},
    {"BaseDataList", "djbh", "ze", frames::Mask::Amount, "1234.57",
     [](const frames::Column& code, const frames::Column& figure) {
         frames::BaseDataSpec s = baseDataSpec(QStringLiteral("report/sp_cgzhmx.frf"), QStringLiteral("sp_cgzhb"));
         s.fields = {baseDataOf(code), baseDataOf(figure)};
         return shown(new PlainBaseDataList(s));
     },
     [](QWidget* w) { return as<frames::BaseDataListFrame>(w)->DBGridEh1; }},
    {"EditorLines", "spbh", "sl", frames::Mask::Quantity, "1234.568",
     [](const frames::Column& code, const frames::Column& figure) {
         frames::DocumentEditorDescriptor d = editorType(QStringLiteral("report/sp_cgzhmx.frf"),
                                                         QStringLiteral("sp_cgzhb"));
         // Set to agree with the lines below, which hold a quantity and no price.
         d.shape = frames::LineShape::QuantityOnly;
         frames::LineField sl = lineOf(figure, db::FieldType::Float);
         sl.editable = true;
         d.lines = {lineOf(code, db::FieldType::Text), sl, frames::lineField("djbh", "单据编号")};
         auto w = shown(new frames::DocumentEditorFrame(d));
         auto* e = as<frames::DocumentEditorFrame>(w.get());
         // The editor loads no rows on opening, so the one row is entered by hand: append starts
         // it, the fields are filled and post stores it. Without it the test would stop at its
         // check for one row.
         e->ClientDataSet1->append();
         e->ClientDataSet1->fieldByName(QStringLiteral("spbh")).setAsString(QStringLiteral("P1"));
         e->ClientDataSet1->fieldByName(QStringLiteral("sl")).setAsString(QStringLiteral("1234.5678"));
         e->ClientDataSet1->post();
         return w;
     },
     [](QWidget* w) { return as<frames::DocumentEditorFrame>(w)->DBGridEh1; }, true},
    {"SourcePicker", "djbh", "ze", frames::Mask::Amount, "1234.57",
     [](const frames::Column& code, const frames::Column& figure) {
         frames::SourcePickerSpec s;
         s.className = QStringLiteral("Tsp_gridtestselect_frm");
         s.caption = QStringLiteral("测试单据列表");
         s.lineTable = QStringLiteral("sp_cgzhjlb");
         // The picker takes a whole statement, not a table name, so the row from SetUp is selected
         // here directly.
         s.initialSql = {QStringLiteral("select djbh,ze,sfsh,sfzf from sp_cgzhb")};
         s.headerColumns = {code, figure};
         return shown(new frames::SourcePickerFrame(s));
     },
     [](QWidget* w) { return as<frames::SourcePickerFrame>(w)->DBGridEh1; }},
};

class ColumnLookTest : public LoggedInTest, public ::testing::WithParamInterface<ColumnLookUser> {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        // The figure has more decimals than either mask keeps, so an unmasked or cut-off value
        // differs from the expected rounded text.
        run(QStringLiteral("insert into sp_cgzhb (djbh,ze,sfsh,sfzf) values ('CGZH0001',1234.5678,'N','N')"), {});
        // The expected 1234.568 and 0.### hold for three places, so the setting is fixed before a
        // window builds its columns.
        sp_sz.sn = DecimalMask(3);
    }
    // What the footer rows of the column show, top to bottom.
    static QStringList footers(const grid::DBGrid& g, int column) {
        QStringList out;
        for (int r = 0; r < g.footerRowCount(); ++r)
            out << g.footerValue(column, r);
        return out;
    }
};

TEST_P(ColumnLookTest, AlignmentBoldMaskAndFootersReachTheGrid) {
    const ColumnLookUser& u = GetParam();
    frames::Column code = frames::column(QString::fromLatin1(u.code), QStringLiteral("编号"), 90,
                                         frames::Mask::Plain, frames::Footer::Count, QStringLiteral("记录数"));
    // Set on the code column only; the later check that the figure is not bold shows that the look
    // stays with its own column.
    code.alignment = Qt::AlignRight | Qt::AlignVCenter;
    code.bold = true;
    const frames::Column figure = frames::column(QString::fromLatin1(u.figure), QStringLiteral("数"), 70, u.mask,
                                                 frames::Footer::Sum);
    auto w = u.open(code, figure);
    // Stops at a failed opening and prints its message, before the grid is examined.
    ASSERT_TRUE(rec->messages().isEmpty()) << rec->lastText().toStdString();
    grid::DBGrid& g = *u.grid(w.get());
    // Looked up by field name, so the test does not depend on where a window puts its columns. The
    // two checks below stop the test if a field is missing, as the indexes go straight into the
    // model and footer calls.
    const int c = g.columnIndex(code.field), f = g.columnIndex(figure.field);
    ASSERT_GE(c, 0);
    ASSERT_GE(f, 0);
    // The row is the one from SetUp, or in the editor the one entered by hand; cell reads row 0
    // and needs it.
    ASSERT_EQ(g.model()->rowCount(), 1);
    const auto cell = [&g](int column, int role) { return g.model()->data(g.model()->index(0, column), role); };

    EXPECT_EQ(Qt::Alignment(cell(c, Qt::TextAlignmentRole).toInt()), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_TRUE(cell(c, Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(footers(g, c).contains(QStringLiteral("记录数")))
        << footers(g, c).join(QLatin1Char('|')).toStdString();

    // The figure keeps the look of a number: right, not bold, its mask in the cell and the sum.
    EXPECT_TRUE(Qt::Alignment(cell(f, Qt::TextAlignmentRole).toInt()) & Qt::AlignRight);
    EXPECT_FALSE(cell(f, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(g.displayText(0, f), QString::fromLatin1(u.shown));
    if (u.printedWithTheMask) {
        // This format shows up to three decimals, so a print from the data set gives 1234.568 as
        // well.
        EXPECT_EQ(g.dataSet()->fieldByName(figure.field).displayFormat(), QStringLiteral("0.###"));
    }
    // With a single row the sum equals the figure, so the footer must show the same masked text as
    // the cell.
    EXPECT_TRUE(footers(g, f).contains(QString::fromLatin1(u.shown)))
        << footers(g, f).join(QLatin1Char('|')).toStdString();
}

// Names each instance after its window, as userName does for the other table.
INSTANTIATE_TEST_SUITE_P(Users, ColumnLookTest, ::testing::ValuesIn(kLookUsers),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
