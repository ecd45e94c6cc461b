/*
 * Checks sixteen lending report windows, eight details and eight summaries, against a few small
 * documents whose totals can be worked out by hand. Each row of kMembers names a window, its
 * dialog and its two tables, and the fixture writes the same documents into whichever tables the
 * row names. A test opens the window, sets boxes in the dialog through runQuery and compares the
 * window's ADOQuery1 and grid with the rows it expects. Two derived fixtures add documents: one
 * checks how summaries group products, the other that a detail report and its summary give the
 * same footers.
 */
#include "frames/report_query.h"
#include "frames/report_window.h"
#include "frames/rights.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "support/report_fixture.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <iterator>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

namespace {

// One report under test. priced decides which columns the fixture inserts as well as what it
// expects, while summary changes only what is expected. header and lines are table names that go
// straight into the SQL text.
struct Member {
    const char* report;
    const char* dialog;
    const char* header;
    const char* lines;
    bool summary;
    bool priced;           // partner documents carry prices; requisitions name a department
    const char* date;      // the date's title and label
    const char* warehouse; // the warehouse's title and label
    const char* rights;    // "06a3f2": the four codes are it with k1z … k4z
    const char* caption;   // the window's caption, also the export's title
};

// Failure output then names the report instead of dumping the struct's bytes.
void PrintTo(const Member& m, std::ostream* os) { *os << m.report; }

// The order matters: the first eight rows are the details and the last eight the summaries, and
// the suites further down split them at index 8. A detail finds its summary by name, with mx
// turned into hz, so the window names of such a pair, and likewise the dialog names, may differ
// only there.
const Member kMembers[] = {
    {"Tsp_jrdmx_frm", "Tsp_jrdmxfind_frm", "sp_jrdb", "sp_jrdjlb", false, true, "借入日期", "入库仓库", "06a3f2",
     "借入单明细表"},
    {"Tsp_jrghdmx_frm", "Tsp_jrghdmxfind_frm", "sp_jrghdb", "sp_jrghdjlb", false, true, "归还日期", "出库仓库",
     "06a4f2", "借入归还单明细表"},
    {"Tsp_jcdmx_frm", "Tsp_jcdmxfind_frm", "sp_jcdb", "sp_jcdjlb", false, true, "借出日期", "出库仓库", "06a5f2",
     "借出单明细表"},
    {"Tsp_jcghdmx_frm", "Tsp_jcghdmxfind_frm", "sp_jcghdb", "sp_jcghdjlb", false, true, "归还日期", "入库仓库",
     "06a6f2", "借出归还单明细表"},
    {"Tsp_hzdmx_frm", "Tsp_hzdmxfind_frm", "sp_hzdb", "sp_hzdjlb", false, true, "获赠日期", "入库仓库", "06a7f2",
     "获赠单明细表"},
    {"Tsp_zsdmx_frm", "Tsp_zsdmxfind_frm", "sp_zsdb", "sp_zsdjlb", false, true, "赠送日期", "出库仓库", "06a8f2",
     "赠送单明细表"},
    {"Tsp_lydmx_frm", "Tsp_lydmxfind_frm", "sp_lydb", "sp_lydjlb", false, false, "领用日期", "出库仓库", "06a1f2",
     "领用单明细表"},
    {"Tsp_lyghdmx_frm", "Tsp_lyghdmxfind_frm", "sp_lyghdb", "sp_lyghdjlb", false, false, "归还日期", "入库仓库",
     "06a2f2", "领用归还单明细表"},
    {"Tsp_jrdhz_frm", "Tsp_jrdhzfind_frm", "sp_jrdb", "sp_jrdjlb", true, true, "借入日期", "入库仓库", "06a3f3",
     "借入单汇总表"},
    {"Tsp_jrghdhz_frm", "Tsp_jrghdhzfind_frm", "sp_jrghdb", "sp_jrghdjlb", true, true, "归还日期", "出库仓库",
     "06a4f3", "借入归还单汇总表"},
    {"Tsp_jcdhz_frm", "Tsp_jcdhzfind_frm", "sp_jcdb", "sp_jcdjlb", true, true, "借出日期", "出库仓库", "06a5f3",
     "借出单汇总表"},
    {"Tsp_jcghdhz_frm", "Tsp_jcghdhzfind_frm", "sp_jcghdb", "sp_jcghdjlb", true, true, "归还日期", "入库仓库",
     "06a6f3", "借出归还单汇总表"},
    {"Tsp_hzdhz_frm", "Tsp_hzdhzfind_frm", "sp_hzdb", "sp_hzdjlb", true, true, "获赠日期", "入库仓库", "06a7f3",
     "获赠单汇总表"},
    {"Tsp_zsdhz_frm", "Tsp_zsdhzfind_frm", "sp_zsdb", "sp_zsdjlb", true, true, "赠送日期", "出库仓库", "06a8f3",
     "赠送单汇总表"},
    {"Tsp_lydhz_frm", "Tsp_lydhzfind_frm", "sp_lydb", "sp_lydjlb", true, false, "领用日期", "出库仓库", "06a1f3",
     "领用单汇总表"},
    {"Tsp_lyghdhz_frm", "Tsp_lyghdhzfind_frm", "sp_lyghdb", "sp_lyghdjlb", true, false, "归还日期", "入库仓库",
     "06a2f3", "领用归还单汇总表"},
};

// Documents of this month unless told otherwise:
//   D1 audited, warehouse A, department 00010001, handler O'Neil: P1 1 x 10 = 10, P1 2 x 15 = 30
//   D2 entered, warehouse B, department 0002, no lines
//   D3 audited and voided, warehouse A:                             P1 100 x 1 = 100
//   D4 last month, warehouse A:                                     P1 7 x 1 = 7
// P1 is 螺丝钉 of category 00010001 (五金 > 螺丝), remarked 常用; the lines' remark is 行备注.
class LendingReport : public ReportWindowTest<Member> {
protected:
    // Under the dialog's defaults D1 and D2 remain: D3 falls out as voided and D4 by its date.
    // D1's lines add up to 3 pieces for 40, the figures many tests rely on. D2 shows what a header
    // without lines does to each report.
    void SetUp() override {
        LoggedInTest::SetUp();
        run(QStringLiteral("insert into sp_spb (spbh,spmc,sptxm,spgg,spdwmc,spflbh,spflmc,spbz) values "
                           "('P1','螺丝钉','690001','M6','个','00010001','螺丝','常用'),"
                           "('P2','垫片','690002','M8','片','0002','配件',''),"
                           "('P3','垫片','690003','M9','片','0002','配件','')"),
            {});
        struct Doc {
            const char *djbh, *ckmc, *sfsh, *sfzf, *bmbh, *jbrxm;
            QDate day;
        };
        // Days are reckoned from the first of the current month because the dialog starts on that
        // month. One day before the first is the last day of the previous month, whatever its
        // length.
        const Doc docs[] = {
            {"D1", "A", "Y", "N", "00010001", "O'Neil", firstOfMonth().addDays(1)},
            {"D2", "B", "N", "N", "0002", "张三", firstOfMonth()},
            {"D3", "A", "Y", "Y", "00010001", "张三", firstOfMonth()},
            {"D4", "A", "N", "N", "00010001", "张三", firstOfMonth().addDays(-1)},
        };
        for (const Doc& d : docs)
            header(d.djbh, d.ckmc, d.sfsh, d.sfzf, d.bmbh, d.jbrxm, QDateTime(d.day, QTime(10, 0)));
        line("D1", "P1", 1, 10);
        line("D1", "P1", 2, 30);
        line("D3", "P1", 100, 100);
        line("D4", "P1", 7, 7);
    }

