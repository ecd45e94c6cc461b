/*
 * Runs one set of tests against four payment report windows, two detail and two summary, from the
 * opened window through its query dialog down to the database tables. SetUp fills the header and
 * line tables of the member under test; a test then opens the window, sets boxes in the dialog,
 * runs the query and reads the window's query and grid back as short strings. GetParam() supplies
 * the table names, the words and the kind of report, so expectations that differ between detail
 * and summary branch on its summary flag. Dates are counted from the first and last day of the
 * current month, which is also the dialog's default range, so the results do not hang on the day
 * of the run.
 */
#include "frames/query_dialog.h"
#include "frames/report_query.h"
#include "frames/report_window.h"
#include "frames/rights.h"
#include "platform/db/query.h"
#include "platform/office/workbook.h"
#include "platform/report/report.h"
#include "shell/sp_main.h"
#include "shell/sp_public_unit.h"
#include "shell/sp_xslsz.h"
#include "support/report_fixture.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The detail and summary reports of both sides.
struct Member {
    // Other names are cut out of this one: without Tsp_ and _frm it names the layout file and the
    // print layout, and the whole of it becomes the suffix of the test name.
    const char* report;
    const char* dialog;
    // Also decides the wording of the title: sp_skdb expects 收款单, the other table 付款单.
    const char* header;
    const char* lines;
    // Selects the expected columns and row format, and whether frozen columns and a column chooser
    // are expected.
    bool summary;
    const char* settled; // "出货": the documents the lines name
    const char* money;   // "收"
    const char* rights;  // "07a1f2": the four codes are it with k1z … k4z
    const char* menu;    // the main window's handler
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Member. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Member& m, std::ostream* os) { *os << m.report; }

// Rows are filled by position, so a new field needs its value at the same place in each row. The
// detail and the summary report of one side share both tables, which is why one SetUp serves them.
const Member kMembers[] = {
    {"Tsp_skdmx_frm", "Tsp_skdmxfind_frm", "sp_skdb", "sp_skdjlb", false, "出货", "收", "07a1f2", "N701Click"},
    {"Tsp_fkdmx_frm", "Tsp_fkdmxfind_frm", "sp_fkdb", "sp_fkdjlb", false, "进货", "付", "07a2f2", "N704Click"},
    {"Tsp_skdhz_frm", "Tsp_skdhzfind_frm", "sp_skdb", "sp_skdjlb", true, "出货", "收", "07a1f3", "N702Click"},
    {"Tsp_fkdhz_frm", "Tsp_fkdhzfind_frm", "sp_fkdb", "sp_fkdjlb", true, "进货", "付", "07a2f3", "N705Click"},
};

// Literals with Chinese text have to go through here: fromLatin1, used below for plain ASCII
// names, would turn each byte of a UTF-8 character into a character of its own.
QString u(const char* text) { return QString::fromUtf8(text); }

