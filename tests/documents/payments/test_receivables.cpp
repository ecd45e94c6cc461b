/*
 * Runs one set of tests against four windows that show documents with their total, settled and
 * open amounts: two lists that look at the payment term and two analyses that look at the document
 * date. SetUp stores eight documents, several of them an edge case such as an empty settled
 * amount, an absent term or an empty voided flag. A test sets boxes in the query dialog, runs the
 * query and compares the document numbers that appear. Expectations are mostly written once for
 * the eight documents and narrowed by within() to those the default range of the member under test
 * takes, so a change to the data in SetUp also has to be carried into defaults().
 */
#include "frames/query_dialog.h"
#include "frames/report_query.h"
#include "frames/report_window.h"
#include "frames/rights.h"
#include "platform/report/report.h"
#include "shell/sp_main.h"
#include "support/report_fixture.h"
#include "support/told.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// The receivables and payables lists and the collection and payment analyses.
struct Member {
    // The file names of the layout and the print layout are derived from this, as "ysklb" from
    // Tsp_ysklb_frm.
    const char* report;
    const char* dialog;
    // Decides more than the source of the rows: with sp_xschb the window has five more columns,
    // zrxm to bmmc, and amount columns 80 wide instead of 70.
    const char* table;
    const char* partner; // "客户"
    const char* goods;   // "出货"
    const char* money;   // "收"
    // The title of the ckmc column, the label of its box and the start of the message about a
    // malformed warehouse list.
    const char* warehouse;
    const char* rights; // "07a3f": the four codes are it with 1z … 4z
    const char* menu;   // the main window's handler
    // True puts the default range on the document date and sorts by partner and number. False puts
    // it on the term, sorts by the term within a partner and requires that a term exists.
    bool analysis;
};

// Has to share the namespace of Member for googletest to find it; failures then name the report
// instead of dumping the struct's bytes.
void PrintTo(const Member& m, std::ostream* os) { *os << m.report; }

// Filled by position. A list and an analysis stand on the same table, so the differences between
// them come from the flag and not from the data.
const Member kMembers[] = {
    {"Tsp_ysklb_frm", "Tsp_ysklbfind_frm", "sp_xschb", "客户", "出货", "收", "出库仓库", "07a3f", "N706Click",
     false},
    {"Tsp_yfklb_frm", "Tsp_yfklbfind_frm", "sp_cgzhb", "供应商", "进货", "付", "入库仓库", "07a4f", "N707Click",
     false},
    {"Tsp_chskfxb_frm", "Tsp_chskfxbfind_frm", "sp_xschb", "客户", "出货", "收", "出库仓库", "07a9f", "N712Click",
     true},
    {"Tsp_jhfkfxb_frm", "Tsp_jhfkfxbfind_frm", "sp_cgzhb", "供应商", "进货", "付", "入库仓库", "07b1f",
     "N713Click", true},
};

// Needed wherever a literal holds Chinese text; the plain ASCII names go through fromLatin1.
QString u(const char* text) { return QString::fromUtf8(text); }

