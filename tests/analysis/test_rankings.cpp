/*
 * Checks the analysis reports in two ways: the rankings against a small month of deliveries whose
 * sums can be worked out by hand, and the whole family of members against a written table of
 * captions, handlers, rights and layouts. The ranking tests fill the database in SetUp, run a
 * member's dialog and compare the window's rows and figures. The Family tests run once for each
 * entry of analysis::members() and look up what to expect with expectedOf(). Messages and modal
 * dialogs end up in rec, so a test clears it where only the next click's messages may count.
 */
#include "analysis_fixture.h"

#include "analysis/performance.h"
#include "frames/rights.h"
#include "platform/report/report.h"
#include "shell/sp_main.h"
#include "shell/sp_public_unit.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// This month: D1 (甲, W1) P1 5 x 10 and P2 5 x 16; D2 (乙, W9 without partner row) P3 2 x 10,
// P3 gone from the products. A voided delivery and one of last month count nowhere.
// P1 costs 4, P2 has no cost price.
class Rankings : public AnalysisTest {
protected:
    // The base fixture is set up before the first insert. The dates hang on monthDay() because the
    // dialogs start with the current month and the ranking tests leave those dates alone; fixed
    // dates would fall out of the range.
    void SetUp() override {
        AnalysisTest::SetUp();
        run(QStringLiteral("insert into sp_spb (spbh,spmc,spgg,spdwmc,spflbh,spflmc,spcbj) values "
                           "('P1','螺丝','M6','个','00010001','螺丝类',4),"
                           "('P2','螺母','M6','个','00010002','螺母类',null)"),
            {});
        run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('C1','甲'),('C2','乙')"), {});
        run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,dqbh,dqmc,hybh,hymc) values "
                           "('W1','华通五金','0001','华东','0002','五金')"),
            {});
        delivery("D1", QDateTime(monthDay(1), QTime(9, 0)), "甲", "W1");
        line("D1", "P1", 5, 10);
        line("D1", "P2", 5, 16);
        // W9 has no row in sp_wldwb and P3 none in sp_spb, so this delivery shows whether a
        // ranking keeps sales without master rows: both must still come out with 2 x 10 = 20.
        delivery("D2", QDateTime(monthDay(2), QTime(23, 59)), "乙", "W9", "Y");
        line("D2", "P3", 2, 10);
        // The last argument voids the delivery. Were its 100 pieces counted, P1 would show 105
        // instead of 5 pieces and 150 instead of 50 in amount.
        delivery("D3", QDateTime(monthDay(3), QTime(0, 0)), "甲", "W1", "Y", "Y");
        line("D3", "P1", 100, 1);
        // Noon of the day before the first: if it were counted, its 7 pieces would raise P1 from 5
        // to 12 and undo the tie with P2.
        delivery("D4", QDateTime(monthDay(1).addDays(-1), QTime(12, 0)), "甲", "W1");
        line("D4", "P1", 7, 1);
    }
};

// One run of a ranking. An empty box leaves the dialog at its defaults; an empty measure checks
// the rows alone, and figures stays empty with it.
struct RankingCase {
    const char* member;
    const char* box; // "" or an input set after the defaults
    const char* text;
    const char* key; // the field listing the rows
    QStringList rows;
    const char* measure; // "" or the measure's field
    // Matched to rows by position, so both lists must keep the same order and length.
    QList<double> figures;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RankingCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const RankingCase& c, std::ostream* os) { *os << c.member << " " << c.box << " " << c.text; }