    void header(const char* djbh, const char* ckmc, const char* sfsh, const char* sfzf, const char* bmbh,
                const char* jbrxm, const QDateTime& kdrq) {
        // Priced reports get the partner W1 for every document and ignore bmbh; the others get the
        // department code and a name made from it. So the partner boxes can only keep or drop all
        // documents together, while the department boxes can tell them apart.
        const Member& m = GetParam();
        const QString party = m.priced ? QStringLiteral("wldwbh,wldwmc") : QStringLiteral("bmbh,bmmc");
        const QString bm = QString::fromLatin1(bmbh);
        // R1 stands in the text itself, so the bound values pass from sfzf straight to the
        // handler's name. %2 brings two columns in either case, which keeps :g and :h matched.
        run(QStringLiteral(
                "insert into %1 (djbh,kdrq,ckmc,sfsh,sfzf,jbrbh,jbrxm,%2) values (:a,:b,:c,:d,:e,'R1',:f,:g,:h)")
                .arg(QString::fromLatin1(m.header), party),
            {QString::fromLatin1(djbh), kdrq, QString::fromUtf8(ckmc), QString::fromLatin1(sfsh),
             QString::fromLatin1(sfzf), QString::fromUtf8(jbrxm), m.priced ? QStringLiteral("W1") : bm,
             m.priced ? QStringLiteral("华通") : QStringLiteral("部门") + bm});
    }

    // A line as the editors store it, with the product's values of the moment.
    void line(const char* djbh, const char* spbh, double sl, double je) {
        // The product's values come from the table below, not from sp_spb, so a later change to
        // sp_spb leaves the stored lines as they were. A product added to one of the two tables is
        // not known to the other.
        const Member& m = GetParam();
        struct Product {
            const char *spbh, *spmc, *sptxm, *spgg, *spdwmc, *spflbh, *spflmc;
        };
        static const Product products[] = {{"P1", "螺丝钉", "690001", "M6", "个", "00010001", "螺丝"},
                                           {"P2", "垫片", "690002", "M8", "片", "0002", "配件"},
                                           {"P3", "垫片", "690003", "M9", "片", "0002", "配件"}};
        // A number not in the table, such as P9, keeps this first value: the number alone, with
        // the other texts empty.
        Product p{spbh, "", "", "", "", "", ""};
        for (const Product& x : products)
            if (QByteArray(x.spbh) == spbh) p = x;
        QVariantList v{QString::fromLatin1(djbh)};
        for (const char* f : {p.spbh, p.spmc, p.sptxm, p.spgg, p.spdwmc, p.spflbh, p.spflmc})
            v << QString::fromUtf8(f);
        v << sl;
        // The price is worked out from the amount, 30 / 2 = 15 for D1's second line. A quantity of
        // 0 gets the price 0 instead of a division by zero.
        if (m.priced) v << (sl != 0 ? je / sl : 0.0) << je;
        // %2 and %3 have to be filled or empty together, in step with the two values added above,
        // or columns and values would differ in number.
        run(QStringLiteral("insert into %1 (djbh,spbh,spmc,sptxm,spgg,spdwmc,spflbh,spflmc,sl,bz%2) "
                           "values (:a,:b,:c,:d,:e,:f,:g,:h,:i,'行备注'%3)")
                .arg(QString::fromLatin1(m.lines), m.priced ? QStringLiteral(",dj,je") : QString(),
                     m.priced ? QStringLiteral(",:j,:k") : QString()),
            v);
    }