// Documents of this month (by date and by term) unless told otherwise:
//   D1 W1 warehouse A, 100 settled 100, approved, partner number KH-1
//   D2 W2 warehouse B, 100 settled 30, settled monthly (月结)
//   D3 W1 warehouse '' (empty name), 0 settled 0, approved
//   D4 W1 warehouse A, 50 settled 0, no term
//   D5 W1 warehouse A, 20, voided flag empty
//   D6 W1 warehouse A, 20, voided (and approved)
//   D7 W2 warehouse B, 40, settled amount empty
//   D8 W3 warehouse A, 10 settled 0, dated and due last month
// W1 is named O'Neil商行, the others 华通 and 华南.
class OpenAmounts : public ReportWindowTest<Member> {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        const QDate f = firstOfMonth();
        // A default-constructed QVariant is bound as NULL. That is a different case from 0 or an
        // empty string, and the queries treat it differently.
        const QVariant none;
        // The members that some document leaves empty are QVariant, so they can hold either a
        // value or NULL.
        struct Doc {
            const char *djbh, *wldwbh, *ckmc;
            QVariant ze, yje;
            const char* sfsh;
            QVariant sfzf;
            QDate kdrq;
            QVariant fkqx;
        };
        // Two documents separate the members: D4 has no term, so only the analyses take it by
        // default, and D8 lies a month back on both dates, so none does. D5 and D6 stay out
        // because of their voided flag.
        const Doc docs[] = {
            {"D1", "W1", "A", 100.0, 100.0, "Y", u("N"), f.addDays(1), f.addDays(5)},
            {"D2", "W2", "B", 100.0, 30.0, "N", u("N"), f, f.addDays(10)},
            {"D3", "W1", "", 0.0, 0.0, "Y", u("N"), f.addDays(2), f.addDays(3)},
            {"D4", "W1", "A", 50.0, 0.0, "N", u("N"), f.addDays(2), none},
            {"D5", "W1", "A", 20.0, 0.0, "N", none, f.addDays(2), f.addDays(4)},
            {"D6", "W1", "A", 20.0, 0.0, "Y", u("Y"), f.addDays(2), f.addDays(4)},
            {"D7", "W2", "B", 40.0, none, "N", u("N"), f.addDays(3), f.addDays(6)},
            {"D8", "W3", "A", 10.0, 0.0, "N", u("N"), f.addDays(-3), f.addDays(-1)},
        };
        // Documents are stored at 10:00 and terms at midnight. An absent term is passed on as
        // NULL, because converting it would give an invalid date instead.
        for (const Doc& d : docs)
            doc(d.djbh, d.wldwbh, d.ckmc, d.ze, d.yje, d.sfsh, d.sfzf, QDateTime(d.kdrq, QTime(10, 0)),
                d.fkqx.isNull() ? QVariant() : QVariant(QDateTime(d.fkqx.toDate(), QTime(0, 0))));
        // doc() has no parameters for these columns, so they are set afterwards. Each value
        // belongs to one document only, which makes D1 or D2 the single hit of the matching
        // condition.
        run(QStringLiteral("update %1 set wldwdh='KH-1' where djbh='D1'").arg(table()), {});
        run(QStringLiteral("update %1 set jzfs='月结', jbrbh='R2', jbrxm='李四' where djbh='D2'").arg(table()),
            {});
    }

    // Goes into statements as text, since a table name cannot be bound as a parameter.
    static QString table() { return QString::fromLatin1(GetParam().table); }
    static bool analysis() { return GetParam().analysis; }

    // The partner's name follows from the number: W1 and W2 have their own, any other number, such
    // as W3 or W9, gets 华南. Handler number and name are fixed here; only D2 is changed later in
    // SetUp.
    void doc(const char* djbh, const char* wldwbh, const char* ckmc, const QVariant& ze, const QVariant& yje,
             const char* sfsh, const QVariant& sfzf, const QDateTime& kdrq, const QVariant& fkqx) {
        const QString w = QString::fromLatin1(wldwbh);
        const QString name = w == QLatin1String("W1")   ? u("O'Neil商行")
                             : w == QLatin1String("W2") ? u("华通")
                                                        : u("华南");
        run(QStringLiteral("insert into %1 (djbh,wldwbh,wldwmc,ckmc,ze,yje,sfsh,sfzf,kdrq,fkqx,jbrbh,jbrxm) "
                           "values (:a,:b,:c,:d,:e,:f,:g,:h,:i,:j,'R1','张三')")
                .arg(table()),
            {QString::fromLatin1(djbh), w, name, u(ckmc), ze, yje, QString::fromLatin1(sfsh), sfzf, kdrq, fkqx});
    }

    // What the defaults list: this month's terms, or this month's documents.
    static QStringList defaults() {
        // D4 is the difference: it is dated this month but has no term, so a range on the term
        // cannot take it.
        return analysis() ? QStringList{"D1", "D2", "D3", "D4", "D7"} : QStringList{"D1", "D2", "D3", "D7"};
    }
    // Of the documents named, those the defaults take, sorted.
    static QStringList within(const char* docs) {
        // For "D2,D4" this gives D2 and D4 in an analysis, but D2 alone in a list. The result is
        // sorted, so it has to be compared with sorted() output and says nothing about row order.
        QStringList out;
        for (const QString& d : QString::fromLatin1(docs).split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (defaults().contains(d)) out << d;
        out.sort();
        return out;
    }
    // Takes the list by value, so the caller's list keeps the order of the window.
    static QStringList sorted(QStringList l) {
        l.sort();
        return l;
    }
    // Reads footer row 1, the figures. Under wldwbh that is the number of records, under the
    // amount columns a sum.
    static QString footer(frames::ReportWindowFrame* w, const char* field) {
        return w->DBGridEh1->footerValue(w->DBGridEh1->columnIndex(QString::fromLatin1(field)), 1);
    }
    // Looks the row up by document number, so a check does not depend on the sort order. A
    // document that is not listed gives "(none)", which fails the comparison legibly instead of
    // asking the grid for row -1.
    static QString shown(frames::ReportWindowFrame* w, const char* djbh, const char* field) {
        const int r = column(w, "djbh").indexOf(QString::fromLatin1(djbh));
        return r < 0 ? QStringLiteral("(none)")
                     : w->DBGridEh1->displayText(r, w->DBGridEh1->columnIndex(QString::fromLatin1(field)));
    }
    static frames::DateTimePicker* picker(QWidget* d, const char* name) {
        return d->findChild<frames::DateTimePicker*>(QString::fromLatin1(name));
    }
    // Checking one radio button unchecks the others of its group, so no reset is needed between
    // two states.
    static void choose(QWidget* d, const char* radio) {
        d->findChild<QRadioButton*>(QString::fromLatin1(radio))->setChecked(true);
    }
    // The boxes of the range that is ticked by default, and of the other one.
    static const char* const* tickedRange() {
        // Index 0 is the "from" picker and index 1 the "to" picker. The arrays are static, so the
        // returned pointer stays valid after the call.
        static const char* const dates[] = {"DateTimePicker1", "DateTimePicker2"};
        static const char* const terms[] = {"DateTimePicker5", "DateTimePicker6"};
        return analysis() ? dates : terms;
    }
};

