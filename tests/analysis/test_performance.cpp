/*
 * Checks ten reports that credit deliveries to a person in one of four roles or to a department,
 * each as a listing of lines ("...yjmx") and as a totals report ("...yjhz"). The fixture writes
 * the same person into all four roles, so the same rows are expected whichever role a report uses,
 * and a difference points to the role's own columns. Rows, statement text, footers, columns and
 * the dialog's layout are checked in turn, then the pickers and the error messages. Most tests
 * open the window before the dialog, because the dialog's run fills that window. The pickers also
 * pass their choice through the globals ry_select and bm_select, which the test that uses them
 * empties again.
 */
#include "analysis_fixture.h"

#include "frames/codetree.h"
#include "frames/codetreeframe.h"
#include "frames/picker.h"
#include "platform/report/report.h"
#include "shell/sp_public_unit.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

const char* const kPersons[] = {"zr", "kfy", "gdy", "ywy"};

// This month, each delivery credited alike to its director, developer, order follower and
// salesman:
//   K1 day 1, audited, R1 张三, department 00000001 销售部, W1: P1 2 x 10 written "旧螺丝" (P1 is
//      now "新螺丝", remark 紧固), remark 急件, order XD01; P2 3 x 5
//   K2 day 2, R2 张三 (another code, the same name), 000000010001 一组, W2: P3 1 x 7 (P3 deleted)
//   K3 day 3, nobody, 00000002 二部, W1: P2 4 x 5
//   K4 day 4, R3 李四, 00000001 销售部, W2: no lines
//   K5 day 5, voided, R1 张三, 00000001, W1: P1 100 x 1
// K6, last month, R1 张三, 00000001, W1: P1 7 x 1.
class Performance : public AnalysisTest {
protected:
    void SetUp() override {
        AnalysisTest::SetUp();
        // There is no row for P3, so K2's line stands for a product deleted after the sale. P1's
        // name and remark differ from those on its line, which separates reports that read the
        // line from reports that read the record.
        run(QStringLiteral("insert into sp_spb (spbh,spmc,spdwmc,spbz) values ('P1','新螺丝','个','紧固'),"
                           "('P2','螺母','个','')"),
            {});
        // A department code starts with the code of the one above it: 000000010001 lies below
        // 00000001, and 00000002 does not.
        run(QStringLiteral("insert into sp_bmb (bmbh,bmmc) values ('00000001','销售部'),"
                           "('000000010001','一组'),('00000002','二部')"),
            {});
        // The warehouse, unit and payment tables fill the dialog's lists.
        // DialogDefaultsAndTheRoleBoxes counts their entries, so a row added here changes the
        // counts there.
        run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('C1','甲')"), {});
        run(QStringLiteral("insert into sp_dwb (dwmc) values ('个')"), {});
        run(QStringLiteral("insert into sp_jzfsb (jzfs) values ('现金'),('月结')"), {});
        credited("K1", monthDay(1), "R1", "张三", "00000001", "销售部", "W1", "Y");
        line("K1", "P1", 2, 10, "旧螺丝");
        // Has to follow the insert of the line, or it would update nothing. K1's P2 line keeps
        // neither remark nor order number, so a search for either finds just one of the two lines.
        run(QStringLiteral("update sp_xschjlb set bz='急件',dddh='XD01' where djbh='K1' and spbh='P1'"), {});
        line("K1", "P2", 3, 5, "螺母");
        // A second code under the name 张三 shows whether totals are kept by code or run together by
        // name.
        credited("K2", monthDay(2), "R2", "张三", "000000010001", "一组", "W2");
        line("K2", "P3", 1, 7, "扳手");
        // Null pointers leave the code and name null in all four roles, the delivery nobody is
        // credited with.
        credited("K3", monthDay(3), nullptr, nullptr, "00000002", "二部", "W1");
        line("K3", "P2", 4, 5, "螺母");
        // A header with no line. The left join still returns it once, with the line's columns
        // null.
        credited("K4", monthDay(4), "R3", "李四", "00000001", "销售部", "W2");
        // Its amount of 100 stands out in any total that wrongly takes in a voided delivery.
        credited("K5", monthDay(5), "R1", "张三", "00000001", "销售部", "W1", "N", "Y");
        line("K5", "P1", 100, 1, "旧螺丝");
        credited("K6", monthDay(1).addDays(-1), "R1", "张三", "00000001", "销售部", "W1");
        line("K6", "P1", 7, 1, "旧螺丝");
    }

    // Stores a header and then fills its role and department columns, which the shared insert
    // leaves out. A null code or name becomes a database null and not an empty string.
    void credited(const char* djbh, const QDate& day, const char* code, const char* name, const char* bmbh,
                  const char* bmmc, const char* customer, const char* sfsh = "N", const char* sfzf = "N") {
        delivery(djbh, QDateTime(day, QTime(9, 0)), "甲", customer, sfsh, sfzf);
        const QVariant c = code ? QVariant(QString::fromLatin1(code)) : QVariant();
        const QVariant n = name ? QVariant(QString::fromUtf8(name)) : QVariant();
        // Values are given once for each distinct placeholder, so :a fills the four code columns
        // and :b the four name columns.
        run(QStringLiteral("update sp_xschb set zrbh=:a,zrxm=:b,kfybh=:a,kfyxm=:b,gdybh=:a,gdyxm=:b,ywybh=:a,"
                           "ywyxm=:b,bmbh=:c,bmmc=:d where djbh=:e"),
            {c, n, QString::fromLatin1(bmbh), QString::fromUtf8(bmmc), QString::fromLatin1(djbh)});
    }