    // Detail: the numbers of the rows; summary: "spbh sumsl" and, when priced, "sumwqsje avgwqsdj".
    static QStringList rows(frames::ReportWindowFrame* w) {
        // In a summary the average is read as the grid shows it, 13.33 for 40 / 3, while the sums
        // come straight from the query. An empty field becomes empty text, so a lineless header
        // gives little more than separators.
        if (!GetParam().summary) return column(w, "djbh");
        QStringList out;
        db::Query* q = w->ADOQuery1;
        for (int r = 0; r < q->recordCount(); ++r) {
            QStringList row{q->value(r, q->fieldIndex("spbh")).toString(),
                            q->value(r, q->fieldIndex("sumsl")).toString()};
            if (GetParam().priced)
                row << q->value(r, q->fieldIndex("sumwqsje")).toString()
                    << w->DBGridEh1->displayText(r, w->DBGridEh1->columnIndex(QStringLiteral("avgwqsdj")));
            out << row.join(QLatin1Char(' '));
        }
        return out;
    }

    // The rows the fixture's documents give in the report, by the documents named.
    static QStringList expected(const char* docs) {
        // D1 gives one detail row for each of its two lines; in a summary they fold into one P1
        // row. D2 gives a single row in both. For summaries only D1 and D2 are known here and
        // other names add nothing, so tests that bring in D3 or D4 spell out their sums
        // themselves.
        const bool summary = GetParam().summary, priced = GetParam().priced;
        QStringList out;
        QString total;
        for (const QString& doc : QString::fromLatin1(docs).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (!summary) {
                out << (doc == QLatin1String("D1") ? QStringList{"D1", "D1"} : QStringList{doc});
            } else if (doc == "D2") {
                // Three empty cells and the 0 joined by spaces; without prices, two empty cells
                // leave a single space.
                out << (priced ? QStringLiteral("   0") : QStringLiteral(" ")); // its average shows 0
            } else if (doc == "D1") {
                total = priced ? QStringLiteral("P1 3 40 13.33") : QStringLiteral("P1 3");
            }
        }
        // P1 goes last because the row without a product number sorts before it, even when D1 is
        // named first.
        if (!total.isEmpty()) out << total;
        return out;
    }