TEST_P(OpenAmounts, OpensEmptyWithItsColumnsTitlesAndFiles) {
    const Member& m = GetParam();
    frames::ReportWindowFrame* w = open();
    ASSERT_NE(w, nullptr);
    const frames::ReportSpec& s = w->descriptor();
    const QString base = QString::fromLatin1(m.report).mid(4).chopped(4); // "ysklb"
    // For the sales side this gives 出货收款分析表 or 应收款列表, for the purchase side 进货付款分析表 or 应付款列表.
    const QString title = analysis() ? u(m.goods) + u(m.money) + u("款分析表")
                                     : u("应") + u(m.money) + u("款列表");
    EXPECT_EQ(w->windowTitle(), title);
    EXPECT_EQ(s.exportTitle, title);
    EXPECT_EQ(w->N1->text(), title + u("打印"));
    EXPECT_EQ(w->N3->text(), title + u("设计"));
    EXPECT_EQ(s.layoutFile, QStringLiteral("table/") + base);
    EXPECT_EQ(s.printLayout, QStringLiteral("report/sp_%1.frf").arg(base));
    EXPECT_EQ(s.chooserWidth, 180);
    EXPECT_EQ(w->DBGridEh1->frozenCols(), 2);
    EXPECT_TRUE(w->ADOQuery1->active());
    EXPECT_EQ(w->ADOQuery1->recordCount(), 0);
    EXPECT_EQ(footer(w, "wldwbh"), QStringLiteral("0"));
    // The condition 1=2 is never true, so the window opens with the table's columns and no
    // records. The text is compared to the character, double spaces included. Only the lists have
    // fkqx between partner and number in the order.
    EXPECT_EQ(w->ADOQuery1->sql().text().trimmed().toStdString(),
              QStringLiteral("select *,  (ze-yje)as wje  from  %1  where 1=2 order by wldwbh,%2djbh")
                  .arg(table(), analysis() ? QString() : QStringLiteral("fkqx,"))
                  .toStdString());

    QStringList fields, titles;
    for (const frames::ReportColumn& c : s.columns) {
        fields << c.field;
        titles << c.title;
    }
    // The comparison needs QByteArray, because two const char pointers would be compared by
    // address.
    const bool customer = QByteArray(m.table) == "sp_xschb";
    // A list shows the term as its third column, an analysis shows it after the document date.
    // From ze onwards both have the same columns.
    QString expected = analysis() ? QStringLiteral("wldwbh,wldwmc,djbh,ckmc,kdrq,fkqx,")
                                  : QStringLiteral("wldwbh,wldwmc,fkqx,djbh,ckmc,kdrq,");
    expected += QStringLiteral("ze,yje,wje,hsl,jzfs,wldwdh,dz,dh,cz,");
    if (customer) expected += QStringLiteral("zrxm,kfyxm,gdyxm,ywyxm,bmmc,");
    expected += QStringLiteral("lxr_xm,lxr_bm,lxr_lxdh,sfsh,shrxm,sfzf,zfrxm,jbrxm,czyxm,shrq,zfrq,czrq,bz");
    EXPECT_EQ(fields.join(QLatin1Char(',')), expected);
    // An unknown field gives index -1, for which value() returns an empty string, so the title
    // check fails without reading outside the list.
    const auto titleOf = [&](const char* f) { return titles.value(fields.indexOf(QString::fromLatin1(f))); };
    const QString p = u(m.partner), money = u(m.money);
    const std::pair<const char*, QString> words[] = {
        {"wldwbh", p + u("编号")},
        {"wldwmc", p + u("名称")},
        {"wldwdh", p + u("单号")},
        {"kdrq", u(m.goods) + u("日期")},
        {"ze", u(m.goods) + u("总额")},
        {"fkqx", money + u("款期限")},
        {"yje", u("已") + money + u("金额")},
        {"wje", u("未") + money + u("金额")},
        {"ckmc", u(m.warehouse)},
    };
    for (const auto& [f, t] : words)
        EXPECT_EQ(titleOf(f), t) << f;
    const int width = customer ? 80 : 70;
    for (const char* f : {"ze", "yje", "wje"}) {
        const frames::ReportColumn& c = s.columns[fields.indexOf(QString::fromLatin1(f))];
        EXPECT_EQ(c.width, width) << f;
        EXPECT_EQ(c.footerLabel, u("总额")) << f;
    }
    EXPECT_EQ(s.columns[0].footerLabel, u("记录数"));
}