// Payments of this month unless told otherwise:
//   P1 W1 approved, no lines, total 50
//   P2 W2 handled by O'Neil, total 100, three lines X1 10, X2 20 (remarked 行备注), X3 30; the
//      header's remark 头备注 only
//   P3 W1 voided, one line X4 7
//   P4 W1 last month, no lines, total 1000
//   P5 W9 (not in the partner table, saved as 旧名), no lines, total 5
// The partner table has W1 甲公司 and W2 renamed 乙公司新名 (its payments keep 乙公司).
class PaymentReport : public ReportWindowTest<Member> {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        // W9 gets no row and W2 another name than its payments carry. That is how the tests tell a
        // name saved in the payment from one looked up in the partner table.
        run(u("insert into sp_wldwb (wldwbh,wldwmc) values ('W1','甲公司'),('W2','乙公司新名')"), {});
        // The second day of the month at 10:00 lies inside the default range in any month, clear
        // of both of its ends.
        const QDateTime day(firstOfMonth().addDays(1), QTime(10, 0));
        header("P1", "W1", "甲公司", 50, day, "Y");
        header("P2", "W2", "乙公司", 100, day, "N", "N", "O'Neil");
        header("P3", "W1", "甲公司", 7, day, "Y", "Y");
        header("P4", "W1", "甲公司", 1000, QDateTime(firstOfMonth().addDays(-1), QTime(10, 0)));
        header("P5", "W9", "旧名", 5, day);
        // The lines of P2 add up to 10 + 20 + 30 = 60 while its header says 100, so a report that
        // took the header's total for a payment with lines would be noticed.
        line("P2", "X1", 10);
        line("P2", "X2", 20, "行备注");
        line("P2", "X3", 30);
        line("P3", "X4", 7);
    }

    // Method, account, handler number and header remark are the same for each payment, so a
    // condition on one of them hits either the whole default set or nothing. The original number
    // is built from the document number, P5 giving Y-P5, which lets a test search for a part of
    // it.
    void header(const char* djbh, const char* wldwbh, const char* wldwmc, double ze, const QDateTime& kdrq,
                const char* sfsh = "N", const char* sfzf = "N", const char* jbrxm = "李四") {
        // Only the table name is put into the text, because a name cannot be bound as a parameter.
        // The values are bound, so the apostrophe in P2's handler name needs no escaping here.
        run(QStringLiteral("insert into %1 (djbh,kdrq,wldwbh,wldwmc,ze,sfsh,sfzf,jbrbh,jbrxm,zffs,zhmc,ysdh,bz) "
                           "values (:a,:b,:c,:d,:e,:f,:g,'R1',:h,'现金','基本户',:i,'头备注')")
                .arg(QString::fromLatin1(GetParam().header)),
            {u(djbh), kdrq, u(wldwbh), u(wldwmc), ze, u(sfsh), u(sfzf), u(jbrxm), u("Y-") + u(djbh)});
    }
    // Only the amount and the remark vary. ze, yje and wje are 500, 200 and 300 on each line, so
    // the footers of those columns reveal how many lines were joined in.
    void line(const char* djbh, const char* dh, double bckje, const char* bz = "") {
        run(QStringLiteral("insert into %1 (djbh,dh,rq,ze,yje,wje,bckje,hsje,bz) values "
                           "(:a,:b,'2026-02-01 00:00:00',500,200,300,:c,0,:d)")
                .arg(QString::fromLatin1(GetParam().lines)),
            {u(djbh), u(dh), bckje, u(bz)});
    }

    // Detail: "djbh:bckje" per row; summary: "wldwbh|wldwmc:sumwqsje" per partner.
    static std::string rows(frames::ReportWindowFrame* w) {
        // Reads the query and not the grid, so display formats and hidden columns play no part.
        // The rows come in query order, which makes the sort order part of each comparison. A
        // closed query yields the same empty string as one without records; a test that must tell
        // them apart asks active() itself.
        QStringList out;
        db::Query* q = w->ADOQuery1;
        if (!q->active()) return {};
        const bool summary = GetParam().summary;
        for (int r = 0; r < q->recordCount(); ++r) {
            const QString amount = q->value(r, q->fieldIndex(summary ? "sumwqsje" : "bckje")).toString();
            out << (summary ? q->value(r, q->fieldIndex("wldwbh")).toString() + QLatin1Char('|') +
                                  q->value(r, q->fieldIndex("wldwmc")).toString()
                            : q->value(r, q->fieldIndex("djbh")).toString()) +
                       QLatin1Char(':') + amount;
        }
        return out.join(QLatin1Char(',')).toStdString();
    }
    // Skipping empty parts makes "" an empty list. A plain split would give one empty entry, and
    // the expected row count would be 1 instead of 0.
    static QStringList split(const char* list) { return u(list).split(QLatin1Char(','), Qt::SkipEmptyParts); }
    // The footer's figures: the count under the first column and the sum under the amount.
    static QString footers(frames::ReportWindowFrame* w) {
        // Footer row 0 holds the labels and row 1 the figures. For the default query this gives
        // "5/115" in a detail report and "3/115" in a summary.
        const grid::DBGrid* g = w->DBGridEh1;
        const int amount = g->columnIndex(GetParam().summary ? QStringLiteral("sumwqsje")
                                                             : QStringLiteral("bckje"));
        return g->footerValue(0, 1) + QLatin1Char('/') + g->footerValue(amount, 1);
    }
};