// Amounts are 5 x 10 = 50 for P1, 5 x 16 = 80 for P2 and 2 x 10 = 20 for P3. Profit takes off the
// cost: P1 keeps 50 - 5 x 4 = 30, while P2 and P3 have no cost and keep everything. W1 bought P1
// and P2, hence 130 and 110. In ComboBox120 slashes keep the listed warehouses, backslashes leave
// them out, and a bare name works like a kept one. Edit54 matches the start of the class code, so
// 0001 finds 00010001 and 00010002 but not P3, which has no class.
const RankingCase kRankings[] = {
    {"spxslphb", "", "", "spbh", {"P1", "P2", "P3"}, "sumsl", {5, 5, 2}},
    {"spxsephb", "", "", "spbh", {"P2", "P1", "P3"}, "sumwqsje", {80, 50, 20}},
    {"spxslrphb", "", "", "spbh", {"P2", "P1", "P3"}, "xsmlwqs", {80, 30, 20}},
    {"spxslrphb", "", "", "spbh", {"P2", "P1", "P3"}, "sumcbje", {0, 20, 0}},
    {"spxsephb", "ComboBox120", "/甲/", "spbh", {"P2", "P1"}, "", {}},
    {"spxsephb", "ComboBox120", "\\甲\\", "spbh", {"P3"}, "", {}},
    {"spxsephb", "ComboBox120", "乙", "spbh", {"P3"}, "", {}},
    {"spxslphb", "Edit54", "0001", "spbh", {"P1", "P2"}, "", {}},
    {"spxslphb", "Edit54", "00010002", "spbh", {"P2"}, "", {}},
    {"khxsephb", "", "", "wldwbh", {"W1", "W9"}, "sumwqsje", {130, 20}},
    {"khxslrphb", "", "", "wldwbh", {"W1", "W9"}, "xsmlwqs", {110, 20}},
    {"khxsephb", "Edit60", "0001", "wldwbh", {"W1"}, "", {}},
    {"khxslrphb", "Edit61", "0002", "wldwbh", {"W1"}, "", {}},
};

class RankingRows : public Rankings, public ::testing::WithParamInterface<RankingCase> {};

// P1 and P2 both sold 5 pieces, so the quantity ranking is the case that shows the tie broken by
// code; by amount P2 leads with 80.
TEST_P(RankingRows, LargestFirstTiesByCode) {
    const RankingCase& c = GetParam();
    frames::ReportWindowFrame* w = *c.box ? query(c.member, {{c.box, QString::fromUtf8(c.text)}})
                                          : query(c.member);
    EXPECT_TRUE(rec->texts().isEmpty()) << rec->lastText().toStdString();
    // The lists are compared whole, so a missing, extra or swapped row fails as much as a wrong
    // one.
    EXPECT_EQ(values(w, c.key), c.rows);
    if (*c.measure) {
        const QStringList got = values(w, c.measure);
        // Fatal on purpose: the loop indexes figures by the row number and would run past its end
        // if the grid had more rows.
        ASSERT_EQ(got.size(), c.figures.size());
        for (int i = 0; i < got.size(); ++i)
            EXPECT_DOUBLE_EQ(got[i].toDouble(), c.figures[i]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Members, RankingRows, ::testing::ValuesIn(kRankings));

// By amount the order is P2, P1, P3, so index 2 is the line without a product and index 0 a line
// whose name is found. The name stays empty rather than the row being dropped.
TEST_F(Rankings, ALineWhoseProductIsGoneCountsUnderItsCode) {
    frames::ReportWindowFrame* w = query("spxsephb");
    ASSERT_EQ(values(w, "spbh").value(2), QStringLiteral("P3"));
    EXPECT_EQ(values(w, "spmc").value(2), QString());
    EXPECT_EQ(values(w, "spmc").value(0), QStringLiteral("螺母"));
}

TEST_F(Rankings, AnIllFormedWarehouseListKeepsTheGridAndTheDialog) {
    frames::ReportWindowFrame* w = open("spxsephb");
    auto d = dialog("spxsephb");
    // A good query first, so that there are three rows to keep; without them the checks in the
    // loop would prove nothing.
    d->SpeedButton1Click();
    ASSERT_EQ(w->ADOQuery1->recordCount(), 3);
    // Each text lacks one of its two delimiters: the opening slash, the closing slash, the closing
    // backslash.
    for (const char* bad : {"甲/", "/甲", "\\甲"}) {
        // Forgets the message of the round before, since the comparison below expects exactly one.
        rec->clear();
        setText(d.get(), QStringLiteral("ComboBox120"), QString::fromUtf8(bad));
        d->SpeedButton1Click();
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("出库仓库不规范!")}) << bad;
        EXPECT_EQ(w->ADOQuery1->recordCount(), 3) << bad;
        EXPECT_TRUE(d->isVisible());
    }
}