TEST_P(OpenAmounts, DialogStartsOnItsRangeWithTheStateGroup) {
    const Member& m = GetParam();
    open();
    auto d = dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), u("查询"));
    // Both pairs of pickers are preset to the current month although only one pair is ticked, so
    // ticking the other starts from a sensible range.
    for (const char* box : {"DateTimePicker1", "DateTimePicker5"})
        EXPECT_EQ(picker(d.get(), box)->date(), firstOfMonth()) << box;
    for (const char* box : {"DateTimePicker2", "DateTimePicker6"})
        EXPECT_EQ(picker(d.get(), box)->date(), lastOfMonth()) << box;
    // The lists look at the terms, the analyses at the document dates.
    for (const char* box : {"DateTimePicker1", "DateTimePicker2"})
        EXPECT_EQ(picker(d.get(), box)->checked(), analysis()) << box;
    for (const char* box : {"DateTimePicker5", "DateTimePicker6"})
        EXPECT_EQ(picker(d.get(), box)->checked(), !analysis()) << box;
    auto* group = d->findChild<QGroupBox*>(QStringLiteral("GroupBox1"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), u(m.money) + u("款状态"));
    QStringList radios;
    for (const QRadioButton* r : group->findChildren<QRadioButton*>())
        radios << r->text();
    // The order matters as well: RadioButton1 to RadioButton3 stand for no condition, settled and
    // open, as the state test uses them.
    EXPECT_EQ(radios, (QStringList{u("所有"), u("已") + u(m.money) + u("款"), u("未") + u(m.money) + u("款")}));
    EXPECT_TRUE(d->findChild<QRadioButton*>(QStringLiteral("RadioButton1"))->isChecked());

    QStringList labels;
    for (const QLabel* l : d->findChildren<QLabel*>())
        labels << l->text();
    const QString p = u(m.partner);
    // As in the conditions test, a % at the end of a label marks a box that finds part of the
    // text: H- finds KH-1, while the handler's name has to be complete.
    for (const QString& l :
         {u("单据编号"), u("审核"), p + u("编号"), p + u("名称%"), u("经办人编号"), u("经办人姓名"),
          u(m.warehouse), u("结帐方式"), p + u("单号%"), u(m.goods) + u("日期"), u(m.money) + u("款期限")})
        EXPECT_TRUE(labels.contains(l)) << l.toStdString();
    // No remark and no voided box: voided documents are never listed.
    EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("Edit2")), nullptr);
    EXPECT_EQ(d->findChild<QComboBox*>(QStringLiteral("ComboBox2")), nullptr);
    EXPECT_NE(button(d.get(), "SpeedButton81"), nullptr);
    // Tab order as the dialog lays its boxes out.
    QStringList order;
    // Walks the focus ring from Edit1 and keeps only named line edits and combo boxes that take
    // the tab key. The line edit inside an editable combo box is left out by the test of its
    // parent. Since the ring leads back to Edit1, the loop still ends with fewer than nine boxes;
    // a name then appears twice and the comparison fails.
    for (QWidget* at = d->findChild<QLineEdit*>(QStringLiteral("Edit1")); at && order.size() < 9;
         at = at->nextInFocusChain())
        if (!at->objectName().isEmpty() && at->focusPolicy() & Qt::TabFocus &&
            (qobject_cast<QLineEdit*>(at) || qobject_cast<QComboBox*>(at)) && at->parentWidget() &&
            !qobject_cast<QComboBox*>(at->parentWidget()))
            order << at->objectName();
    EXPECT_EQ(order.join(QLatin1Char(',')), QStringLiteral("Edit1,ComboBox1,Edit3,Edit4,Edit5,Edit6,ComboBox120,"
                                                           "ComboBox92,Edit77"));
}