    static void setDepartment(QWidget* d, const QString& code) {
        // The box keeps its code apart from the text it shows. The text is the same 部门 for each
        // code that isn't empty, so different results can only come from the code.
        static_cast<frames::ReportQueryFrame*>(d)->setCode(QStringLiteral("Edit25"), code);
        d->findChild<QLineEdit*>(QStringLiteral("Edit25"))
            ->setText(code.isEmpty() ? QString() : QStringLiteral("部门"));
    }
};

TEST_P(LendingReport, OpensEmptyWithItsColumnsTitlesAndFiles) {
    const Member& m = GetParam();
    frames::ReportWindowFrame* w = open();
    ASSERT_NE(w, nullptr);
    const frames::ReportSpec& s = w->descriptor();
    const QString base = QString::fromLatin1(m.report).mid(4).chopped(4); // "jrdmx"
    const QString caption = QString::fromUtf8(m.caption);
    EXPECT_EQ(w->windowTitle(), caption);
    EXPECT_EQ(s.exportTitle, caption);
    EXPECT_EQ(w->N1->text(), caption + QStringLiteral("打印"));
    EXPECT_EQ(w->N3->text(), caption + QStringLiteral("设计"));
    EXPECT_EQ(s.layoutFile, QStringLiteral("table/") + base);
    EXPECT_EQ(s.printLayout, QStringLiteral("report/sp_%1.frf").arg(base));
    EXPECT_EQ(s.statusColours, !m.summary);
    // Active but without rows: the fields exist before the first query, which the fieldIndex check
    // at the end of this test needs.
    EXPECT_TRUE(w->ADOQuery1->active());
    EXPECT_EQ(w->ADOQuery1->recordCount(), 0);

    QStringList fields;
    for (const frames::ReportColumn& c : s.columns)
        fields << c.field;
    const char* expectedFields =
        m.summary
            ? (m.priced ? "spbh,spmc,spgg,spflmc,spdwmc,sumsl,avgwqsdj,sumwqsje,sptxm,spbz"
                        : "spbh,spmc,spgg,spflmc,sumsl,spdwmc,sptxm,spbz")
            : (m.priced ? "djbh,kdrq,ckmc,spbh,spmc,spgg,spflmc,spdwmc,sl,dj,je,hsl,sptxm,wldwbh,wldwmc,dz,dh,"
                          "cz,lxr_xm,lxr_bm,lxr_lxdh,jbrxm,sfsh,sfzf,bz"
                        : "djbh,kdrq,ckmc,spbh,spmc,spgg,spflmc,sl,spdwmc,sptxm,bmmc,jbrxm,sfsh,sfzf,bz");
    EXPECT_EQ(fields.join(QLatin1Char(',')), QString::fromLatin1(expectedFields));
    EXPECT_EQ(s.columns[0].footerLabel, QStringLiteral("记录数"));
    // Positions count from 0 in the field list above: 1 is kdrq, 2 is ckmc, and in the unpriced
    // details 10 is bmmc.
    if (!m.summary) {
        EXPECT_EQ(s.columns[1].title, QString::fromUtf8(m.date));
        EXPECT_EQ(s.columns[2].title, QString::fromUtf8(m.warehouse));
    }
    if (!m.priced && !m.summary) {
        EXPECT_EQ(s.columns[10].title, QByteArray(m.report) == "Tsp_lydmx_frm" ? QStringLiteral("领用部门")
                                                                               : QStringLiteral("归还部门"));
    }
    // No prices in the requisition reports, not even in their statements.
    const QString sql = w->statement(QString());
    // The letters je occur in the detail's amount field and in sumwqsje, so one search covers both
    // kinds of report. The line's own price, b.dj, is expected in priced details alone.
    EXPECT_EQ(sql.contains(QStringLiteral("je")), m.priced) << sql.toStdString();
    EXPECT_EQ(sql.contains(QStringLiteral("b.dj,")), m.priced && !m.summary);
    EXPECT_EQ(w->ADOQuery1->fieldIndex(m.summary ? "avgwqsdj" : "dj") >= 0, m.priced);
}

TEST_P(LendingReport, DialogStartsOnThisMonthNotVoidedWithItsBoxes) {
    const Member& m = GetParam();
    open();
    auto d = dialog();
    ASSERT_NE(d, nullptr);
    auto* from = d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker1"));
    auto* to = d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker2"));
    ASSERT_TRUE(from && to);
    EXPECT_EQ(from->date(), firstOfMonth());
    // One month on and one day back lands on the last day whatever the month's length: from 1
    // February by way of 1 March to 28 or 29 February.
    EXPECT_EQ(to->date(), firstOfMonth().addMonths(1).addDays(-1));
    EXPECT_TRUE(from->checked() && to->checked());
    // ComboBox52 is the voided flag and starts at N; ComboBox51 is the audited flag, left empty so
    // that audited and entered documents both come.
    EXPECT_EQ(d->findChild<QComboBox*>(QStringLiteral("ComboBox52"))->currentText(), QStringLiteral("N"));
    EXPECT_EQ(d->findChild<QComboBox*>(QStringLiteral("ComboBox51"))->currentText(), QString());
    QStringList labels;
    for (const QLabel* l : d->findChildren<QLabel*>())
        labels << l->text();
    for (const char* l : {"商品编号", "商品名称%", "条形码%", "商品规格%", "分类名称", "单位", "备注%", "单据编号",
                          "经办人编号", "经办人姓名", "审核", "作废"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(l))) << l;
    EXPECT_TRUE(labels.contains(QString::fromUtf8(m.date)));
    EXPECT_TRUE(labels.contains(QString::fromUtf8(m.warehouse)));
    // A dialog has one of these two boxes and not the other: Edit55 for the partner's code or
    // Edit25 for the department.
    EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("Edit55")) != nullptr, m.priced);
    EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("Edit25")) != nullptr, !m.priced);
    EXPECT_NE(button(d.get(), "SpeedButton81"), nullptr);
}

TEST_P(LendingReport, DefaultsTakeThisMonthsDocumentsThatAreNotVoided) {
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    runQuery(d.get());
    EXPECT_TRUE(rec->messages().isEmpty()) << rec->texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(rows(w), expected("D1,D2"));
    const grid::DBGrid* g = w->DBGridEh1;
    const char* qty = GetParam().summary ? "sumsl" : "sl";
    const char* amount = GetParam().summary ? "sumwqsje" : "je";
    // The second footer line of the first column counts rows: D1, D1 and D2 in a detail, the
    // lineless row and P1 in a summary.
    EXPECT_EQ(g->footerValue(0, 1), GetParam().summary ? QStringLiteral("2") : QStringLiteral("3"));
    EXPECT_EQ(g->footerValue(g->columnIndex(QString::fromLatin1(qty)), 0), QStringLiteral("总计"));
    // The sum is 1 + 2 from D1; the lineless D2 adds nothing to it, nor to the amount of 10 + 30 =
    // 40.
    EXPECT_EQ(g->footerValue(g->columnIndex(QString::fromLatin1(qty)), 1), QStringLiteral("3"));
    if (GetParam().priced) {
        EXPECT_EQ(g->footerValue(g->columnIndex(QString::fromLatin1(amount)), 0), QStringLiteral("总额"));
        EXPECT_EQ(g->footerValue(g->columnIndex(QString::fromLatin1(amount)), 1), QStringLiteral("40"));
    }
    if (!GetParam().summary) {
        // Audited blue, entered plain; the lineless header shows 0 in its figures.
        db::Query* q = w->ADOQuery1;
        // Rows 0 and 1 are D1's lines and row 2 is D2. A default QColor is an invalid colour, the
        // answer for a row that gets none of its own.
        EXPECT_EQ(w->DBGridEh1DrawColumnCell(*q, 0), QColor(Qt::blue));
        EXPECT_EQ(w->DBGridEh1DrawColumnCell(*q, 2), QColor());
        EXPECT_EQ(g->displayText(2, g->columnIndex(QStringLiteral("sl"))), QStringLiteral("0"));
        if (GetParam().priced) {
            EXPECT_EQ(g->displayText(2, g->columnIndex(QStringLiteral("dj"))), QStringLiteral("0"));
            EXPECT_EQ(g->displayText(2, g->columnIndex(QStringLiteral("je"))), QStringLiteral("0"));
        }
    } else {
        EXPECT_EQ(w->DBGridEh1DrawColumnCell(*w->ADOQuery1, 1), QColor());
    }
    // Emptied flags and dates take everything; voided rows are red even when audited.
    d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker1"))->setChecked(false);
    // Without dates D4 comes in, and the emptied voided flag adds D3, so P1 reaches 3 + 100 + 7 =
    // 110 in the summary. The lineless D2 keeps its own row, with an empty sum.
    d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker2"))->setChecked(false);
    runQuery(d.get(), {{"ComboBox52", QString()}});
    if (GetParam().summary) {
        EXPECT_EQ(column(w, "sumsl"), (QStringList{"", "110"}));
    } else {
        EXPECT_EQ(rows(w), (QStringList{"D1", "D1", "D2", "D3", "D4"}));
        EXPECT_EQ(w->DBGridEh1DrawColumnCell(*w->ADOQuery1, 3), QColor(Qt::red));
    }
}