    // The text of the statement the window ran last, which is replaced on each run of the dialog.
    static QString statementOf(frames::ReportWindowFrame* w) { return w->ADOQuery1->sql().text(); }
};

// The name column of a member.
QString nameField(const QString& member) {
    // The department's column does not follow the pattern of the others. For a person, the part
    // before "yj" plus "xm" gives it: "zryjhz" gives "zrxm" and "ywyyjmx" gives "ywyxm". A name
    // without "yj" does not belong here.
    if (member.startsWith(QLatin1String("bm"))) return QStringLiteral("bmmc");
    return member.left(member.indexOf(QLatin1String("yj"))) + QStringLiteral("xm");
}

// One run with at most one input set. The rows are compared in order, so a case also fails when
// only the sorting is wrong.
struct RowsCase {
    const char* member;
    const char* box; // "" or an input set after the defaults
    const char* text;
    const char* key; // the field listing the rows; "" the member's name
    QStringList rows;
};
void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.member << " " << c.box << " " << c.text; }

// Totals by department: 一组 has K2 with 7, 二部 has K3 with 4 x 5 = 20, and 销售部 has K1 with 20 + 15 =
// 35, to which K4 adds nothing. With product P2 alone, nobody keeps K3's 20 and 张三 keeps 15 from
// K1. With ComboBox52 emptied, K5 stands between K1's two rows, because W1's P1 lines of day 1 and
// day 5 come before W1's P2 line.
const RowsCase kRowsCases[] = {
    // This month's non-voided lines by name, customer, product, date; a delivery without
    // lines is one row; nobody's deliveries first, under an empty name.
    {"zryjmx", "", "", "djbh", {"K3", "K1", "K1", "K2", "K4"}},
    {"zryjmx", "", "", "spbh", {"P2", "P1", "P2", "P3", ""}},
    {"zryjmx", "", "", "", {"", "张三", "张三", "张三", "李四"}},
    {"kfyyjmx", "", "", "djbh", {"K3", "K1", "K1", "K2", "K4"}},
    {"gdyyjmx", "", "", "djbh", {"K3", "K1", "K1", "K2", "K4"}},
    {"ywyyjmx", "", "", "djbh", {"K3", "K1", "K1", "K2", "K4"}},
    {"bmyjmx", "", "", "djbh", {"K2", "K3", "K1", "K1", "K4"}},
    // One row per code and name, by name: two of one name, nobody's with an empty name.
    {"zryjhz", "", "", "", {"", "张三", "张三", "李四"}},
    {"kfyyjhz", "", "", "", {"", "张三", "张三", "李四"}},
    {"gdyyjhz", "", "", "", {"", "张三", "张三", "李四"}},
    {"ywyyjhz", "", "", "", {"", "张三", "张三", "李四"}},
    {"bmyjhz", "", "", "", {"一组", "二部", "销售部"}},
    {"bmyjhz", "", "", "sumwqsje", {"7", "20", "35"}},
    // The member's person by code and by name.
    {"zryjmx", "Edit57", "R2", "djbh", {"K2"}},
    {"zryjmx", "Edit58", "张三", "djbh", {"K1", "K1", "K2"}},
    {"kfyyjmx", "Edit57", "R3", "djbh", {"K4"}},
    {"gdyyjhz", "Edit58", "李四", "", {"李四"}},
    {"ywyyjhz", "Edit57", "R1", "sumwqsje", {"35"}},
    // A department with those below it.
    {"bmyjmx", "Edit25", "00000001", "djbh", {"K2", "K1", "K1", "K4"}},
    {"bmyjhz", "Edit25", "00000001", "", {"一组", "销售部"}},
    {"bmyjmx", "Edit25", "000000010001", "djbh", {"K2"}},
    // A line condition leaves out the delivery without lines.
    {"zryjmx", "Edit50", "P2", "djbh", {"K3", "K1"}},
    {"zryjhz", "Edit50", "P2", "sumwqsje", {"20", "15"}},
    // The details test the line's copy, the summaries the product record; a deleted product's
    // lines leave the summary once a product box is set.
    {"zryjmx", "Edit51", "新螺丝", "djbh", {}},
    {"zryjmx", "Edit51", "旧螺丝", "djbh", {"K1"}},
    {"zryjhz", "Edit51", "新螺丝", "sumwqsje", {"20"}},
    {"zryjhz", "Edit51", "螺", "sumwqsje", {"20", "35"}},
    {"zryjhz", "Edit51", "扳手", "", {}},
    {"zryjmx", "Edit62", "急件", "spbh", {"P1"}},
    {"zryjhz", "Edit62", "紧固", "", {"张三"}},
    {"zryjmx", "Edit51", "旧%丝", "djbh", {"K1"}}, // a typed "%" is a wildcard
    {"zryjmx", "ComboBox50", "个", "djbh", {}},    // the line writes no unit
    {"zryjhz", "ComboBox50", "个", "", {"", "张三"}},
    // The header's boxes.
    {"zryjmx", "Edit61", "K2", "djbh", {"K2"}},
    {"zryjmx", "Edit78", "XD01", "spbh", {"P1"}},
    {"zryjmx", "Edit55", "W2", "djbh", {"K2", "K4"}},
    {"zryjmx", "ComboBox51", "Y", "djbh", {"K1", "K1"}},
    {"zryjmx", "ComboBox52", "Y", "djbh", {"K5"}},
    {"zryjmx", "ComboBox52", "", "djbh", {"K3", "K1", "K5", "K1", "K2", "K4"}},
    {"zryjmx", "ComboBox120", "乙", "djbh", {}},
    // A quote is a letter like any other; blanks are a condition of their own.
    {"zryjmx", "Edit56", "O'Neil", "djbh", {}},
    {"zryjhz", "Edit58", " ", "", {}},
    {"bmyjmx", "Edit77", " ", "djbh", {}},
};