TEST_P(OpenAmounts, DefaultsListWhatIsDueOrDatedThisMonthWithFooters) {
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    runQuery(d.get());
    // In a list W1 has D3 due on the fourth before D1 on the sixth, and W2 has D7 due on the
    // seventh before D2 on the eleventh. In an analysis the numbers alone decide within a partner.
    EXPECT_TRUE(rec->messages().isEmpty()) << rec->texts().join(QLatin1Char('|')).toStdString();
    // Ordered by partner, then (lists) term or (analyses) number.
    EXPECT_EQ(column(w, "djbh").join(QLatin1Char(',')),
              analysis() ? QStringLiteral("D1,D3,D4,D2,D7") : QStringLiteral("D3,D1,D7,D2"));
    EXPECT_EQ(footer(w, "wldwbh"), QString::number(defaults().size()));
    // D1, D2, D3 and D7 give 100 + 100 + 0 + 40 = 240; D4 adds 50 in an analysis.
    EXPECT_EQ(footer(w, "ze"), analysis() ? QStringLiteral("290") : QStringLiteral("240"));
    // 100 + 30. The empty amount of D7 adds nothing, and D4 has 0 settled, so the figure is the
    // same for both kinds.
    EXPECT_EQ(footer(w, "yje"), QStringLiteral("130"));
    // The open amounts are added row by row: 70 of D2, plus 50 of D4 in an analysis. D7 has 40
    // minus an empty amount, which is empty again, so this footer is 40 less than the difference
    // of the two before it.
    EXPECT_EQ(footer(w, "wje"), analysis() ? QStringLiteral("120") : QStringLiteral("70"));
    EXPECT_EQ(shown(w, "D2", "wje"), QStringLiteral("70"));
    // Approved rows blue, others plain.
    db::Query* q = w->ADOQuery1;
    // The rows to check are looked up by number, as D2 stands in a different place in a list and
    // in an analysis.
    const QStringList docs = column(w, "djbh");
    EXPECT_EQ(w->DBGridEh1DrawColumnCell(*q, docs.indexOf(QStringLiteral("D1"))), QColor(Qt::blue));
    EXPECT_EQ(w->DBGridEh1DrawColumnCell(*q, docs.indexOf(QStringLiteral("D2"))), QColor());
    // An empty result counts 0.
    runQuery(d.get(), {{"Edit1", QStringLiteral("D9")}});
    EXPECT_EQ(w->ADOQuery1->recordCount(), 0);
    EXPECT_EQ(footer(w, "wldwbh"), QStringLiteral("0"));
}

TEST_P(OpenAmounts, SettledAndOpenStates) {
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    // The documents are named for the analyses, the wider default; within() takes D4 out for the
    // lists.
    struct Case {
        const char* radio;
        const char* docs;
    };
    // A total of 0 counts as settled; an empty settled amount is in neither state.
    const Case cases[] = {
        {"RadioButton2", "D1,D3"}, {"RadioButton3", "D2,D4"}, {"RadioButton1", "D1,D2,D3,D4,D7"}};
    // Only the radio button changes from case to case, the other boxes keep their defaults. The
    // case without a state condition comes last on purpose of the checks after the loop, which
    // need D7 to be listed.
    for (const Case& c : cases) {
        choose(d.get(), c.radio);
        runQuery(d.get());
        EXPECT_EQ(sorted(column(w, "djbh")), within(c.docs)) << c.radio;
        EXPECT_EQ(footer(w, "wldwbh"), QString::number(within(c.docs).size())) << c.radio;
    }
    // Under 所有 the empty settled amount and its open amount read 0.
    EXPECT_EQ(shown(w, "D7", "yje"), QStringLiteral("0"));
    // 40 minus an empty amount has no value in the query; it is the grid that shows 0 for it, not
    // the 40 that is still open.
    EXPECT_EQ(shown(w, "D7", "wje"), QStringLiteral("0"));
}