TEST_P(LendingReport, TheEndDayCountsWholeAndTheNextDayNot) {
    frames::ReportWindowFrame* w = open();
    const QDate end = firstOfMonth().addMonths(1).addDays(-1);
    // D5 lies half a minute before midnight of the last day and D6 on that midnight. P2 is on no
    // other document, so the box leaves just these two to tell apart: the summary shows 4 pieces
    // if D5 alone counts and 9 if D6 slipped in.
    header("D5", "A", "N", "N", "0002", "张三", QDateTime(end, QTime(23, 59, 30)));
    header("D6", "A", "N", "N", "0002", "张三", QDateTime(end.addDays(1), QTime(0, 0)));
    line("D5", "P2", 4, 8);
    line("D6", "P2", 5, 10);
    auto d = dialog();
    runQuery(d.get(), {{"Edit50", QStringLiteral("P2")}});
    if (GetParam().summary)
        EXPECT_EQ(column(w, "sumsl"), QStringList{"4"});
    else
        EXPECT_EQ(rows(w), QStringList{"D5"});
}

TEST_P(LendingReport, ConditionsOfTheBoxes) {
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    // One box and the text typed into it. docs goes to expected(), which turns the document names
    // into the rows of either kind of report; an empty string means that no row may come.
    struct Case {
        const char* box;
        const char* text;
        const char* docs; // "D1,D2"
    };
    // Each box alone; the others stand at their defaults.
    const Case cases[] = {
        {"Edit50", "P1", "D1"},     // a product drops the lineless header
        {"Edit50", "p1", "D1"},     // product numbers compare without case
        {"Edit51", "螺%钉", "D1"},  // a typed % is a wildcard
        {"Edit51", "'", ""},        // a quote is a character like any other
        {"Edit52", "9000", "D1"},   // bar code
        {"Edit53", "M6", "D1"},     // the product's size (规格)
        {"ComboBox50", "个", "D1"}, // unit
        {"Edit61", "d2", "D2"},     // the number is typed in capitals
        {"Edit57", "R1", "D1,D2"},  // handler number
        {"Edit58", "O'Neil", "D1"}, // a name with a quote matches as typed
        {"Edit58", "O'", ""},       // the handler's name is exact
        {"ComboBox51", "Y", "D1"},  // audited
        {"ComboBox51", "n", "D2"},  // entered, typed in capitals
        {"ComboBox120", "/A/B/", "D1,D2"},
        {"ComboBox120", "\\A\\", "D2"},
        {"ComboBox120", "A", "D1"},
        {"ComboBox120", "//", ""}, // separators alone: a warehouse without a name
    };
    for (const Case& c : cases) {
        // Brings back the defaults, this month and not voided, so that no case inherits the box of
        // the one before.
        d->FormShow();
        rec->clear();
        runQuery(d.get(), {{c.box, QString::fromUtf8(c.text)}});
        EXPECT_TRUE(rec->messages().isEmpty()) << c.box << " " << c.text;
        EXPECT_EQ(rows(w), expected(c.docs)) << c.box << " " << c.text;
    }
    // Voided documents of this month.
    d->FormShow();
    // D3 is the one voided document, and it has 100 pieces on a single line.
    runQuery(d.get(), {{"ComboBox52", QStringLiteral("Y")}});
    if (GetParam().summary)
        EXPECT_EQ(column(w, "sumsl"), QStringList{"100"});
    else
        EXPECT_EQ(rows(w), QStringList{"D3"});
}

TEST_P(LendingReport, ABadWarehouseListRunsNothing) {
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    // A valid query first leaves D2 on show. Rows that a bad list replaced or cleared would then
    // differ from this snapshot.
    runQuery(d.get(), {{"ComboBox120", QStringLiteral("B")}});
    const QStringList before = rows(w);
    for (const char* text : {"A/B", "/A", "\\A", "A\\B\\"}) {
        rec->clear();
        runQuery(d.get(), {{"ComboBox120", QString::fromUtf8(text)}});
        EXPECT_EQ(rec->texts(), QStringList{QString::fromUtf8(GetParam().warehouse) + QStringLiteral("不规范!")})
            << text;
        EXPECT_EQ(rows(w), before) << text;
    }
    EXPECT_TRUE(d->isVisible()); // the dialog stays open
}