TEST_P(PaymentReport, OpensEmptyWithItsColumnsTitlesAndFiles) {
    const Member& m = GetParam();
    frames::ReportWindowFrame* w = open();
    ASSERT_NE(w, nullptr);
    const frames::ReportSpec& s = w->descriptor();
    // mid(4) drops "Tsp_" and chopped(4) drops "_frm".
    const QString base = QString::fromLatin1(m.report).mid(4).chopped(4); // "skdmx"
    // Wrapped in QByteArray to compare the characters; == between two const char pointers would
    // compare addresses.
    const QString title = (QByteArray(m.header) == "sp_skdb" ? u("收款单") : u("付款单")) +
                          (m.summary ? u("汇总表") : u("明细表"));
    EXPECT_EQ(w->windowTitle(), title);
    EXPECT_EQ(s.exportTitle, title);
    EXPECT_EQ(w->N1->text(), title + u("打印"));
    EXPECT_EQ(w->N3->text(), title + u("设计"));
    EXPECT_EQ(s.layoutFile, u("table/") + base);
    EXPECT_EQ(s.printLayout, QStringLiteral("report/sp_%1.frf").arg(base));
    // The query is already open with no records, so the grid has its columns and a zero footer
    // before the first search.
    EXPECT_TRUE(w->ADOQuery1->active());
    EXPECT_EQ(w->ADOQuery1->recordCount(), 0);
    EXPECT_EQ(footers(w), QStringLiteral("0/0"));

    QStringList fields, titles;
    for (const frames::ReportColumn& c : s.columns) {
        fields << c.field;
        titles << c.title;
    }
    const QString settled = u(m.settled), money = u(m.money);
    if (m.summary) {
        EXPECT_EQ(fields.join(QLatin1Char(',')), QStringLiteral("wldwbh,wldwmc,sumwqsje"));
        EXPECT_EQ(titles, (QStringList{u("往来单位编号"), u("往来单位名称"), money + u("款金额")}));
        EXPECT_EQ(w->DBGridEh1->frozenCols(), 0);
        // No column chooser: the exit button keeps its name.
        EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("SpeedButton4")), nullptr);
        EXPECT_EQ(w->SpeedButton5->text(), u("退出&Q"));
        EXPECT_EQ(w->DBGridEh1DrawColumnCell(*w->ADOQuery1, 0), QColor());
        // What follows concerns the detail reports only: the line columns, the two frozen columns
        // and the chooser button.
        return;
    }
    EXPECT_EQ(
        fields.join(QLatin1Char(',')),
        QStringLiteral("wldwbh,wldwmc,djbh,kdrq,djdh,rq,bckje,zffs,zhmc,ysdh,ze,yje,wje,hsje,dz,dh,cz,lxr_xm,"
                       "lxr_bm,lxr_lxdh,jbrxm,sfsh,sfzf,bz"));
    // mid(3, 4) covers kdrq, djdh, rq and bckje, and the mid(10, 4) below covers ze, yje, wje and
    // hsje. A column added in front of them shifts both ranges.
    EXPECT_EQ(titles.mid(3, 4), (QStringList{money + u("款日期"), settled + u("单号"), settled + u("日期"),
                                             u("本次") + money + u("款金额")}));
    EXPECT_EQ(titles.mid(10, 4), (QStringList{settled + u("总额"), u("已") + money + u("金额"),
                                              u("未") + money + u("金额"), u("还剩金额")}));
    for (const char* f : {"bckje", "ze", "yje", "wje", "hsje"})
        EXPECT_EQ(w->DBGridEh1->footerValue(w->DBGridEh1->columnIndex(QString::fromLatin1(f)), 0), u("总额")) << f;
    EXPECT_EQ(w->DBGridEh1->frozenCols(), 2);
    EXPECT_EQ(w->SpeedButton4->text(), u("网格列&T"));
    // The chooser over the report's grid, its check columns 180 apart.
    int width = 0;
    grid::DBGrid* chosen = nullptr;
    // The handler runs while the chooser is open, the moment at which ColumnChooserGrid is read.
    // It answers Rejected, so the chooser is left without accepting anything. If another dialog
    // came up, width would stay 0 and the check below would fail.
    rec->onModal([&](QDialog* dialog) {
        if (auto* c = qobject_cast<Tsp_xslsz_frm*>(dialog)) width = c->ColumnChooserColumnWidth;
        chosen = ColumnChooserGrid;
        return int(QDialog::Rejected);
    });
    w->SpeedButton4->click();
    // The handler holds references to width and chosen, so it is taken out before these locals go
    // out of scope.
    rec->onModal({});
    EXPECT_EQ(width, 180);
    EXPECT_EQ(chosen, w->DBGridEh1);
    EXPECT_EQ(w->SpeedButton5->text(), u("退出&Q"));
}