// The doubled quote in the insert is SQL's way to write one quote; the delivery and the dialog use
// the plain name. D1 sold P1 and P2 from another warehouse, so P2 alone in the result shows that
// the filter matched the new warehouse and did not fall back to everything.
TEST_F(Rankings, AQuoteIsMatchedLiterally) {
    run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('C3','O''Neil库')"), {});
    delivery("D5", QDateTime(monthDay(2), QTime(8, 0)), "O'Neil库", "W1");
    line("D5", "P2", 1, 1);
    frames::ReportWindowFrame* w = query("spxslphb", {{"ComboBox120", QStringLiteral("/O'Neil库/")}});
    EXPECT_TRUE(rec->texts().isEmpty());
    EXPECT_EQ(values(w, "spbh"), QStringList{QStringLiteral("P2")});
}

// The members' dialogs: their boxes and defaults.
TEST_F(Rankings, DialogsShowTheCurrentMonthTicked) {
    for (const char* name : {"spxslphb", "spxsephb", "spxslrphb", "khxsephb", "khxslrphb"}) {
        open(name);
        auto d = dialog(name);
        auto* from = d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker1"));
        auto* to = d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker2"));
        // Stops here if a picker is missing, because the next lines dereference both.
        ASSERT_TRUE(from && to) << name;
        EXPECT_TRUE(from->checked() && to->checked());
        EXPECT_EQ(from->date(), monthDay(1));
        // One month on and one day back gives the last day whatever the month's length: 1 February
        // 2024 becomes 1 March, then 29 February.
        EXPECT_EQ(to->date(), monthDay(1).addMonths(1).addDays(-1));
        auto* wh = d->findChild<QComboBox*>(QStringLiteral("ComboBox120"));
        ASSERT_NE(wh, nullptr);
        EXPECT_EQ(wh->count(), 2); // 甲, 乙
        // Empty means no limit by warehouse, which is why the default rankings hold rows from
        // both.
        EXPECT_EQ(wh->currentText(), QString());
        EXPECT_NE(d->findChild<QPushButton*>(QStringLiteral("SpeedButton81")), nullptr);
    }
}

// What each member shows the user, written out: caption, handler, rights prefix, export title
// and the columns its grid freezes.
struct Expected {
    // The lookup key: expectedOf() compares it with analysis::Member::name.
    const char* name;
    // Also the beginning of the print and design menu texts, which add 打印 and 设计 to it.
    const char* caption;
    const char* handler;
    const char* rights; // the keys are this followed by k1z … k4z
    // The same as the caption except for the two members with a chart, nfxseb and nfxslrb, where
    // it names the list.
    const char* exportTitle;
    int frozen;
};

// Kept by hand apart from analysis::members(), so that a slip there shows up as a difference here.
// A new member needs a row in this table, or the size check and expectedOf() fail.
const Expected kExpected[] = {
    {"spxslphb", "商品销售量排行榜", "N516Click", "05a5f1", "商品销售量排行榜", 2},
    {"spxsephb", "商品销售额排行榜", "N517Click", "05a5f2", "商品销售额排行榜", 2},
    {"spxslrphb", "商品销售利润排行榜", "N518Click", "05a5f3", "商品销售利润排行榜", 2},
    {"khxsephb", "客户销售额排行榜", "N519Click", "05a5f4", "客户销售额排行榜", 2},
    {"khxslrphb", "客户销售利润排行榜", "N520Click", "05a5f5", "客户销售利润排行榜", 2},
    {"spxsmx", "商品销售明细表", "N521Click", "05a6f1", "商品销售明细表", 2},
    {"spxshz", "商品销售汇总表", "N522Click", "05a6f2", "商品销售汇总表", 2},
    {"khxsmx", "客户销售明细表", "N523Click", "05a6f3", "客户销售明细表", 2},
    {"khxshz", "客户销售汇总表", "N524Click", "05a6f4", "客户销售汇总表", 2},
    {"nfxseb", "年份销售额表", "N525Click", "05a7f1", "年份销售额列表", 0},
    {"nfxslrb", "年份销售利润表", "N526Click", "05a7f2", "年份销售利润列表", 0},
    {"spnfxslb", "商品年份销售量表", "N527Click", "05a7f3", "商品年份销售量表", 2},
    {"spnfxseb", "商品年份销售额表", "N528Click", "05a7f4", "商品年份销售额表", 2},
    {"spnfxslrb", "商品年份销售利润表", "N529Click", "05a7f5", "商品年份销售利润表", 2},
    {"khnfxseb", "客户年份销售额表", "N530Click", "05a7f6", "客户年份销售额表", 2},
    {"khnfxslrb", "客户年份销售利润表", "N531Click", "05a7f7", "客户年份销售利润表", 2},
    {"bmyjmx", "部门业绩明细表", "N532Click", "05a8f1", "部门业绩明细表", 2},
    {"zryjmx", "主任业绩明细表", "N533Click", "05a8f2", "主任业绩明细表", 2},
    {"kfyyjmx", "开发员业绩明细表", "N534Click", "05a8f3", "开发员业绩明细表", 2},
    {"gdyyjmx", "跟单员业绩明细表", "N535Click", "05a8f4", "跟单员业绩明细表", 2},
    {"ywyyjmx", "业务员业绩明细表", "N536Click", "05a8f5", "业务员业绩明细表", 2},
    {"bmyjhz", "部门业绩汇总表", "N537Click", "05a8f6", "部门业绩汇总表", 0},
    {"zryjhz", "主任业绩汇总表", "N538Click", "05a8f7", "主任业绩汇总表", 0},
    {"kfyyjhz", "开发员业绩汇总表", "N539Click", "05a8f8", "开发员业绩汇总表", 0},
    {"gdyyjhz", "跟单员业绩汇总表", "N540Click", "05a8f9", "跟单员业绩汇总表", 0},
    {"ywyyjhz", "业务员业绩汇总表", "N541Click", "05a8g1", "业务员业绩汇总表", 0},
};