TEST_P(LendingReport, ACategoryTakesItsSubCategories) {
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    for (const auto& [code, docs] :
         {std::pair{"0001", true}, std::pair{"00010001", true}, std::pair{"0002", false}}) {
        // A code takes everything whose category starts with it, so 0001 reaches P1 in 00010001.
        // 0002 is the category of P2 and P3, which are on no line here, so nothing comes. The
        // lineless D2 has no category and is missing in all three cases.
        d->setCode(QStringLiteral("Edit54"), QString::fromLatin1(code));
        d->findChild<QLineEdit*>(QStringLiteral("Edit54"))->setText(QStringLiteral("分类"));
        runQuery(d.get());
        EXPECT_EQ(rows(w), docs ? expected("D1") : QStringList()) << code;
    }
}

TEST_P(LendingReport, TheCounterpartyBoxes) {
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    // Both documents carry W1 and 华通, so each try keeps both or drops both. Edit55 is emptied
    // before the second run so that the name is tried alone; 通 matches inside 华通.
    if (GetParam().priced) {
        runQuery(d.get(), {{"Edit55", QStringLiteral("W1")}});
        EXPECT_EQ(rows(w), expected("D1,D2"));
        runQuery(d.get(), {{"Edit55", QString()}, {"Edit56", QStringLiteral("通")}});
        EXPECT_EQ(rows(w), expected("D1,D2"));
        runQuery(d.get(), {{"Edit56", QStringLiteral("x")}});
        EXPECT_TRUE(rows(w).isEmpty());
        return;
    }
    // A department takes its sub-departments; the root leaves no condition.
    const std::pair<const char*, const char*> cases[] = {{"0001", "D1"},   {"00010001", "D1"}, {"0002", "D2"},
                                                         {"000", "D1,D2"}, {"0003", ""},       {"", "D1,D2"}};
    for (const auto& [code, docs] : cases) {
        // No FormShow() comes between the cases, so each code has to replace the one before. 0001
        // reaches D1 through 00010001, 0003 matches neither document, and the empty code at the
        // end takes both again.
        setDepartment(d.get(), QString::fromLatin1(code));
        runQuery(d.get());
        EXPECT_EQ(rows(w), expected(docs)) << code;
    }
}

TEST_P(LendingReport, ARemarkSearchesTheLinesInDetailsAndTheProductsInSummaries) {
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    // 常用 stands only on the product P1 and 行备注 only on the lines, so each search finds rows in one
    // kind of report and none in the other. D2 has neither remark and is missing from both.
    runQuery(d.get(), {{"Edit62", QStringLiteral("常用")}});
    EXPECT_EQ(rows(w), GetParam().summary ? expected("D1") : QStringList());
    runQuery(d.get(), {{"Edit62", QStringLiteral("行备")}});
    EXPECT_EQ(rows(w), GetParam().summary ? QStringList() : expected("D1"));
}

TEST_P(LendingReport, AFailingStatementSaysSo) {
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    // Dropped after open(), so that the statement which fails is the dialog's. A malformed
    // warehouse list leaves the old rows in place, whereas a failure here leaves the query closed.
    run(QStringLiteral("drop table %1").arg(QString::fromLatin1(GetParam().lines)), {});
    rec->clear();
    runQuery(d.get());
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("查询过程中出现错误!")});
    EXPECT_FALSE(w->ADOQuery1->active());
}

TEST_P(LendingReport, RightsOfItsFourCommands) {
    expectTheRightsOfItsFourCommands(QString::fromLatin1(GetParam().rights), QStringLiteral("06a9f2k4z_2/"));
}

TEST_P(LendingReport, TheQueryButtonOpensItsDialog) {
    frames::ReportWindowFrame* w = open();
    EXPECT_EQ(w->descriptor().queryDialog, QString::fromLatin1(GetParam().dialog));
    rec->clear();
    // One modal run without a message means that the button brought up a dialog and did not stop
    // at an error. Which dialog it should be is checked above through the descriptor.
    w->SpeedButton1Click();
    EXPECT_EQ(rec->modalCount(), 1);
    EXPECT_TRUE(rec->messages().isEmpty());
}

TEST_P(LendingReport, PrintsThroughItsShippedLayout) {
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    runQuery(d.get());
    rec->clear();
    w->N1Click();
    EXPECT_TRUE(rec->messages().isEmpty()) << rec->texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(rec->modalCount(), 1);
    // The layout in use has to bear the base name of the file the window points to, so another
    // layout in its place would fail here even if it printed.
    EXPECT_EQ(w->frReport1->layout().name, QFileInfo(w->printLayoutPath()).completeBaseName());
    ASSERT_NE(w->frReport1->findObject(QStringLiteral("Memo100")), nullptr);
    // Asserted rather than expected because the next check dereferences Memo18.
    ASSERT_NE(w->frReport1->findObject(QStringLiteral("Memo18")), nullptr);
    EXPECT_EQ(w->frReport1->findObject(QStringLiteral("Memo18"))->memoText(), QStringLiteral("管理员"));
    const QString pdf = homeFile(QStringLiteral("report.pdf"));
    EXPECT_TRUE(w->frReport1->exportPdf(pdf));
    // Copies and pictures are kept only when the variable names a folder; the checks above don't
    // depend on it. The folder is used as given and is not created here.
    const QString shots = qEnvironmentVariable("INVFREE_SHOTS");
    if (!shots.isEmpty()) {
        const QString name = shots + QLatin1Char('/') + QString::fromLatin1(GetParam().report);
        // QFile::copy refuses to overwrite, so a file left by an earlier run has to go first.
        QFile::remove(name + QStringLiteral(".pdf"));
        QFile::copy(pdf, name + QStringLiteral(".pdf"));
        w->resize(1280, 420);
        w->grab().save(name + QStringLiteral(".png"));
        d->grab().save(shots + QLatin1Char('/') + QString::fromLatin1(GetParam().dialog) + QStringLiteral(".png"));
    }
}