TEST_P(PaymentReport, ItsLayoutIsKeptWhenItCloses) {
    frames::ReportWindowFrame* w = open();
    const QString path = w->layoutPath();
    EXPECT_EQ(QFileInfo(path).fileName(), QString::fromLatin1(GetParam().report).mid(4).chopped(4));
    // The last column is index 2 in a summary and 23 in a detail report, so the width is checked
    // at the far end of the saved layout and the visibility near its start.
    const int last = w->DBGridEh1->columns().size() - 1;
    w->DBGridEh1->columns()[last].width = 211;
    w->DBGridEh1->columns()[1].visible = false;
    w->DBGridEh1->updateColumns();
    w->close();
    // Deferred deletions normally wait for the event loop, which the test does not run. Sending
    // them here finishes off the closed window before the file is checked and a second window
    // reads it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(QFileInfo::exists(path));
    frames::ReportWindowFrame* again = open();
    EXPECT_EQ(again->DBGridEh1->columns()[last].width, 211);
    EXPECT_FALSE(again->DBGridEh1->columns()[1].visible);
    EXPECT_EQ(again->DBGridEh1->frozenCols(), GetParam().summary ? 0 : 2);
}

TEST_P(PaymentReport, DialogStartsOnThisMonthNotVoidedWithItsBoxes) {
    const Member& m = GetParam();
    open();
    auto d = dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), u("查询"));
    auto* from = d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker1"));
    auto* to = d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker2"));
    ASSERT_TRUE(from && to);
    EXPECT_EQ(from->date(), firstOfMonth());
    EXPECT_EQ(to->date(), lastOfMonth());
    EXPECT_TRUE(from->checked() && to->checked());
    EXPECT_EQ(d->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->currentText(), u("N"));
    EXPECT_EQ(d->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->currentText(), QString());
    QStringList labels;
    for (const QLabel* l : d->findChildren<QLabel*>())
        labels << l->text();
    // A label that ends in % marks a box that matches part of the text, as the conditions test
    // shows: 行备 finds 行备注, while part of a handler's name finds nothing.
    for (const QString& l : {u("单据编号"), u(m.settled) + u("单号"), u("往来单位编号"), u("往来单位名称%"),
                             u("经办人编号"), u("经办人姓名"), u("支付方式"), u("账户名称"), u("原始单号%"),
                             u("备注%"), u("审核"), u("作废"), u(m.money) + u("款日期")})
        EXPECT_TRUE(labels.contains(l)) << l.toStdString();
    for (const char* b : {"SpeedButton3", "SpeedButton4"})
        EXPECT_NE(button(d.get(), b), nullptr) << b;
    // The boxes are tabbed through in the order of the form, the remark after 原始单号%.
    const QStringList boxes{"Edit1",      "Edit70",     "Edit3",  "Edit4", "Edit5",     "Edit6",
                            "ComboBox67", "ComboBox68", "Edit69", "Edit2", "ComboBox1", "ComboBox2"};
    QStringList tabbed;
    QWidget* at = d->findChild<QWidget*>(QStringLiteral("Edit1"));
    // The focus chain is a ring that also passes through other widgets, so names outside the list
    // are skipped and only the first visit of a box counts. The limit of 200 steps ends the walk
    // when a box never turns up; the comparison then shows which one.
    for (int i = 0; at && i < 200 && tabbed.size() < boxes.size(); ++i, at = at->nextInFocusChain())
        if (boxes.contains(at->objectName()) && !tabbed.contains(at->objectName())) tabbed << at->objectName();
    EXPECT_EQ(tabbed, boxes);
    // The payment methods and accounts are offered.
    run(u("insert into sp_zffsb (zffs) values ('支票')"), {});
    run(u("insert into sp_zhxxb (zhmc) values ('工行')"), {});
    // A dialog is fetched anew after the inserts, so that the two new values are in the tables
    // before its lists are looked at.
    auto again = dialog();
    EXPECT_GE(again->findChild<QComboBox*>(QStringLiteral("ComboBox67"))->findText(u("支票")), 0);
    EXPECT_GE(again->findChild<QComboBox*>(QStringLiteral("ComboBox68"))->findText(u("工行")), 0);
}