class PerformanceRows : public Performance, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(PerformanceRows, Listed) {
    const RowsCase& c = GetParam();
    // Inputs left out keep the dialog's defaults, among them the voided box at "N", which is why
    // K5 is missing from most cases.
    frames::ReportWindowFrame* w = *c.box ? query(c.member, {{c.box, QString::fromUtf8(c.text)}})
                                          : query(c.member);
    EXPECT_TRUE(rec->texts().isEmpty()) << rec->lastText().toStdString();
    // An empty key stands for the report's own name column, so one form of case serves all four
    // roles and the department.
    const QString key = *c.key ? QString::fromLatin1(c.key) : nameField(QString::fromLatin1(c.member));
    // The statement is printed on failure, since it shows which condition or order went wrong.
    EXPECT_EQ(values(w, key.toLatin1().constData()), c.rows) << statementOf(w).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Members, PerformanceRows, ::testing::ValuesIn(kRowsCases));

// Compares the generated SQL letter by letter at its start and end, double blanks included, so
// even a change of spacing shows up here. The conditions in the middle are left to the row tests.
TEST_F(Performance, StatementsOfTheMembers) {
    struct Expect {
        const char* member;
        const char* tail;
    };
    // A listing sorts by name, customer, product and date. A summary groups by code and name but
    // sorts by name alone, so two codes of one name have no fixed order between them.
    for (const Expect& e : {Expect{"bmyjmx", " order by a.bmmc,a.wldwbh,b.spbh,a.kdrq "},
                            Expect{"zryjmx", " order by a.zrxm,a.wldwbh,b.spbh,a.kdrq "},
                            Expect{"kfyyjmx", " order by a.kfyxm,a.wldwbh,b.spbh,a.kdrq "},
                            Expect{"gdyyjmx", " order by a.gdyxm,a.wldwbh,b.spbh,a.kdrq "},
                            Expect{"ywyyjmx", " order by a.ywyxm,a.wldwbh,b.spbh,a.kdrq "},
                            Expect{"bmyjhz", " group by a.bmbh,a.bmmc  order by a.bmmc "},
                            Expect{"zryjhz", " group by a.zrbh,a.zrxm  order by a.zrxm "},
                            Expect{"kfyyjhz", " group by a.kfybh,a.kfyxm  order by a.kfyxm "},
                            Expect{"gdyyjhz", " group by a.gdybh,a.gdyxm  order by a.gdyxm "},
                            Expect{"ywyyjhz", " group by a.ywybh,a.ywyxm  order by a.ywyxm "}}) {
        frames::ReportWindowFrame* w = open(e.member);
        // The first listing is empty.
        EXPECT_TRUE(statementOf(w).contains(QLatin1String(" where 1=2"))) << e.member;
        EXPECT_EQ(w->ADOQuery1->recordCount(), 0);
        // The returned window is not needed: query reuses the one opened above, so w already holds
        // the new statement.
        query(e.member);
        const QString sql = statementOf(w);
        EXPECT_TRUE(sql.endsWith(QLatin1String(e.tail))) << sql.toStdString();
        const bool summary = QByteArray(e.member).endsWith("hz");
        const QString own = nameField(QString::fromLatin1(e.member));
        // The summary selects only the name and the total, although it also groups by the code.
        // That is how two rows can show the same name.
        const QString select =
            summary ? QStringLiteral("select  a.%1,  sum(b.je) as sumwqsje  from  (( sp_xschb as a left join "
                                     "sp_xschjlb as b  on a.djbh=b.djbh)  left join sp_spb as c  on "
                                     "b.spbh=c.spbh) ")
                          .arg(own)
                    : QStringLiteral(
                          "select  a.djbh,a.kdrq,a.jbrxm,a.wldwbh,a.wldwmc,a.dz,a.dh,a.cz,a.lxr_xm,a.lxr_bm,"
                          "a.lxr_lxdh,a.sfsh,a.sfzf,a.fkqx,a.ckmc,a.hsl,a.jzfs,a.wldwdh,a.zrxm,a.kfyxm,a.gdyxm,"
                          "a.ywyxm,a.bmmc,  b.spbh,b.spmc,b.sptxm,b.spgg,b.spdwmc,b.spflmc,b.sl,b.dj,b.je,b.bz,"
                          "b.dddh  from  ( sp_xschb as a left join sp_xschjlb as b  on a.djbh=b.djbh) ");
        EXPECT_TRUE(sql.startsWith(select)) << sql.toStdString();
        EXPECT_TRUE(sql.contains(summary ? QLatin1String("left join sp_spb as c")
                                         : QLatin1String("left join "
                                                         "sp_xschjlb")))
            << sql.toStdString();
        // Only the summaries join the product table, so a listing must not mention it anywhere,
        // not even in a condition.
        EXPECT_EQ(sql.contains(QLatin1String("sp_spb")), summary) << sql.toStdString();
        // Voided deliveries are the 作废 box's alone.
        EXPECT_FALSE(sql.contains(QLatin1String("<>'Y'"))) << sql.toStdString();
    }
}