// Searches by name. An unknown name is recorded as a failure but does not stop the test, so
// something must still be returned.
const Expected& expectedOf(const analysis::Member& m) {
    for (const Expected& e : kExpected)
        if (QLatin1String(e.name) == QLatin1String(m.name)) return e;
    ADD_FAILURE() << "nothing expected of " << m.name;
    // Static because a reference to it leaves the function. The -1 can equal no count of frozen
    // columns.
    static const Expected none{"", "", "", "", "", -1};
    return none;
}

// The whole family: each member opened through its handler, its files and rights.
class Family : public AnalysisTest, public ::testing::WithParamInterface<analysis::Member> {};

// Catches what the Family tests cannot: a member dropped from analysis::members() would simply
// have no tests. A renamed one keeps the count right and is caught by expectedOf() instead.
TEST(FamilyTable, EveryExpectedMemberIsBuilt) { EXPECT_EQ(analysis::members().size(), std::size(kExpected)); }

TEST_P(Family, OpenedByItsHandlerEmptyWithItsCaption) {
    const analysis::Member& m = GetParam();
    const Expected& x = expectedOf(m);
    Tsp_main_frm main;
    main.show();
    main.loginSucceeded();
    ASSERT_TRUE(main.invokeHandler(QString::fromLatin1(x.handler)));
    // Lets the events posted by the opening be handled before the active window is asked for.
    QApplication::processEvents();
    QMdiSubWindow* sub = main.MDIClient->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    auto* w = qobject_cast<frames::ReportWindowFrame*>(sub->widget());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(QString::fromLatin1(w->metaObject()->className()), QStringLiteral("Tsp_%1_frm").arg(m.name));
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(x.caption));
    // The list beside a chart exports under the list's name.
    EXPECT_EQ(w->descriptor().exportTitle, QString::fromUtf8(x.exportTitle));
    EXPECT_EQ(w->N1->text(), QString::fromUtf8(x.caption) + QStringLiteral("打印"));
    EXPECT_EQ(w->N3->text(), QString::fromUtf8(x.caption) + QStringLiteral("设计"));
    EXPECT_EQ(w->descriptor().layoutFile, QStringLiteral("table/") + QLatin1String(m.name));
    EXPECT_EQ(w->descriptor().printLayout, QStringLiteral("report/sp_%1.frf").arg(m.name));
    EXPECT_TRUE(w->ADOQuery1->active());
    // The twelve months are there from the start, without figures.
    const int rows = w->DBChart1 ? 12 : 0;
    EXPECT_EQ(w->ADOQuery1->recordCount(), rows);
    // Only a first column with a counting footer shows the number of rows, "0" or "12"; otherwise
    // that footer cell must be empty.
    const bool counts = w->descriptor().columns.first().footer == frames::Footer::Count;
    EXPECT_EQ(w->DBGridEh1->footerValue(0, 1), counts ? QString::number(rows) : QString());
    // A second click shows the same window.
    ASSERT_TRUE(main.invokeHandler(QString::fromLatin1(x.handler)));
    EXPECT_EQ(main.MDIClient->subWindowList().size(), 1);
    main.closeAllChildren();
}