TEST_P(PaymentReport, DefaultsTakeThisMonthsPaymentsThatAreNotVoided) {
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    // Nothing is typed first, so this is the query a user gets by confirming the dialog as it
    // opens: this month, voided flag N. That leaves out P4 by its date and P3 by its flag.
    runQuery(d.get());
    EXPECT_TRUE(rec->messages().isEmpty()) << rec->texts().join(QLatin1Char('|')).toStdString();
    if (GetParam().summary) {
        // The lines' amounts, not P2's total; the partner's current name, empty when it is gone.
        EXPECT_EQ(rows(w), std::string("W1|甲公司:50,W2|乙公司新名:60,W9|:5"));
        EXPECT_EQ(footers(w), QStringLiteral("3/115"));
        EXPECT_EQ(w->DBGridEh1->footerValue(2, 0), u("总额"));
        return;
    }
    // A payment without lines is one row of its total with empty line columns.
    EXPECT_EQ(rows(w), std::string("P1:50,P2:10,P2:20,P2:30,P5:5"));
    // 50 + 10 + 20 + 30 + 5 = 115: P1 and P5 count with their totals, P2 with its three lines.
    EXPECT_EQ(footers(w), QStringLiteral("5/115"));
    const grid::DBGrid* g = w->DBGridEh1;
    EXPECT_EQ(g->displayText(0, g->columnIndex(QStringLiteral("djdh"))), QString());
    EXPECT_EQ(g->displayText(0, g->columnIndex(QStringLiteral("ze"))), QString());
    EXPECT_EQ(g->displayText(1, g->columnIndex(QStringLiteral("djdh"))), u("X1"));
    // Three lines of 500 give 1500. P1 and P5 add nothing, since their line columns are empty.
    EXPECT_EQ(g->footerValue(g->columnIndex(QStringLiteral("ze")), 1), QStringLiteral("1500"));
    EXPECT_EQ(g->footerValue(g->columnIndex(QStringLiteral("wje")), 1), QStringLiteral("900"));
    // Approved blue, entered plain.
    EXPECT_EQ(w->DBGridEh1DrawColumnCell(*w->ADOQuery1, 0), QColor(Qt::blue));
    EXPECT_EQ(w->DBGridEh1DrawColumnCell(*w->ADOQuery1, 1), QColor());
    // Voided payments are red even when approved; without flags and dates everything shows.
    d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker1"))->setChecked(false);
    d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker2"))->setChecked(false);
    // An empty flag box drops the voided condition, as the unticked pickers drop the dates. The
    // rows are ordered by partner and then by number, so P3 and P4 of W1 come before P2 of W2, and
    // row 1 is P3, which is both approved and voided.
    runQuery(d.get(), {{"ComboBox2", QString()}});
    EXPECT_EQ(rows(w), std::string("P1:50,P3:7,P4:1000,P2:10,P2:20,P2:30,P5:5"));
    EXPECT_EQ(w->DBGridEh1DrawColumnCell(*w->ADOQuery1, 1), QColor(Qt::red));
}