// Takes the default conditions away one after another on the same dialog: first the voided box,
// then the two delivery dates.
TEST_F(Performance, VoidedEmptiedAndDatesUntickedListEveryLineWithoutACondition) {
    frames::ReportWindowFrame* w = open("zryjmx");
    auto d = dialog("zryjmx");
    setText(d.get(), QStringLiteral("ComboBox52"), QString());
    d->SpeedButton1Click();
    ASSERT_EQ(values(w, "djbh"), (QStringList{"K3", "K1", "K5", "K1", "K2", "K4"}));
    // The voided delivery red, the audited one blue (row 0 is the current row).
    auto* m = w->DBGridEh1->model();
    // Row 2 is K5, voided and not audited. Row 1 is the audited K1, and row 4 is K2, which is
    // neither and so has no colour.
    EXPECT_EQ(m->index(2, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(m->index(1, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
    EXPECT_FALSE(m->index(4, 1).data(Qt::ForegroundRole).isValid());

    for (const char* box : {"DateTimePicker1", "DateTimePicker2"})
        d->findChild<frames::DateTimePicker*>(QLatin1String(box))->setChecked(false);
    d->SpeedButton1Click();
    // K6 joins from last month. It comes before K1 because both are P1 lines of W1 and K6 has the
    // earlier date.
    EXPECT_EQ(values(w, "djbh"), (QStringList{"K3", "K6", "K1", "K5", "K1", "K2", "K4"}));
    // With no condition left the word itself has to go, since a where with nothing after it would
    // be invalid SQL.
    EXPECT_FALSE(statementOf(w).contains(QLatin1String("where"))) << statementOf(w).toStdString();
    EXPECT_TRUE(rec->texts().isEmpty());
}

// Grouping by name alone would give one 张三 with 142; the two codes have to stay apart as 135 and
// 7.
TEST_F(Performance, SummaryWithVoidedTotalsEachCodeOfOneNameApart) {
    frames::ReportWindowFrame* w = query("zryjhz", {{"ComboBox52", QString()}});
    EXPECT_EQ(values(w, "zrxm"), (QStringList{"", "张三", "张三", "李四"}));
    QStringList sums = values(w, "sumwqsje");
    ASSERT_EQ(sums.size(), 4);
    // R1 has 20 + 15 + 100 = 135 with the voided K5, and R2 has 7. The statement sorts by name
    // only, so the database may return the two in either order and both are accepted.
    EXPECT_EQ(sums.mid(1, 2) == (QStringList{"135", "7"}) || sums.mid(1, 2) == (QStringList{"7", "135"}), true)
        << sums.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(sums[0], QStringLiteral("20"));
}

// The line columns of K4 are null. The grid shows such a number as 0 but leaves such a text empty.
TEST_F(Performance, ADeliveryWithoutLinesReadsZeroInItsFigures) {
    frames::ReportWindowFrame* w = query("zryjmx");
    // The checks below use row 4, so K4 has to be there first.
    ASSERT_EQ(values(w, "djbh").value(4), QStringLiteral("K4"));
    for (const char* field : {"sl", "dj", "je"}) {
        const int col = w->DBGridEh1->columnIndex(field);
        ASSERT_GE(col, 0) << field;
        EXPECT_EQ(w->DBGridEh1->displayText(4, col), QStringLiteral("0")) << field;
    }
    EXPECT_EQ(w->DBGridEh1->displayText(4, w->DBGridEh1->columnIndex("spmc")), QString());
    // Counted as a row; the sums over the lines.
    EXPECT_EQ(w->DBGridEh1->footerValue(0, 1), QStringLiteral("5"));
    // K4 adds nothing to the quantity, 2 + 3 + 1 + 4 = 10, though it is one of the 5 rows counted.
    EXPECT_DOUBLE_EQ(w->DBGridEh1->footerValue(w->DBGridEh1->columnIndex("sl"), 1).toDouble(), 2 + 3 + 1 + 4);
    EXPECT_DOUBLE_EQ(w->DBGridEh1->footerValue(w->DBGridEh1->columnIndex("je"), 1).toDouble(), 20 + 15 + 7 + 20);

    // A director whose deliveries have no lines totals 0.
    frames::ReportWindowFrame* s = query("zryjhz");
    ASSERT_EQ(values(s, "zrxm").value(3), QStringLiteral("李四"));
    EXPECT_EQ(s->DBGridEh1->displayText(3, 1), QStringLiteral("0"));
    EXPECT_EQ(s->DBGridEh1->footerValue(0, 1), QStringLiteral("4"));
    // 20 + 35 + 7 = 62, the same total as under the listing's amount column, since both cover the
    // same deliveries.
    EXPECT_DOUBLE_EQ(s->DBGridEh1->footerValue(1, 1).toDouble(), 20 + 35 + 7);
}

// The five detail reports: when they open and with no matching delivery the row count shows 0
// and the sums are empty; when rows come back so do the sums.
TEST_F(Performance, AnEmptyResultCountsNoRowAndLeavesTheSumsEmpty) {
    int details = 0;
    for (const analysis::Member& m : analysis::members()) {
        if (!QLatin1String(m.name).endsWith(QLatin1String("yjmx"))) continue;
        // Names the report in each failure message inside the loop.
        SCOPED_TRACE(m.name);
        ++details;
        // The opening state has to come first, while the window has not been queried. The second
        // pass runs a real query for a delivery number that does not exist.
        for (const bool opening : {true, false}) {
            frames::ReportWindowFrame* w = opening ? open(m.name)
                                                   : query(m.name, {{"Edit61", QStringLiteral("无此单")}});
            grid::DBGrid* g = w->DBGridEh1;
            ASSERT_EQ(w->ADOQuery1->recordCount(), 0);
            EXPECT_EQ(g->footerValue(0, 1), QStringLiteral("0"));
            for (const char* field : {"sl", "je"}) {
                const int col = g->columnIndex(QString::fromLatin1(field));
                ASSERT_GE(col, 0) << field;
                EXPECT_EQ(g->footerValue(col, 0), field == QLatin1String("sl") ? "总计" : "总额") << field;
                EXPECT_EQ(g->footerValue(col, 1), QString()) << field;
                // The number behind the footer has to be missing too, not just hidden in the text
                // shown.
                EXPECT_FALSE(g->footerNumber(col, 1).isValid()) << field;
            }
        }
        // Run again on the same window, to show that the empty sums do not stick once rows are
        // there.
        frames::ReportWindowFrame* w = query(m.name);
        ASSERT_GT(w->ADOQuery1->recordCount(), 0);
        EXPECT_FALSE(w->DBGridEh1->footerValue(w->DBGridEh1->columnIndex("je"), 1).isEmpty());
        // Deleting the window here relies on the registry forgetting it, because TearDown deletes
        // whatever current() still returns.
        delete w;
    }
    // Catches a change of names that would let the loop pass without testing anything.
    EXPECT_EQ(details, 5);
}

TEST_F(Performance, ColumnsAndSettingsOfTheTen) {
    const QStringList names{"zrxm", "kfyxm", "gdyxm", "ywyxm", "bmmc"};
    for (const analysis::Member& m : analysis::members()) {
        const QString member = QLatin1String(m.name);
        // Passes over the reports of the family that do not credit anyone.
        if (!member.contains(QLatin1String("yj"))) continue;
        frames::ReportWindowFrame* w = open(m.name);
        const QList<frames::ReportColumn>& cols = w->descriptor().columns;
        const QString own = nameField(member);
        ASSERT_FALSE(cols.isEmpty());
        // The name a report is about stands in its first column, whichever role it serves.
        EXPECT_EQ(cols[0].field, own) << m.name;
        EXPECT_EQ(w->DBGridEh1->footerValue(0, 0), QStringLiteral("记录数"));
        if (member.endsWith(QLatin1String("hz"))) {
            ASSERT_EQ(cols.size(), 2) << m.name;
            EXPECT_EQ(cols[0].width, 80);
            EXPECT_EQ(cols[1].field, QStringLiteral("sumwqsje"));
            EXPECT_EQ(cols[1].title, QStringLiteral("销售额"));
            EXPECT_EQ(cols[1].width, 120);
            EXPECT_EQ(w->DBGridEh1->footerValue(1, 0), QStringLiteral("总额"));
            EXPECT_FALSE(w->descriptor().columnChooser) << m.name;
            // With no column chooser to open, SpeedButton4 is the exit button and there is no
            // SpeedButton5. In the listings SpeedButton4 opens the chooser instead.
            EXPECT_EQ(w->SpeedButton4->text(), QStringLiteral("退出&Q"));
            EXPECT_EQ(w->SpeedButton5, nullptr);
            EXPECT_EQ(w->DBGridEh1->frozenCols(), 0) << m.name;
            EXPECT_FALSE(w->descriptor().statusColours);
            // What follows holds for the listings only.
            continue;
        }
        ASSERT_EQ(cols.size(), 34) << m.name;
        // The names a listing is not about keep their fixed order further right. For zryjmx,
        // columns 22 to 25 are kfyxm, gdyxm, ywyxm and bmmc.
        QStringList others = names;
        others.removeOne(own);
        QStringList at23;
        for (int i = 22; i < 26; ++i)
            at23 << cols[i].field;
        EXPECT_EQ(at23, others) << m.name;
        EXPECT_EQ(cols[1].field, QStringLiteral("wldwbh"));
        EXPECT_EQ(cols[10].field, QStringLiteral("sl"));
        EXPECT_EQ(cols[10].title, QStringLiteral("数量"));
        EXPECT_EQ(cols[12].field, QStringLiteral("je"));
        EXPECT_EQ(cols[33].field, QStringLiteral("bz"));
        EXPECT_EQ(cols[32].title, QStringLiteral("订单单号"));
        EXPECT_EQ(w->descriptor().chooserWidth, 180) << m.name;
        EXPECT_TRUE(w->descriptor().statusColours);
        EXPECT_EQ(w->SpeedButton4->text(), QStringLiteral("网格列&T"));
        EXPECT_EQ(w->DBGridEh1->frozenCols(), 2);
    }
}

// The dialogs are alike except for the boxes in the middle: a person has a code box and a name
// box, a department has one tree box.
TEST_F(Performance, DialogDefaultsAndTheRoleBoxes) {
    struct Role {
        const char* member;
        const char* code; // label of Edit57, "" for the department
        const char* name;
    };
    for (const Role& r : {Role{"zryjmx", "主任编号", "主任姓名"}, Role{"kfyyjhz", "开发员编号", "开发员姓名"},
                          Role{"gdyyjmx", "跟单员编号", "跟单员姓名"}, Role{"ywyyjhz", "业务员编号", "业务员姓名"},
                          Role{"bmyjmx", "", ""}, Role{"bmyjhz", "", ""}}) {
        open(r.member);
        auto d = dialog(r.member);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("查询"));
        const frames::ReportQuerySpec& s = d->descriptor();
        EXPECT_TRUE(s.fixedCondition.isEmpty());
        // A date range is one input with two pickers. The person's 20 inputs therefore hold 22
        // conditions, and the department, with one box fewer, has 19 inputs.
        EXPECT_EQ(s.inputs.size(), *r.code ? 20 : 19)
            << r.member; // the 22 conditions: two date ranges of two boxes
        QStringList labels;
        for (const frames::QueryInput& in : s.inputs)
            labels << in.label;
        if (*r.code) {
            EXPECT_EQ(labels.value(10), QString::fromUtf8(r.code));
            EXPECT_EQ(labels.value(11), QString::fromUtf8(r.name));
            // The boxes of the other kind must not exist at all, since a hidden one could still
            // add a condition.
            EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("Edit25")), nullptr);
        } else {
            EXPECT_EQ(labels.value(10), QStringLiteral("所属部门"));
            auto* dep = d->findChild<QLineEdit*>(QStringLiteral("Edit25"));
            ASSERT_NE(dep, nullptr);
            // The department can only be chosen through the picker button, so that its code and
            // the name shown stay together.
            EXPECT_TRUE(dep->isReadOnly());
            EXPECT_NE(d->findChild<QPushButton*>(QStringLiteral("SpeedButton17")), nullptr);
            EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("Edit57")), nullptr);
            // Alone on its row: the warehouse starts the next one, under the customer number.
            auto* wh = d->findChild<QComboBox*>(QStringLiteral("ComboBox120"));
            auto* customer = d->findChild<QLineEdit*>(QStringLiteral("Edit55"));
            EXPECT_GT(wh->mapTo(d.get(), QPoint()).y(), dep->mapTo(d.get(), QPoint()).y());
            EXPECT_EQ(wh->mapTo(d.get(), QPoint()).x(), customer->mapTo(d.get(), QPoint()).x());
        }
        EXPECT_EQ(labels.mid(0, 10), (QStringList{"商品编号", "商品名称%", "条形码%", "商品规格%", "分类名称",
                                                  "单位", "备注%", "单据编号", "客户编号", "客户名称%"}));
        // Counted from the end, because the middle holds two labels for a person and one for a
        // department. With the first ten, these eight cover the rest of the list: 10 + 2 + 8 = 20
        // or 10 + 1 + 8 = 19.
        EXPECT_EQ(labels.mid(labels.size() - 8), (QStringList{"结帐方式", "审核", "作废", "订单单号", "客户单号%",
                                                              "出库仓库", "出货日期", "收款期限"}));
        const auto combo = [&d](const char* n) { return d->findChild<QComboBox*>(QLatin1String(n)); };
        // This default keeps voided deliveries out; the statement has no fixed condition for them.
        EXPECT_EQ(combo("ComboBox52")->currentText(), QStringLiteral("N"));
        EXPECT_EQ(combo("ComboBox51")->currentText(), QString());
        // The counts are the rows stored in SetUp: 现金 and 月结, the unit 个, and the warehouse 甲.
        EXPECT_EQ(combo("ComboBox92")->count(), 2); // 结帐方式 at creation
        EXPECT_EQ(combo("ComboBox50")->count(), 1); // 单位 at showing
        EXPECT_EQ(combo("ComboBox120")->count(), 1);
        EXPECT_TRUE(d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker1"))->checked());
        EXPECT_FALSE(d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker5"))->checked());
    }
}

// Checks the layout by where the boxes really stand, which needs the dialog to be shown first so
// that positions are worked out.
TEST_F(Performance, DialogRowsTwoToARowTopToBottom) {
    open("zryjmx");
    auto d = dialog("zryjmx");
    // Left and right box of each row, from top to bottom. A new input that moves the others has to
    // be entered here in its place.
    const char* const rows[][2] = {
        {"Edit50", "Edit51"},
        {"Edit52", "Edit53"},
        {"Edit54", "ComboBox50"},
        {"Edit62", "Edit61"},
        {"Edit55", "Edit56"},
        {"Edit57", "Edit58"},
        {"ComboBox120", "ComboBox92"},
        {"Edit78", "Edit77"},
        {"ComboBox51", "ComboBox52"},
        {"DateTimePicker1", "DateTimePicker2"},
        {"DateTimePicker5", "DateTimePicker6"},
    };
    const auto at = [&d](const char* name) {
        // Positions are taken relative to the dialog, because boxes may sit in different parent
        // widgets and their own coordinates could not be compared.
        auto* w = d->findChild<QWidget*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w ? w->mapTo(d.get(), QPoint()) : QPoint();
    };
    // Starts below zero so that a first row at the very top would pass too.
    int above = -1;
    for (const auto& row : rows) {
        const QPoint left = at(row[0]);
        const QPoint right = at(row[1]);
        EXPECT_EQ(left.y(), right.y()) << row[0] << " beside " << row[1];
        EXPECT_LT(left.x(), right.x()) << row[0];
        EXPECT_GT(left.y(), above) << row[0];
        above = left.y();
        // The left boxes stand in one column.
        EXPECT_EQ(left.x(), at("Edit50").x()) << row[0];
    }
}

TEST_F(Performance, NumbersAndFlagsTurnUpperCase) {
    open("zryjmx");
    auto d = dialog("zryjmx");
    for (const char* box : {"Edit61", "Edit78", "ComboBox51", "ComboBox52"}) {
        // The search by name finds a plain box. For a combo box the typing goes into its inner
        // line edit, which exists only when the box is editable.
        QLineEdit* e = d->findChild<QLineEdit*>(QLatin1String(box));
        if (auto* c = d->findChild<QComboBox*>(QLatin1String(box))) e = c->lineEdit();
        ASSERT_NE(e, nullptr) << box;
        // ComboBox52 starts with "N", which would otherwise stay in front of the typed text.
        e->clear();
        // Key events are sent one by one, so the box is tested as when someone types and not as
        // when a program sets its text.
        QTest::keyClicks(e, QStringLiteral("kd2403"));
        EXPECT_EQ(e->text(), QStringLiteral("KD2403")) << box;
    }
    // The customer's order number keeps its case.
    auto* mine = d->findChild<QLineEdit*>(QStringLiteral("Edit77"));
    QTest::keyClicks(mine, QStringLiteral("kd2403"));
    EXPECT_EQ(mine->text(), QStringLiteral("kd2403"));
}

// Both pickers are answered by a handler on the recorder instead of a person, so the handler has
// to be set before the button is clicked.
TEST_F(Performance, StaffPickerFillsTheCodeAndTheDepartmentTreeTakesTheBranchOrClearsAtTheRoot) {
    frames::ReportWindowFrame* w = open("zryjmx");
    auto d = dialog("zryjmx");
    rec->onModal([](QDialog*) {
        // Stands in for the staff picker: it leaves the choice in the shared variable and accepts,
        // as the calling dialog expects.
        ry_select = {QStringLiteral("R2"), QStringLiteral("张三"), {}, {}, 2};
        return int(QDialog::Accepted);
    });
    d->findChild<QPushButton*>(QStringLiteral("SpeedButton4"))->click();
    EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("Edit57"))->text(), QStringLiteral("R2"));
    // Only the code is filled in. A name as well would be a second condition, and R2 is needed
    // alone, since R1 is also called 张三.
    EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("Edit58"))->text(), QString());
    d->SpeedButton1Click();
    EXPECT_EQ(values(w, "djbh"), QStringList{"K2"});
    d->reject();
    // The choice is a global and would otherwise be carried into later tests.
    ry_select = {};

    // The department picker's own tree: a branch, then its root.
    frames::ReportWindowFrame* dep = open("bmyjhz");
    auto dd = dialog("bmyjhz");
    QString chosen = QStringLiteral("00000001");
    // The handler holds chosen by reference, so changing the variable later makes the same handler
    // pick another node. The real tree is used here, which tests the picker along with the dialog.
    rec->onModal([&chosen](QDialog* dlg) {
        auto* tree = qobject_cast<frames::CodeTreeFrame*>(dlg);
        EXPECT_NE(tree, nullptr);
        if (!tree) return int(QDialog::Rejected);
        // Walks all levels of the tree and makes the node with the wanted code current; the button
        // then takes the current node.
        for (QTreeWidgetItemIterator it(tree->TreeView1); *it; ++it)
            if (frames::nodeCode(*it) == chosen) tree->TreeView1->setCurrentItem(*it);
        tree->SpeedButton6->click();
        return int(QDialog::Accepted);
    });
    auto* box = dd->findChild<QLineEdit*>(QStringLiteral("Edit25"));
    dd->findChild<QPushButton*>(QStringLiteral("SpeedButton17"))->click();
    // The box shows the department's name while the condition uses its code.
    EXPECT_EQ(box->text(), QStringLiteral("销售部"));
    dd->SpeedButton1Click();
    // The like condition on the code also brings in 一组, whose code 000000010001 begins with
    // 00000001.
    EXPECT_EQ(values(dep, "bmmc"), (QStringList{"一组", "销售部"}));
    EXPECT_TRUE(statementOf(dep).contains(QLatin1String("a.bmbh like"))) << statementOf(dep).toStdString();
    // The root stands for no particular department, so choosing it has to remove the condition set
    // before.
    chosen = QStringLiteral("0000");
    dd->findChild<QPushButton*>(QStringLiteral("SpeedButton17"))->click();
    EXPECT_EQ(box->text(), QString());
    // The hidden code has to go along with the text, or the report would still be limited while
    // the box looks empty.
    EXPECT_EQ(dd->code(QStringLiteral("Edit25")), QString());
    dd->SpeedButton1Click();
    EXPECT_EQ(values(dep, "bmmc"), (QStringList{"一组", "二部", "销售部"}));
    EXPECT_FALSE(statementOf(dep).contains(QLatin1String("bmbh like")));
    // Closing the dialog frees the department picker.
    dd->reject();
    const shell::FormFactory* picker = shell::findForm(QStringLiteral("Tsp_bmselect_frm"));
    ASSERT_NE(picker, nullptr);
    // The department picker lives on between the two clicks and is freed with the dialog, so none
    // may be left in the registry.
    EXPECT_EQ(picker->current(), nullptr);
    bm_select = {};
    EXPECT_TRUE(rec->texts().isEmpty()) << rec->lastText().toStdString();
}