TEST_P(OpenAmounts, DocumentsWithoutTermOrWithAnEmptyVoidedFlag) {
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    // Every range unticked: the lists still want a term; nobody lists an empty or voided flag.
    for (const char* box : {"DateTimePicker1", "DateTimePicker2", "DateTimePicker5", "DateTimePicker6"})
        picker(d.get(), box)->setChecked(false);
    runQuery(d.get());
    // D8 appears now that no date limits the query. D4 without a term appears in the analyses
    // only. D5 stays out even here, because comparing an empty flag with 'Y' gives neither true
    // nor false.
    EXPECT_EQ(sorted(column(w, "djbh")), analysis() ? (QStringList{"D1", "D2", "D3", "D4", "D7", "D8"})
                                                    : (QStringList{"D1", "D2", "D3", "D7", "D8"}));
    // Only the "to" box of the term: everything due up to that day, never the document without term.
    picker(d.get(), "DateTimePicker6")->setChecked(true);
    // The limit is the fifth, counted to the end of that day. D3 is due on the fourth and D8 last
    // month; D1, due at midnight of the sixth, is the first one outside. In the analyses D4 drops
    // out too, as an empty term satisfies no comparison.
    picker(d.get(), "DateTimePicker6")->setDate(firstOfMonth().addDays(4));
    runQuery(d.get());
    EXPECT_EQ(sorted(column(w, "djbh")), (QStringList{"D3", "D8"}));
}

TEST_P(OpenAmounts, TheEndDayCountsWholeAndTheNextDayNot) {
    frames::ReportWindowFrame* w = open();
    // One pair of times serves both kinds: half a minute before the month ends, and the first
    // moment of the next month.
    const QDateTime late(lastOfMonth(), QTime(23, 59, 30)), next(lastOfMonth().addDays(1), QTime(0, 0));
    // The range the dialog ticks: the term for the lists, the document date for the analyses.
    doc("E1", "W9", "A", 1.0, 0.0, "N", u("N"), analysis() ? late : QDateTime(firstOfMonth(), QTime(0, 0)),
        analysis() ? QVariant(QDateTime(firstOfMonth(), QTime(0, 0))) : QVariant(late));
    // The column that is not under test gets the first of the month, so only the other one can
    // decide whether the document is listed.
    doc("E2", "W9", "A", 1.0, 0.0, "N", u("N"), analysis() ? next : QDateTime(firstOfMonth(), QTime(0, 0)),
        analysis() ? QVariant(QDateTime(firstOfMonth(), QTime(0, 0))) : QVariant(next));
    auto d = dialog();
    // No other document belongs to W9, so the result holds at most E1 and E2.
    runQuery(d.get(), {{"Edit3", QStringLiteral("W9")}});
    EXPECT_EQ(column(w, "djbh"), QStringList{"E1"});
    // A "to" day equal to the "from" day lists exactly that day.
    picker(d.get(), tickedRange()[0])->setDate(lastOfMonth().addDays(1));
    // The day is now the first of the next month: E2 at its first moment is in and E1, thirty
    // seconds before it, is out. This fails if the end is compared with midnight of the chosen day
    // itself. The partner typed before is still in its box.
    picker(d.get(), tickedRange()[1])->setDate(lastOfMonth().addDays(1));
    runQuery(d.get());
    EXPECT_EQ(column(w, "djbh"), QStringList{"E2"});
}

TEST_P(OpenAmounts, ConditionsOfTheBoxes) {
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    struct Case {
        const char* box;
        const char* text;
        const char* docs; // of all documents; the defaults narrow them
    };
    const Case cases[] = {
        {"Edit1", "d1", "D1"},             // the number is typed in capitals
        {"Edit3", "W2", "D2,D7"},          // partner number
        {"Edit4", "O'N", "D1,D3,D4"},      // a quote is matched as typed
        {"Edit4", "华%", "D2,D7,D8"},      // a typed % is a wildcard
        {"Edit5", "R2", "D2"},             // handler number
        {"Edit6", "李四", "D2"},           // handler name
        {"Edit6", "李", ""},               // the handler's name is exact
        {"ComboBox1", "Y", "D1,D3"},       // approved
        {"ComboBox1", "n", "D2,D4,D7,D8"}, // not approved, typed in capitals
        {"ComboBox92", "月结", "D2"},      // settlement method
        {"Edit77", "H-", "D1"},            // the partner's own number
        {"ComboBox120", "/A//B/", "D1,D2,D4,D7,D8"},
        {"ComboBox120", "\\A\\", "D2,D3,D7"},
        {"ComboBox120", "//", "D3"}, // separators alone: the warehouse without a name
        {"ComboBox120", "B", "D2,D7"},
    };
    for (const Case& c : cases) {
        // Restores the defaults, so that one case does not inherit the box filled by the case
        // before it.
        d->FormShow();
        rec->clear();
        runQuery(d.get(), {{c.box, u(c.text)}});
        EXPECT_TRUE(rec->messages().isEmpty()) << c.box << " " << c.text;
        // For "/A//B/" five documents are named. D8 is outside the default range of both kinds and
        // D4 outside that of the lists, which leaves D1, D2 and D7 there.
        EXPECT_EQ(sorted(column(w, "djbh")), within(c.docs)) << c.box << " " << c.text;
    }
}