struct RightsCase {
    const char* number;
    const char* state; // the state digit after each key; nullptr: no keys at all
    bool granted;
};

TEST_P(Family, RightsByTheGroupTable) {
    const analysis::Member& m = GetParam();
    const QStringList keys = analysis::rightsKeys(m);
    const QString prefix = QString::fromLatin1(expectedOf(m).rights);
    // The order counts too: k1z to k4z behind the member's prefix, such as 05a5f1k1z.
    EXPECT_EQ(keys, (QStringList{prefix + "k1z", prefix + "k2z", prefix + "k3z", prefix + "k4z"}));
    db::Query catalogue;
    catalogue.sql().add(QStringLiteral("select qxmc from sp_xtqxb where qxbh=:a"));
    for (const QString& k : keys) {
        // The one statement is reused for each key, so it is closed before the parameter changes
        // and opened again after.
        catalogue.close();
        catalogue.paramByName(QStringLiteral("a")).setValue(k);
        catalogue.open();
        EXPECT_EQ(catalogue.recordCount(), 1) << k.toStdString() << " is not in the rights catalogue";
    }
    // Operator 00000 needs no keys at all. For 00001 the digits 3 and 2 grant, while 1 or a
    // missing key denies.
    const RightsCase cases[] = {
        {"00000", nullptr, true}, {"00001", nullptr, false}, {"00001", "3", true},
        {"00001", "2", true},     {"00001", "1", false},
    };
    for (const RightsCase& c : cases) {
        // Grows to text like 05a5f1k1z_3/05a5f1k2z_3/ and so on; without a state it stays empty.
        QString rights;
        if (c.state)
            for (const QString& k : keys)
                rights += k + QLatin1Char('_') + QLatin1String(c.state) + QLatin1Char('/');
        login(QString::fromLatin1(c.number), QStringLiteral("王五"), rights);
        frames::ReportWindowFrame* w = open(m.name);
        const std::string what = std::string(c.number) + " " + (c.state ? c.state : "none");
        EXPECT_EQ(w->SpeedButton1->isEnabled(), c.granted) << what;
        EXPECT_EQ(w->N1->isEnabled(), c.granted) << what;
        EXPECT_EQ(w->N3->isEnabled(), c.granted) << what;
        // PopupMenu2 is null in the windows that export straight from the button, so there the
        // button itself carries the right.
        if (w->PopupMenu2) {
            // An export menu: the right guards its items, the button only opens it.
            EXPECT_TRUE(w->SpeedButton3->isEnabled());
            for (QAction* a : w->PopupMenu2->actions())
                EXPECT_EQ(a->isEnabled(), c.granted) << what << " " << a->text().toStdString();
        } else {
            EXPECT_EQ(w->SpeedButton3->isEnabled(), c.granted) << what;
        }
        // Never guarded: the print menu, the chooser and the exit.
        EXPECT_TRUE(w->SpeedButton2->isEnabled() && w->SpeedButton4->isEnabled());
        // With a column chooser the fourth button opens it and a fifth one follows; without it the
        // fourth is the exit, so SpeedButton5 is touched only in the first branch.
        if (w->descriptor().columnChooser) {
            EXPECT_EQ(w->SpeedButton4->text(), QStringLiteral("网格列&T"));
            EXPECT_TRUE(w->SpeedButton5->isEnabled());
        } else {
            EXPECT_EQ(w->SpeedButton4->text(), QStringLiteral("退出&Q"));
        }
        if (!c.granted) {
            // The command itself checks again.
            rec->clear();
            // Called directly, since a click on the disabled button would never reach it.
            w->SpeedButton1Click();
            EXPECT_EQ(rec->modalCount(), 0) << what;
            EXPECT_EQ(rec->lastText(), QStringLiteral("您没有此项操作的权限!")) << what;
        }
        // Deleted at once, so that the next case opens a window of its own under the new login.
        delete w;
    }
    // A key at the very end without its digit denies.
    login(QStringLiteral("00001"), QStringLiteral("王五"), keys.value(0));
    frames::ReportWindowFrame* w = open(m.name);
    EXPECT_FALSE(w->SpeedButton1->isEnabled());
}