// Covers two failures: input refused before any query, and a query that the database rejects. Each
// has its own message.
TEST_F(Performance, BadWarehouseListAndDatabaseFailureHaveTheirMessages) {
    frames::ReportWindowFrame* w = query("zryjhz");
    ASSERT_EQ(w->ADOQuery1->recordCount(), 4);
    auto d = dialog("zryjhz");
    // A slash at the end alone is refused, while "/甲/", with one at both ends, is accepted below.
    // All the deliveries are from 甲, so the accepted list changes no rows.
    setText(d.get(), QStringLiteral("ComboBox120"), QStringLiteral("甲/"));
    d->SpeedButton1Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("出库仓库不规范!"));
    EXPECT_EQ(w->ADOQuery1->recordCount(), 4); // the window's rows as they were
    setText(d.get(), QStringLiteral("ComboBox120"), QStringLiteral("/甲/"));
    d->SpeedButton1Click();
    EXPECT_EQ(w->ADOQuery1->recordCount(), 4);
    // Empties the recorder so that the message checked next can only come from the failing query.
    rec->clear();
    // The summary groups by this column, so renaming it makes the database itself reject the
    // statement.
    run(QStringLiteral("alter table sp_xschb rename column zrbh to zrbh_gone"), {});
    d->SpeedButton1Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("查询过程中出现错误!"));
    EXPECT_TRUE(d->isVisible()); // the dialog stays for another try
}