TEST_P(OpenAmounts, TheConditionsReadInTheOrderOfTheDialog) {
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    // The pieces of the statement, each after the one before it.
    const auto inOrder = [w](const QStringList& pieces) {
        // Read at each call, so the same lambda serves the second query further down. It returns
        // an empty string on success and otherwise names the first piece that is not found after
        // its predecessor, together with the whole statement.
        const QString sql = w->ADOQuery1->sql().text();
        qsizetype from = 0;
        for (const QString& p : pieces) {
            const qsizetype at = sql.indexOf(p, from);
            if (at < 0) return p.toStdString() + " missing or early in " + sql.toStdString();
            // The search goes on behind the piece just found. That is why "ckmc=" listed twice
            // demands two separate conditions, one for each warehouse.
            from = at + p.size();
        }
        return std::string();
    };
    choose(d.get(), "RadioButton3");
    for (const char* box : {"DateTimePicker1", "DateTimePicker2", "DateTimePicker5", "DateTimePicker6"})
        picker(d.get(), box)->setChecked(true);
    // Only the text of the statement matters here. The values need not find a document; each box
    // is filled so that its condition is written.
    runQuery(d.get(), {{"Edit1", u("D")},
                       {"Edit3", u("W")},
                       {"Edit4", u("O")},
                       {"Edit5", u("R")},
                       {"Edit6", u("张")},
                       {"ComboBox1", u("N")},
                       {"ComboBox92", u("月")},
                       {"Edit77", u("K")},
                       {"ComboBox120", u("/A/B/")}});
    // The voided flag comes first although no box belongs to it, and the state comes after both
    // date ranges, directly in front of the order.
    EXPECT_EQ(inOrder({"sfzf<>'Y'", "djbh=", "wldwbh=", "wldwmc like",
                       "jbrbh=", "jbrxm=", "sfsh=", "jzfs=", "wldwdh like", "ckmc=", "ckmc=", "kdrq>=", "kdrq<",
                       "fkqx>=", "fkqx<", "(ze>yje)", "order by"}),
              "");
    // With no range ticked a list's term condition follows the state.
    for (const char* box : {"DateTimePicker1", "DateTimePicker2", "DateTimePicker5", "DateTimePicker6"})
        picker(d.get(), box)->setChecked(false);
    choose(d.get(), "RadioButton2");
    runQuery(d.get());
    // One unbroken piece, so nothing may stand between state, term condition and order. The texts
    // typed before are still in the boxes, but their conditions come earlier in the statement.
    EXPECT_EQ(inOrder(analysis() ? QStringList{"(ze<=yje) order by"}
                                 : QStringList{"(ze<=yje) and (fkqx is not null) order by"}),
              "");
    if (analysis()) {
        // Makes sure the term condition does not turn up anywhere else in an analysis either;
        // there D4 has to stay visible.
        EXPECT_FALSE(w->ADOQuery1->sql().text().contains(u("fkqx is not null")));
    }
}

TEST_P(OpenAmounts, ABadWarehouseListRunsNothing) {
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    // Gives the window rows to keep. Warehouse B holds D2 and D7, both inside the default range of
    // either kind, so the list is not empty.
    runQuery(d.get(), {{"ComboBox120", QStringLiteral("B")}});
    const QStringList before = column(w, "djbh");
    ASSERT_FALSE(before.isEmpty());
    // Each text has a separator on one side only: a name opened but not closed, or closed but not
    // opened. A name without separators is valid, as is a list with them at both ends.
    for (const char* text : {"A/", "/A", "\\A", "A\\B\\"}) {
        rec->clear();
        runQuery(d.get(), {{"ComboBox120", u(text)}});
        EXPECT_EQ(rec->texts(), QStringList{u(GetParam().warehouse) + u("不规范!")}) << text;
        // The old rows are still shown, so the list is checked before a new statement reaches the
        // query. A failing statement would have closed it, as the next test shows.
        EXPECT_EQ(column(w, "djbh"), before) << text;
    }
    EXPECT_TRUE(d->isVisible());
}