TEST_P(PaymentReport, ConditionsOfTheBoxes) {
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    // Both expectations are written in row order, because rows() does not sort. An empty string
    // means that no record is expected.
    struct Case {
        const char* box;
        const char* text;
        const char* detail;  // "djbh:bckje,…"
        const char* summary; // "wldwbh|wldwmc:sum,…"
    };
    // Each box alone; the others stand at their defaults.
    const Case cases[] = {
        // A line criterion drops the payments without lines and sums only its lines.
        {"Edit70", "X1", "P2:10", "W2|乙公司新名:10"},
        {"Edit70", "X9", "", ""},
        {"Edit2", "行备", "P2:20", "W2|乙公司新名:20"},
        // The header's remark is not searched.
        {"Edit2", "头备", "", ""},
        {"Edit1", "P1", "P1:50", "W1|甲公司:50"},
        {"Edit3", "W2", "P2:10,P2:20,P2:30", "W2|乙公司新名:60"},
        // The detail matches the name saved in the payment, the summary the partner's current one.
        {"Edit4", "乙公司", "P2:10,P2:20,P2:30", "W2|乙公司新名:60"},
        {"Edit4", "新名", "", "W2|乙公司新名:60"},
        {"Edit4", "旧名", "P5:5", ""},
        {"Edit4", "乙%新", "", "W2|乙公司新名:60"}, // a typed % is a wildcard
        {"Edit5", "R1", "P1:50,P2:10,P2:20,P2:30,P5:5", "W1|甲公司:50,W2|乙公司新名:60,W9|:5"},
        {"Edit6", "O'Neil", "P2:10,P2:20,P2:30", "W2|乙公司新名:60"}, // a quote is matched as typed
        {"Edit6", "O'", "", ""},
        {"ComboBox67", "现金", "P1:50,P2:10,P2:20,P2:30,P5:5", "W1|甲公司:50,W2|乙公司新名:60,W9|:5"},
        {"ComboBox67", "支票", "", ""},
        {"ComboBox68", "基本户", "P1:50,P2:10,P2:20,P2:30,P5:5", "W1|甲公司:50,W2|乙公司新名:60,W9|:5"},
        {"Edit69", "-P5", "P5:5", "W9|:5"},
        {"ComboBox1", "Y", "P1:50", "W1|甲公司:50"},
        {"ComboBox2", "Y", "P3:7", "W1|甲公司:7"},
    };
    for (const Case& c : cases) {
        // Puts the boxes back to their defaults. Without it the text of the case before would
        // remain and narrow this one as well.
        d->FormShow();
        rec->clear();
        runQuery(d.get(), {{c.box, u(c.text)}});
        EXPECT_TRUE(rec->messages().isEmpty()) << c.box << " " << c.text;
        const QStringList expected = split(GetParam().summary ? c.summary : c.detail);
        EXPECT_EQ(rows(w), expected.join(QLatin1Char(',')).toStdString()) << c.box << " " << c.text;
        // The footers add up the rows shown.
        double sum = 0;
        // Takes the part behind the colon: for "P2:10,P2:20,P2:30" the footers have to read
        // "3/60". Whole amounts are formatted without decimals, as the footer shows them.
        for (const QString& r : expected)
            sum += r.section(QLatin1Char(':'), 1).toDouble();
        EXPECT_EQ(footers(w), QStringLiteral("%1/%2").arg(expected.size()).arg(sum)) << c.box << " " << c.text;
    }
}

TEST_P(PaymentReport, TheEndDayCountsWholeAndTheNextDayNot) {
    frames::ReportWindowFrame* w = open();
    // Each limit has one payment on either side: P6 at 23:59:30 on the last day and P8 at midnight
    // of the first are in, P7 at midnight of the next month and P9 one second before the first are
    // out.
    header("P6", "W3", "丙", 8, QDateTime(lastOfMonth(), QTime(23, 59, 30)));
    header("P7", "W3", "丙", 9, QDateTime(lastOfMonth().addDays(1), QTime(0, 0)));
    header("P8", "W3", "丙", 4, QDateTime(firstOfMonth(), QTime(0, 0)));
    header("P9", "W3", "丙", 2, QDateTime(firstOfMonth().addDays(-1), QTime(23, 59, 59)));
    auto d = dialog();
    runQuery(d.get(), {{"Edit3", QStringLiteral("W3")}});
    // 8 + 4 = 12 for the summary; W3 is not in the partner table, so its name stays empty.
    EXPECT_EQ(rows(w), GetParam().summary ? "W3|:12" : "P6:8,P8:4");
}