// Pictures for a person to look at, where INVFREE_SHOTS points.
TEST_F(Performance, Screenshot) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP() << "INVFREE_SHOTS not set";
    QDir().mkpath(dir);
    for (const char* name : {"zryjmx", "bmyjhz"}) {
        frames::ReportWindowFrame* w = open(name);
        auto d = dialog(name);
        // Emptying the voided box brings K5 into the pictures, so that the listing also has a red
        // row to look at.
        setText(d.get(), QStringLiteral("ComboBox52"), QString());
        QApplication::processEvents();
        // The dialog is grabbed before its run, while it still shows the inputs as set.
        d->grab().save(dir + QStringLiteral("/%1-dialog.png").arg(QLatin1String(name)));
        d->SpeedButton1Click();
        w->resize(1200, 400);
        QApplication::processEvents();
        w->grab().save(dir + QStringLiteral("/%1-rows.png").arg(QLatin1String(name)));
        w->N1Click();
        const QString pdf = dir + QStringLiteral("/%1.pdf").arg(QLatin1String(name));
        ASSERT_TRUE(w->frReport1->exportPdf(pdf));
        // As the result is ignored, a missing converter leaves the PDF without page pictures and
        // does not fail the test.
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
                           dir + QStringLiteral("/%1-page").arg(QLatin1String(name))});
    }
}

} // namespace