TEST_P(Family, LayoutRestoredAfterClose) {
    const analysis::Member& m = GetParam();
    frames::ReportWindowFrame* w = open(m.name);
    const QString path = w->layoutPath();
    const int last = w->DBGridEh1->columns().size() - 1;
    // Changes one width and one visibility, at different columns, so that each setting is seen to
    // survive by itself.
    w->DBGridEh1->columns()[last].width = 211;
    w->DBGridEh1->columns()[1].visible = false;
    w->DBGridEh1->updateColumns();
    w->close();
    // No event loop runs here to carry out a deferred deletion, so it is forced; the second open()
    // must read the saved file, not find the old window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(QFileInfo::exists(path));
    frames::ReportWindowFrame* again = open(m.name);
    EXPECT_EQ(again->DBGridEh1->columns()[last].width, 211);
    EXPECT_FALSE(again->DBGridEh1->columns()[1].visible);
    // The chart's list and the grids without a column chooser freeze none.
    EXPECT_EQ(again->DBGridEh1->frozenCols(), expectedOf(m).frozen);
}

// Needs pdftotext on the path; "-" sends its text to standard output. If it cannot start or takes
// over 20 seconds, a failure is recorded and the test goes on. White space is removed because the
// layout may break a text anywhere, so the texts searched for must contain none.
QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(20000));
    return QString::fromUtf8(p.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral("\\s")));
}

TEST_P(Family, PrintedWithTheShippedLayoutHoldsCompanyOperatorAndRows) {
    const analysis::Member& m = GetParam();
    sp_gsxx.gsmc = QStringLiteral("华北贸易公司");
    Tsp_main_frm main; // whose company text the print carries
    run(QStringLiteral("insert into sp_spb (spbh,spmc,spcbj) values ('P1','螺丝',4)"), {});
    run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc) values ('W1','华通五金')"), {});
    delivery("D1", QDateTime(monthDay(1), QTime(9, 0)), "甲", "W1");
    line("D1", "P1", 5, 10, "螺丝");
    // Whom the performance reports credit it to.
    run(QStringLiteral("update sp_xschb set zrxm='张三',kfyxm='张三',gdyxm='张三',ywyxm='张三',bmmc='销售部'"),
        {});
    frames::ReportWindowFrame* w = query(m.name);
    // One delivery with one line gives one row in each member, except that the lists beside a
    // chart always hold twelve months.
    ASSERT_EQ(w->ADOQuery1->recordCount(), w->DBChart1 ? 12 : 1);
    w->N1Click();
    EXPECT_EQ(rec->modalCount(), 1); // the preview, no missing-layout message
    EXPECT_TRUE(rec->texts().isEmpty()) << rec->lastText().toStdString();
    EXPECT_EQ(w->frReport1->layout().name, QStringLiteral("sp_") + QLatin1String(m.name));
    const QString pdf = homeFile(QStringLiteral("report.pdf"));
    // Fatal, as there would be no file for pdfText() to read.
    ASSERT_TRUE(w->frReport1->exportPdf(pdf));
    const QString text = pdfText(pdf);
    // The list of months prints the queried year's title.
    const QString title = w->DBChart1 ? w->YearlyReportTitle : QString::fromUtf8(expectedOf(m).caption);
    for (const QString& want : {QStringLiteral("华北贸易公司"), QStringLiteral("管理员"), title})
        EXPECT_TRUE(text.contains(want)) << want.toStdString() << " in " << text.toStdString();
    // The performance reports print whom the delivery is credited to; the others its product,
    // customer or month.
    const QStringList rows = analysis::isPerformance(QLatin1String(m.name))
                                 ? QStringList{QStringLiteral("张三"), QStringLiteral("销售部")}
                                 : QStringList{QStringLiteral("P1"), QStringLiteral("W1"), QStringLiteral("12月")};
    // One hit is enough, because a report by product need not print the customer, nor one by
    // customer the product.
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&text](const QString& r) { return text.contains(r); }))
        << text.toStdString();
}

// The member's name becomes the end of the test's name, so a single member can be picked with a
// filter. GoogleTest wants these names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Members, Family,
                         ::testing::ValuesIn(analysis::members().begin(), analysis::members().end()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