// Google Test wants a unique suffix of letters, digits and underscores for each parameter. The
// report's class name is one, and it makes a single report easy to select with a filter.
INSTANTIATE_TEST_SUITE_P(Members, LendingReport, ::testing::ValuesIn(kMembers),
                         [](const ::testing::TestParamInfo<Member>& i) { return std::string(i.param.report); });

} // namespace

namespace {

// The summaries' own cases, on two more documents of this month: D6 with P9 (no longer a
// product) 1 for 4, P2 0 for 5 and P3 2 for 4; D7 with P3 3 for 6. P1 was renamed after its
// documents were saved; P2 and P3 share a name.
class LendingSummary : public LendingReport {
protected:
    // The new documents come on top of D1 to D4. D6 and D7 both hold P3, in different warehouses,
    // so a summary has to add across documents. P9 is neither in sp_spb nor known to line(), so
    // its line stores just the number.
    void SetUp() override {
        LendingReport::SetUp();
        header("D6", "A", "N", "N", "0002", "张三", QDateTime(firstOfMonth().addDays(2), QTime(9, 0)));
        header("D7", "B", "N", "N", "0002", "张三", QDateTime(firstOfMonth().addDays(3), QTime(9, 0)));
        line("D6", "P9", 1, 4);
        line("D6", "P2", 0, 5);
        line("D6", "P3", 2, 4);
        line("D7", "P3", 3, 6);
        // Only sp_spb changes. P1's stored lines still say 螺丝钉, which lets the tests tell a name
        // read from the line from one read from the product.
        run(QStringLiteral("update sp_spb set spmc='六角螺栓' where spbh='P1'"), {});
    }