TEST_P(OpenAmounts, AFailingStatementSaysSo) {
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    // Dropped after the window has opened, since opening it already reads this table.
    run(QStringLiteral("drop table %1").arg(table()), {});
    rec->clear();
    runQuery(d.get());
    EXPECT_EQ(rec->texts(), QStringList{u("查询过程中出现错误!")});
    // The rows of the earlier query are gone in this case, but the dialog stays open for another
    // try.
    EXPECT_FALSE(w->ADOQuery1->active());
    EXPECT_TRUE(d->isVisible());
}

TEST_P(OpenAmounts, RightsOfItsFourCommands) {
    // The four codes are the base followed by 1z to 4z; for 07a3f the login text starts with
    // "07a3f1z_2/".
    const QString base = QString::fromLatin1(GetParam().rights);
    // Export refused, the other three granted.
    login(QStringLiteral("00001"), u("王五"),
          base + QStringLiteral("1z_2/") + base + QStringLiteral("2z_3/") + base + QStringLiteral("3z_2/") + base +
              QStringLiteral("4z_1/"));
    frames::ReportWindowFrame* w = open();
    EXPECT_TRUE(w->SpeedButton1->isEnabled() && w->N1->isEnabled() && w->N3->isEnabled());
    EXPECT_FALSE(w->SpeedButton3->isEnabled());
    // These three buttons do not depend on the four rights: they stay enabled while export is
    // refused.
    EXPECT_TRUE(w->SpeedButton2->isEnabled() && w->SpeedButton4->isEnabled() && w->SpeedButton5->isEnabled());
    rec->clear();
    // Calling the handler directly gets past the disabled button and shows that the command checks
    // the right itself.
    w->SpeedButton3Click();
    EXPECT_EQ(rec->texts(), QStringList{told::kNoRight});
    // The first window goes before the second login, so the one examined next was opened under the
    // new rights.
    delete w;
    // The code belongs to none of the four bases here, so it must not open any of the four
    // commands.
    login(QStringLiteral("00001"), u("王五"), QStringLiteral("07a2f2k1z_2/"));
    w = open();
    EXPECT_FALSE(w->SpeedButton1->isEnabled() || w->N1->isEnabled() || w->N3->isEnabled() ||
                 w->SpeedButton3->isEnabled());
}

TEST_P(OpenAmounts, TheMainWindowsHandlerOpensItAndItPrints) {
    auto main = std::make_unique<Tsp_main_frm>();
    main->show();
    auto* w = openFromMenu(*main);
    ASSERT_NE(w, nullptr);
    rec->clear();
    // After the clear above, the single modal dialog counted is the one this click opened.
    w->SpeedButton1Click();
    EXPECT_EQ(rec->modalCount(), 1);
    auto d = dialog();
    runQuery(d.get());
    // Messages recorded from here on come from printing alone.
    rec->clear();
    w->N1Click();
    EXPECT_TRUE(rec->messages().isEmpty()) << rec->texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(w->frReport1->layout().name, QFileInfo(w->printLayoutPath()).completeBaseName());
    ASSERT_NE(w->frReport1->findObject(QStringLiteral("Memo100")), nullptr);
    ASSERT_NE(w->frReport1->findObject(QStringLiteral("Memo18")), nullptr);
    // Shows that the print is filled with the name of the operator logged in and not left with the
    // layout's own text. Of Memo100 only the presence is checked.
    EXPECT_EQ(w->frReport1->findObject(QStringLiteral("Memo18"))->memoText(), u("管理员"));
    saveShots(w, d.get(), QSize(1280, 420));
    // The dialog goes before the main window is closed and the windows are expected to be freed.
    d.reset();
    closeMainAndExpectFreed(main);
}

// The class name makes the test name readable and is unique in kMembers, as googletest requires.
INSTANTIATE_TEST_SUITE_P(Members, OpenAmounts, ::testing::ValuesIn(kMembers),
                         [](const ::testing::TestParamInfo<Member>& i) { return std::string(i.param.report); });

} // namespace