TEST_P(PaymentReport, AFailingStatementSaysSoAndKeepsTheDialog) {
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    // The window is already open at this point, so it is the dialog's query that fails. Detail and
    // summary both read the line table, hence one drop serves the four members.
    run(QStringLiteral("drop table %1").arg(QString::fromLatin1(GetParam().lines)), {});
    rec->clear();
    runQuery(d.get());
    // Comparing the whole list also proves that the message appears once and that nothing else is
    // reported with it.
    EXPECT_EQ(rec->texts(), QStringList{u("查询过程中出现错误!")});
    EXPECT_FALSE(w->ADOQuery1->active());
    EXPECT_TRUE(d->isVisible());
}

TEST_P(PaymentReport, RightsOfItsFourCommands) {
    // The second argument is a right whose code starts with none of the four bases in kMembers.
    expectTheRightsOfItsFourCommands(QString::fromLatin1(GetParam().rights), QStringLiteral("07a9f2k4z_2/"));
}

TEST_P(PaymentReport, ExportsUnderItsTitle) {
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    runQuery(d.get());
    // The path is set before the click, because the export needs it while it runs.
    rec->chooseFile(homeFile(QStringLiteral("report.xlsx")));
    w->SpeedButton3Click();
    bool ok = false;
    const office::SheetRows sheet = office::readXlsx(homeFile(QStringLiteral("report.xlsx")), &ok);
    ASSERT_TRUE(ok);
    // Stops the test before the cells are indexed: row 0 carries the title and row 2 the first
    // record.
    ASSERT_GE(sheet.size(), 3);
    EXPECT_EQ(sheet[0][0].toString(),
              u(GetParam().money) + u("款单") + (GetParam().summary ? u("汇总表") : u("明细表")));
    // The first column is wldwbh and the first record belongs to W1 in both kinds of report.
    EXPECT_EQ(sheet[2][0].toString(), u("W1"));
}

TEST_P(PaymentReport, TheMainWindowsHandlerOpensItAndItPrintsThroughItsShippedLayout) {
    // Set before anything is opened, since the printed Memo100 is expected to show this name.
    sp_gsxx.gsmc = u("华北贸易公司");
    auto main = std::make_unique<Tsp_main_frm>();
    main->show();
    auto* w = openFromMenu(*main);
    ASSERT_NE(w, nullptr);
    // 查询&F shows the dialog.
    rec->clear();
    // The recorder was just cleared, so the count of 1 belongs to this click alone.
    w->SpeedButton1Click();
    EXPECT_EQ(rec->modalCount(), 1);
    EXPECT_EQ(w->descriptor().queryDialog, QString::fromLatin1(GetParam().dialog));

    auto d = dialog();
    runQuery(d.get());
    // Cleared again so that only messages and dialogs of the print command are looked at.
    rec->clear();
    w->N1Click();
    EXPECT_TRUE(rec->messages().isEmpty()) << rec->texts().join(QLatin1Char('|')).toStdString();
    EXPECT_GE(rec->modalCount(), 1); // the preview
    // Shows that the layout loaded is the one from the print layout path; its base name serves as
    // the layout's name.
    EXPECT_EQ(w->frReport1->layout().name, QFileInfo(w->printLayoutPath()).completeBaseName());
    ASSERT_NE(w->frReport1->findObject(QStringLiteral("Memo100")), nullptr);
    ASSERT_NE(w->frReport1->findObject(QStringLiteral("Memo18")), nullptr);
    EXPECT_EQ(w->frReport1->findObject(QStringLiteral("Memo100"))->memoText(), u("华北贸易公司"));
    EXPECT_EQ(w->frReport1->findObject(QStringLiteral("Memo18"))->memoText(), u("管理员"));
    const QString pdf = homeFile(QStringLiteral("report.pdf"));
    EXPECT_TRUE(w->frReport1->exportPdf(pdf));
    saveShots(w, d.get(), QSize(1280, 420));
    // The dialog is let go first, while the report window it belongs to still exists; only then is
    // the main window closed.
    d.reset();
    closeMainAndExpectFreed(main);
}

// googletest accepts only letters, digits and underscores in these names and wants them unique,
// which the class names fulfil.
INSTANTIATE_TEST_SUITE_P(Members, PaymentReport, ::testing::ValuesIn(kMembers),
                         [](const ::testing::TestParamInfo<Member>& i) { return std::string(i.param.report); });

} // namespace