    // "spbh spmc sumsl" and, when priced, "sumwqsje avgwqsdj" as the grid shows them.
    static QStringList shown(frames::ReportWindowFrame* w) {
        // Reads the grid's text because the lineless row has an empty quantity in the query and a
        // 0 on screen. The bar keeps empty cells visible: P2|垫片|0|5| ends in an empty price.
        const grid::DBGrid* g = w->DBGridEh1;
        QStringList fields{"spbh", "spmc", "sumsl"};
        if (GetParam().priced)
            fields << "sumwqsje"
                   << "avgwqsdj";
        QStringList out;
        for (int r = 0; r < w->ADOQuery1->recordCount(); ++r) {
            QStringList row;
            for (const QString& f : fields)
                row << g->displayText(r, g->columnIndex(f));
            out << row.join(QLatin1Char('|'));
        }
        return out;
    }
};

TEST_P(LendingSummary, OneRowPerProductNumberWithItsCurrentValues) {
    frames::ReportWindowFrame* w = open();
    auto d = dialog();
    runQuery(d.get());
    EXPECT_TRUE(rec->messages().isEmpty()) << rec->texts().join(QLatin1Char('|')).toStdString();
    // The lineless header is one row without a product, its figures and price 0; a quantity of 0 leaves its
    // price empty; a product gone keeps its number alone; two products of one name are two rows.
    const QStringList priced{"||0|0|0", "P1|六角螺栓|3|40|13.33", "P2|垫片|0|5|", "P3|垫片|5|10|2", "P9||1|4|4"};
    const QStringList quantities{"||0", "P1|六角螺栓|3", "P2|垫片|0", "P3|垫片|5", "P9||1"};
    // The average is amount over quantity: P1 gives 40 / 3 = 13.33, where the mean of its prices
    // 10 and 15 would be 12.5. P3 adds up over D6 and D7 to 2 + 3 = 5 pieces for 4 + 6 = 10, so 2
    // each.
    EXPECT_EQ(shown(w), GetParam().priced ? priced : quantities);
    // Five rows, the one without a product included; the headers and lines behind them would make
    // seven.
    EXPECT_EQ(w->DBGridEh1->footerValue(0, 1), QStringLiteral("5")); // products, not lines
    EXPECT_EQ(w->ADOQuery1->fieldIndex("sumwqsje") >= 0, GetParam().priced);

    const std::pair<const char*, const char*> names[] = {
        {"六角", "P1"}, {"螺丝钉", ""}, {"垫片", "P2,P3"}, {"%", "P1,P2,P3"}};
    // The name is compared with the product and not with the lines: the new 六角 finds P1, the
    // stored 螺丝钉 nothing. A lone % takes whatever has a product name, which leaves out P9 and the
    // lineless row.
    for (const auto& [name, products] : names) {
        runQuery(d.get(), {{"Edit51", QString::fromUtf8(name)}});
        EXPECT_EQ(column(w, "spbh").join(QLatin1Char(',')), QString::fromLatin1(products)) << name;
    }
    // The product number stays on the lines: a product gone is found by it.
    runQuery(d.get(), {{"Edit51", QString()}, {"Edit50", QStringLiteral("P9")}});
    EXPECT_EQ(shown(w), GetParam().priced ? QStringList{"P9||1|4|4"} : QStringList{"P9||1"});
}

// Takes the last eight rows, the summaries. The tests of LendingReport don't run again with this
// fixture, since TEST_P ties a test to the fixture it names.
INSTANTIATE_TEST_SUITE_P(Summaries, LendingSummary,
                         ::testing::ValuesIn(std::begin(kMembers) + 8, std::end(kMembers)),
                         [](const ::testing::TestParamInfo<Member>& i) { return std::string(i.param.report); });

// Each detail report beside its summary, run with the same boxes.
class LendingDetailAndSummary : public LendingSummary {
protected:
    // The test makes the summary window through its factory and not through open(), so it is
    // deleted here, before the base fixture is torn down. If no window is left, delete ignores the
    // null pointer.
    void TearDown() override {
        if (auto* f = shell::findForm(summaryName(GetParam().report))) delete f->current();
        LendingSummary::TearDown();
    }
    // Works for windows and dialogs alike: Tsp_jrdmx_frm becomes Tsp_jrdhz_frm, and
    // Tsp_jrdmxfind_frm becomes Tsp_jrdhzfind_frm. It relies on mx occurring just once in a name,
    // as it does in the detail rows of kMembers.
    static QString summaryName(const char* detail) {
        return QString::fromLatin1(detail).replace(QStringLiteral("mx"), QStringLiteral("hz"));
    }
    // The footers of quantity and amount.
    static QStringList totals(frames::ReportWindowFrame* w, bool summary) {
        const grid::DBGrid* g = w->DBGridEh1;
        QStringList out{
            g->footerValue(g->columnIndex(summary ? QStringLiteral("sumsl") : QStringLiteral("sl")), 1)};
        if (GetParam().priced)
            out << g->footerValue(g->columnIndex(summary ? QStringLiteral("sumwqsje") : QStringLiteral("je")), 1);
        return out;
    }
};

TEST_P(LendingDetailAndSummary, TheSummarysFootersAreTheDetailsUnderTheSameConditions) {
    // The parameter is the detail report, so open() and dialog() bring up the detail's window and
    // dialog. The summary's pair is made by name beside them.
    frames::ReportWindowFrame* detail = open();
    auto* summary = qobject_cast<frames::ReportWindowFrame*>(
        shell::findForm(summaryName(GetParam().report))->create());
    ASSERT_NE(summary, nullptr);
    summary->show();
    auto dd = dialog();
    // Owned by the test body, so the summary's dialog is gone before TearDown deletes the
    // summary's window.
    std::unique_ptr<frames::ReportQueryFrame> sd(
        qobject_cast<frames::ReportQueryFrame*>(shell::findForm(summaryName(GetParam().dialog))->create()));
    sd->show();
    // The empty Edit61 tries the plain defaults: D1, D6 and D7 give 3 + 3 + 3 = 9 pieces for 40 +
    // 13 + 6 = 59. Later pairs change one box each; warehouse A, for instance, keeps D1 and D6
    // with 6 pieces for 53.
    const std::pair<const char*, const char*> boxes[] = {
        {"Edit61", ""},      {"ComboBox120", "A"}, {"ComboBox120", "\\A\\"}, {"Edit50", "P3"},
        {"ComboBox51", "N"}, {"ComboBox52", ""},   {"Edit57", "R1"},         {"Edit58", "O'Neil"}};
    for (const auto& [box, text] : boxes) {
        for (QWidget* d : {static_cast<QWidget*>(dd.get()), static_cast<QWidget*>(sd.get())}) {
            auto* q = static_cast<frames::ReportQueryFrame*>(d);
            // Both dialogs go back to their defaults before each pair, so the reports are compared
            // under the one condition named and not under a pile of earlier ones.
            q->FormShow();
            // The empty voided flag is tried without dates as well, so that D3 and D4 count too: 9
            // + 100 + 7 = 116 pieces for 59 + 100 + 7 = 166.
            if (QByteArray(box) == "ComboBox52") {
                q->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker1"))->setChecked(false);
                q->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker2"))->setChecked(false);
            }
            runQuery(q, {{box, QString::fromUtf8(text)}});
        }
        // The rows differ, lines on one side and products on the other, but their sums may not. A
        // line such as P9's, whose product is gone, would show here if only one of the reports
        // dropped it.
        EXPECT_EQ(totals(summary, true), totals(detail, false)) << box << " " << text;
    }
    // The detail shows the name each line stored; the summary the product's name of today.
    runQuery(dd.get(), {{"Edit50", QStringLiteral("P1")}});
    runQuery(sd.get(), {{"Edit50", QStringLiteral("P1")}});
    // D1 is the only document with P1 that is of this month and not voided. Its two lines make two
    // rows in the detail and one in the summary.
    EXPECT_EQ(column(detail, "spmc"), (QStringList{"螺丝钉", "螺丝钉"}));
    EXPECT_EQ(column(summary, "spmc"), QStringList{"六角螺栓"});
}

// Takes the first eight rows, the details. Their summaries come in through summaryName(), so each
// pair is compared once.
INSTANTIATE_TEST_SUITE_P(Details, LendingDetailAndSummary,
                         ::testing::ValuesIn(std::begin(kMembers), std::begin(kMembers) + 8),
                         [](const ::testing::TestParamInfo<Member>& i) { return std::string(i.param.report); });

} // namespace
