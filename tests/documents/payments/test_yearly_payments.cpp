/*
 * Holds the four yearly payment reports to one set of parameterised tests, with the differences in
 * table, dialog, wording and rights code coming from a Member. A typical test inserts payments,
 * opens the report, sets a year in its query dialog, runs the query and compares grid text,
 * footers, chart and titles with literals. Month reports show twelve fixed rows and a chart, while
 * partner reports show a row per partner with a column per month, so shared tests branch on
 * partnerReport() and often return early. Two aliases of the fixture carry the tests that suit one
 * kind only.
 */
#include "frames/report_query.h"
#include "frames/report_window.h"
#include "platform/chart/barchart.h"
#include "platform/office/workbook.h"
#include "platform/report/report.h"
#include "shell/sp_main.h"
#include "shell/sp_public_unit.h"
#include "support/report_fixture.h"
#include "support/members.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One side of the yearly payment reports: the month report with its chart, or the partner one.
struct Member {
    const char* report;
    const char* dialog;
    const char* table;
    const char* amount; // "收款额"
    const char* right;  // the query code; print, design and export follow it
    const char* menu;   // the main window's handler
    bool byPartner;
};

// gtest finds this by argument-dependent lookup and prints the report name in failures instead of
// the raw bytes of the struct.
void PrintTo(const Member& m, std::ostream* os) { *os << m.report; }

// Each payment table serves one month form and one partner form, so both views are tested over the
// same kind of data.
const Member kMembers[] = {
    {"Tsp_nfskeb_frm", "Tsp_nfskebfind_frm", "sp_skdb", "收款额", "07a5f1z", "N708Click", false},
    {"Tsp_nffkeb_frm", "Tsp_nffkebfind_frm", "sp_fkdb", "付款额", "07a6f1z", "N709Click", false},
    {"Tsp_wldwnfskeb_frm", "Tsp_wldwnfskebfind_frm", "sp_skdb", "收款额", "07a7f1z", "N710Click", true},
    {"Tsp_wldwnffkeb_frm", "Tsp_wldwnffkebfind_frm", "sp_fkdb", "付款额", "07a8f1z", "N711Click", true},
};

QString u(const char* text) { return QString::fromUtf8(text); }

class YearlyPayments : public ReportWindowTest<Member> {
protected:
    void TearDown() override {
        // These globals hold the picked region and industry. PartnersByRegionAndIndustry writes
        // them, and a choice left behind could filter the partners of the next test.
        dq_select = {};
        hy_select = {};
        ReportWindowTest<Member>::TearDown();
    }
    // A payment of partner at when, approved and voided as told.
    void payment(const char* djbh, const char* wldwbh, const char* when, double ze, const char* sfsh = "Y",
                 const char* sfzf = "N") {
        // A table name cannot be a bound parameter, so it goes in through arg() while the values
        // are bound.
        run(QStringLiteral("insert into %1 (djbh,wldwbh,kdrq,ze,sfsh,sfzf) values (:a,:b,:c,:d,:e,:f)")
                .arg(QString::fromLatin1(GetParam().table)),
            {u(djbh), u(wldwbh), u(when), ze, u(sfsh), u(sfzf)});
    }
    // Regions 0001 华北 with 00010001 北京, 0002 华南; industries 0001 五金.
    void partners() {
        // W2 sits in the sub-region, whose code starts with its parent's 0001, and has no
        // industry. Region 0001 therefore finds W1 and W2, industry 0001 finds W1 and W3, and both
        // together leave W1.
        run(u("insert into sp_wldwb (wldwbh,wldwmc,dqbh,dqmc,hybh,hymc) values "
              "('W1','甲公司','0001','华北','0001','五金'),('W2','乙公司','00010001','北京','',''),"
              "('W3','丙公司','0002','华南','0001','五金')"),
            {});
    }
    static void setYear(QWidget* d, int year) {
        auto* y = d->findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"));
        // ASSERT_NE needs a function returning void and leaves only this helper; the caller
        // carries on after a failure.
        ASSERT_NE(y, nullptr);
        y->setDate(QDate(year, 1, 1));
    }
    void runYear(frames::ReportQueryFrame* d, int year) {
        setYear(d, year);
        d->SpeedButton1Click();
    }
    // The rows as "field|field;…" of the given fields.
    static QString rows(frames::ReportWindowFrame* w, std::initializer_list<const char*> fields) {
        // Reads the grid's display text, not the query's values, so formatting is compared too.
        // Empty cells keep their separators: a partner without name and region reads "W9|||80". An
        // empty query gives an empty string.
        QStringList out;
        db::Query* q = w->ADOQuery1;
        for (int r = 0; r < q->recordCount(); ++r) {
            QStringList row;
            for (const char* f : fields)
                row << w->DBGridEh1->displayText(r, w->DBGridEh1->columnIndex(QString::fromLatin1(f)));
            out << row.join(QLatin1Char('|'));
        }
        return out.join(QLatin1Char(';'));
    }
    static QString footer(frames::ReportWindowFrame* w, const char* field) {
        return w->DBGridEh1->footerValue(w->DBGridEh1->columnIndex(QString::fromLatin1(field)), 1);
    }
    bool partnerReport() const { return GetParam().byPartner; }
};

TEST_P(YearlyPayments, OpensWithTheTwelveMonthsOrNoPartner) {
    auto* w = open();
    ASSERT_NE(w, nullptr);
    const QString amount = u(GetParam().amount);
    EXPECT_EQ(w->windowTitle(), (partnerReport() ? u("往来单位年份") : u("年份")) + amount + u("表"));
    if (partnerReport()) {
        EXPECT_EQ(w->ADOQuery1->recordCount(), 0);
        EXPECT_EQ(w->DBGridEh1->columnByField(QStringLiteral("allyear"))->title, amount + u("|全年"));
        EXPECT_EQ(w->DBGridEh1->columnByField(QStringLiteral("month03"))->title, amount + u("|03月"));
        EXPECT_EQ(w->DBGridEh1->frozenCols(), 2);
        // The partner form's DBChart1 is null, so the chart checks below must not be reached.
        return;
    }
    // The month rows exist before any query has run, each with a shown zero.
    EXPECT_EQ(rows(w, {"yearmonth", "sumwqsje"}),
              u("01月|0;02月|0;03月|0;04月|0;05月|0;06月|0;07月|0;08月|0;09月|0;10月|0;11月|0;12月|0"));
    EXPECT_EQ(w->DBChart1->title(), amount + u("图表"));
    EXPECT_EQ(w->DBChart1->categories().size(), 12);
    EXPECT_EQ(w->DBChart1->seriesName(0), amount);
    // The title has no year yet; after a query for 2024 it starts with 2024年.
    EXPECT_EQ(w->YearlyReportTitle, amount + u("表"));
    QStringList exports;
    for (QAction* a : w->PopupMenu2->actions())
        if (!a->isSeparator()) exports << a->text();
    EXPECT_EQ(exports, (QStringList{u("年份") + amount + u("列表"), u("年份") + amount + u("图表")}));
}

TEST_P(YearlyPayments, EachPaymentCountsInItsMonthOfTheYear) {
    partners();
    // The amounts are powers of two, so a sum tells exactly which payments went into it. The year
    // 2024 gives 47 = 1+2+4+8+32, which leaves out 16 (voided), 64 (next year) and 128 (year
    // before). The times test the edges: the last minute of January, midnight on 1 February and
    // the last second of 2023.
    const struct {
        const char *djbh, *when, *sfsh, *sfzf;
        double ze;
    } cases[] = {
        {"P1", "2024-01-31 23:59:00", "Y", "N", 1},   // 01月
        {"P2", "2024-02-01 00:00:00", "Y", "N", 2},   // 02月
        {"P3", "2024-02-29 00:00:00", "Y", "N", 4},   // 02月
        {"P4", "2024-12-31 00:00:00", "Y", "N", 8},   // 12月 and the year
        {"P5", "2024-05-10 00:00:00", "Y", "Y", 16},  // voided: nowhere
        {"P6", "2024-05-11 00:00:00", "N", "N", 32},  // unapproved: its month
        {"P7", "2025-01-01 00:00:00", "Y", "N", 64},  // the next year
        {"P8", "2023-12-31 23:59:59", "Y", "N", 128}, // the year before
    };
    for (const auto& c : cases)
        payment(c.djbh, "W1", c.when, c.ze, c.sfsh, c.sfzf);
    auto* w = open();
    auto d = dialog();
    runYear(d.get(), 2024);
    EXPECT_TRUE(rec->messages().isEmpty()) << rec->lastText().toStdString();
    const QString amount = u(GetParam().amount);
    if (partnerReport()) {
        // The same payments lie across one row here: February is 2+4 = 6 and the unapproved 32
        // stays in May.
        EXPECT_EQ(rows(w, {"wldwbh", "wldwmc", "allyear", "month01", "month02", "month05", "month12"}),
                  u("W1|甲公司|47|1|6|32|8"));
        return;
    }
    EXPECT_EQ(rows(w, {"sumwqsje"}), QStringLiteral("1;6;0;0;32;0;0;0;0;0;0;8"));
    EXPECT_EQ(footer(w, "sumwqsje"), QStringLiteral("47"));
    EXPECT_EQ(w->DBChart1->title(), u("2024年") + amount + u("图表"));
    EXPECT_EQ(w->YearlyReportTitle, u("2024年") + amount + u("表"));
    // The year goes into the chart's title but not into the name of its series.
    EXPECT_EQ(w->DBChart1->seriesName(0), amount);
    EXPECT_EQ(w->DBChart1->seriesValues(0), (QList<double>{1, 6, 0, 0, 32, 0, 0, 0, 0, 0, 0, 8}));
    // The dialog stays open: the next year runs at once.
    runYear(d.get(), 2025);
    // Only P7 falls in 2025. A leftover of the 2024 run would show up in the other months.
    EXPECT_EQ(rows(w, {"sumwqsje"}), QStringLiteral("64;0;0;0;0;0;0;0;0;0;0;0"));
    EXPECT_EQ(w->DBChart1->title(), u("2025年") + amount + u("图表"));
    // The list goes to a workbook under its title.
    rec->chooseFile(homeFile(QStringLiteral("list.xlsx")));
    w->MenuItem1->trigger();
    bool ok = false;
    const office::SheetRows sheet = office::readXlsx(homeFile(QStringLiteral("list.xlsx")), &ok);
    ASSERT_TRUE(ok);
    // Row 0 is the title and the months start at row 2, so January is sheet[2], holding 64 from
    // the 2025 run. The size check must stop the test before these rows are indexed.
    ASSERT_GE(sheet.size(), 2 + 12);
    EXPECT_EQ(sheet[0][0].toString(), u("年份") + amount + u("列表"));
    EXPECT_DOUBLE_EQ(sheet[2][1].toDouble(), 64);
    // The printed report carries the title in Memo40.
    QString memo40;
    // The memo is read while the modal dialog is up, then the dialog is rejected to let N1Click
    // return. If Memo40 is not found, memo40 stays empty and the comparison below fails without a
    // null access.
    rec->onModal([&](QDialog*) {
        if (const report::ReportObject* o = w->frReport1->findObject(QStringLiteral("Memo40"))) memo40 = o->text;
        return int(QDialog::Rejected);
    });
    w->N1Click();
    // The handler refers to the local memo40, so it is removed once the dialog is done.
    rec->onModal({});
    EXPECT_EQ(memo40, u("2025年") + amount + u("表"));
}

TEST_P(YearlyPayments, AYearWithoutPaymentsShowsZerosOrNoPartner) {
    // The table is not empty, so the zeros below come from the choice of year and not from a lack
    // of data.
    payment("P1", "W1", "2023-03-01 00:00:00", 5);
    auto* w = open();
    auto d = dialog();
    runYear(d.get(), 2024);
    EXPECT_TRUE(rec->messages().isEmpty()) << rec->lastText().toStdString();
    if (partnerReport()) {
        EXPECT_EQ(w->ADOQuery1->recordCount(), 0);
        EXPECT_EQ(footer(w, "wldwbh"), QStringLiteral("0"));
        return;
    }
    EXPECT_EQ(rows(w, {"sumwqsje"}), QStringLiteral("0;0;0;0;0;0;0;0;0;0;0;0"));
    // This footer counts rows, twelve even when each amount is zero, while the one under sumwqsje
    // adds the amounts.
    EXPECT_EQ(footer(w, "yearmonth"), QStringLiteral("12"));
    EXPECT_EQ(footer(w, "sumwqsje"), QStringLiteral("0"));
}

TEST_P(YearlyPayments, ADatabaseFailureSaysSoAndKeepsTheDialog) {
    payment("P1", "W1", "2024-03-05 00:00:00", 10);
    auto* w = open();
    auto d = dialog();
    // Dropped only after the window and dialog are open, so that the failure hits the year query
    // and not the opening.
    run(QStringLiteral("drop table %1").arg(QString::fromLatin1(GetParam().table)), {});
    runYear(d.get(), 2024);
    EXPECT_EQ(rec->lastText(), u("查询过程中出现错误!"));
    EXPECT_FALSE(w->ADOQuery1->active());
    EXPECT_TRUE(d->isVisible());
    if (partnerReport()) return;
    // The bars follow the empty list; the titles stay those before the query.
    EXPECT_TRUE(w->DBChart1->seriesValues(0).isEmpty());
    EXPECT_EQ(w->YearlyReportTitle, u(GetParam().amount) + u("表"));
}

using PartnerYearlyPayments = YearlyPayments;
using MonthYearlyPayments = YearlyPayments;

TEST_P(PartnerYearlyPayments, PartnersByRegionAndIndustry) {
    partners();
    payment("P1", "W1", "2024-03-05 00:00:00", 10);
    payment("P2", "W2", "2024-03-06 00:00:00", 20);
    payment("P3", "W2", "2024-07-06 00:00:00", 1);
    payment("P4", "W3", "2024-11-06 00:00:00", 40);
    payment("P5", "W9", "2024-03-07 00:00:00", 80); // no longer in sp_wldwb
    auto* w = open();
    auto d = dialog();
    runYear(d.get(), 2024);
    // Payments in March only: the year and March, the other months "0".
    EXPECT_EQ(rows(w, {"wldwbh", "wldwmc", "dqmc", "allyear", "month02", "month03", "month07"}),
              u("W1|甲公司|华北|10|0|10|0;W2|乙公司|北京|21|0|20|1;W3|丙公司|华南|40|0|0|0;W9|||80|0|80|0"));
    // 10+20+80: the payment of W9 counts although no partner record matches it.
    EXPECT_EQ(footer(w, "month03"), QStringLiteral("110"));
    struct Pick {
        const char* box;
        frames::Picker picker;
        const char *code, *name;
        // In these cases 2 goes with a choice that takes effect and 1 with one that is ignored,
        // although code and name are filled in both.
        int counter;
        const char* partners;
    };
    const Pick picks[] = {
        // A region takes in its sub-regions; the missing partner drops out.
        {"SpeedButton4", frames::Picker::Region, "0001", "华北", 2, "W1,W2"},
        // Closed without a choice: the last one stays.
        {"SpeedButton4", frames::Picker::Region, "0002", "华南", 1, "W1,W2"},
        {"SpeedButton3", frames::Picker::Industry, "0001", "五金", 2, "W1"},
        // The root of the tree clears the region.
        {"SpeedButton4", frames::Picker::Region, "", "", 2, "W1,W3"},
    };
    // The picks build on each other in one dialog, so their order matters. Region 0001 gives W1
    // and W2, the ignored pick changes nothing, industry 0001 narrows this to W1, and clearing the
    // region leaves the industry alone, which brings in W3.
    for (const Pick& p : picks) {
        SCOPED_TRACE(p.partners);
        // Stands in for the user at the picker: it writes the global that the picker would fill
        // and closes the dialog. The result is Accepted even for the ignored pick, so it is the
        // counter that tells the two apart.
        rec->onModal([&](QDialog*) {
            Tsp_fl& choice = p.picker == frames::Picker::Region ? dq_select : hy_select;
            choice = {u(p.code), u(p.name), p.counter};
            return int(QDialog::Accepted);
        });
        button(d.get(), p.box)->click();
        rec->onModal({});
        d->SpeedButton1Click();
        EXPECT_EQ(column(w, "wldwbh").join(QLatin1Char(',')), QString::fromLatin1(p.partners));
    }
    EXPECT_TRUE(rec->messages().isEmpty()) << rec->lastText().toStdString();
}

// The partners' report is a plain grid: no chart, no picture export.
TEST_P(PartnerYearlyPayments, HasNoChart) {
    auto* w = open();
    EXPECT_EQ(w->DBChart1, nullptr);
    EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("DBChart1")), nullptr);
    EXPECT_EQ(w->MenuItem3, nullptr);
}

TEST_P(MonthYearlyPayments, TheChartIsSavedUnderABmpName) {
    payment("P1", "W1", "2024-03-05 00:00:00", 10);
    auto* w = open();
    // The saved picture must have the chart's own pixel size, so the window gets a definite size
    // before that is measured.
    w->resize(900, 560);
    auto d = dialog();
    runYear(d.get(), 2024);
    const QSize size = w->DBChart1->size();
    ASSERT_FALSE(size.isEmpty());
    // The suffix is added unless the name already ends in .bmp in either case. "abmp" ends in the
    // letters without the dot, so it becomes "abmp.bmp".
    const struct {
        const char *chosen, *written;
    } names[] = {{"a", "a.bmp"}, {"a.BMP", "a.BMP"}, {"abmp", "abmp.bmp"}};
    for (const auto& n : names) {
        // Clears the earlier messages, so texts() must hold the success message of this save and
        // nothing else.
        rec->clear();
        rec->chooseFile(homeFile(QString::fromLatin1(n.chosen)));
        w->MenuItem3->trigger();
        EXPECT_EQ(rec->texts(), QStringList{u("图像导出成功!")}) << n.chosen;
        QImageReader bmp(homeFile(QString::fromLatin1(n.written)));
        EXPECT_EQ(bmp.format(), "bmp") << n.written;
        EXPECT_EQ(bmp.size(), size) << n.written;
    }
    // last() needs a non-empty list, hence the ASSERT.
    ASSERT_FALSE(rec->fileRequests().isEmpty());
    EXPECT_TRUE(rec->fileRequests().last().filter.contains(QStringLiteral("*.bmp")));
    EXPECT_TRUE(QFileInfo(rec->fileRequests().last().start)
                    .fileName()
                    .startsWith(u("年份") + u(GetParam().amount) + u("图表")));
    // No to the question writes nothing.
    const QDateTime before = QFileInfo(homeFile(QStringLiteral("a.bmp"))).lastModified();
    // Size alone would not reveal a rewrite, since the same chart gives a file of the same length;
    // the modification time is compared as well.
    const qint64 bytes = QFileInfo(homeFile(QStringLiteral("a.bmp"))).size();
    rec->clear();
    rec->chooseFile(homeFile(QStringLiteral("a.bmp")));
    rec->answerNo();
    w->MenuItem3->trigger();
    // The question is the only text, so no success message follows a No.
    EXPECT_EQ(rec->texts(), QStringList{u("这个图像已经存在,要覆盖吗?")});
    EXPECT_EQ(QFileInfo(homeFile(QStringLiteral("a.bmp"))).size(), bytes);
    EXPECT_EQ(QFileInfo(homeFile(QStringLiteral("a.bmp"))).lastModified(), before);
}

TEST_P(YearlyPayments, RightsGuardTheQueryAndTheMenuItemsNotTheButtons) {
    // Turns "07a5f1z" into the stem "07a5f". For state 2 the loop below then builds
    // "07a5f1z_2/07a5f2z_2/07a5f3z_2/07a5f4z_2/".
    const QString base = QString::fromLatin1(GetParam().right).left(5);
    const struct {
        const char* state; // null: the codes are left out
        // States 2 and 3 enable the guarded controls; state 1 and a missing code both disable
        // them.
        bool on;
    } cases[] = {{"1", false}, {nullptr, false}, {"2", true}, {"3", true}};
    for (const auto& c : cases) {
        QString rights;
        if (c.state)
            for (const char* k : {"1z", "2z", "3z", "4z"})
                rights += base + QLatin1String(k) + QLatin1Char('_') + QLatin1String(c.state) + QLatin1Char('/');
        login(QStringLiteral("00007"), u("张三"), rights);
        auto* w = open();
        SCOPED_TRACE(c.state ? c.state : "none");
        EXPECT_EQ(w->SpeedButton1->isEnabled(), c.on);
        EXPECT_EQ(w->N1->isEnabled(), c.on);
        EXPECT_EQ(w->N3->isEnabled(), c.on);
        EXPECT_TRUE(w->SpeedButton2->isEnabled());
        if (partnerReport()) {
            // SpeedButton3 is guarded itself on the partner form. On the month form it stays
            // enabled and the guard sits on its menu items instead.
            EXPECT_EQ(w->SpeedButton3->isEnabled(), c.on);
        } else {
            EXPECT_TRUE(w->SpeedButton3->isEnabled());
            EXPECT_EQ(w->MenuItem1->isEnabled(), c.on);
            EXPECT_EQ(w->MenuItem3->isEnabled(), c.on);
        }
        // Removed before the next login, so that each state is checked on a window opened under
        // it.
        delete w;
    }
    // User 00000 has an empty rights string and still gets the guarded controls.
    login(QStringLiteral("00000"), u("管理员"), QString());
    auto* w = open();
    EXPECT_TRUE(w->SpeedButton1->isEnabled());
    EXPECT_TRUE(w->N3->isEnabled());
}

TEST_P(YearlyPayments, TheMainWindowsHandlerOpensItOnceAndItPrintsTheCompany) {
    // Set before printing, because Memo100 is expected to show this global's company name.
    sp_gsxx.gsmc = u("华北贸易公司");
    payment("P1", "W1", "2024-03-05 00:00:00", 10);
    auto main = std::make_unique<Tsp_main_frm>();
    main->show();
    auto* w = openFromMenu(*main);
    ASSERT_NE(w, nullptr);
    auto d = dialog();
    EXPECT_EQ(d->windowTitle(), u("查询"));
    runYear(d.get(), 2024);
    w->N1Click();
    ASSERT_NE(w->frReport1->findObject(QStringLiteral("Memo100")), nullptr);
    EXPECT_EQ(w->frReport1->findObject(QStringLiteral("Memo100"))->memoText(), u("华北贸易公司"));
    EXPECT_EQ(w->frReport1->findObject(QStringLiteral("Memo18"))->memoText(), u("管理员"));
    saveShots(w, d.get(), QSize(1200, 480));
    // The dialog belongs to this test, so it is released before the main window closes and the
    // check that everything was freed runs.
    d.reset();
    closeMainAndExpectFreed(main);
}

// Becomes the last part of the test name, so it has to be unique and made of letters, digits and
// underscores, as the form names are.
std::string memberName(const ::testing::TestParamInfo<Member>& i) { return i.param.report; }

INSTANTIATE_TEST_SUITE_P(Members, YearlyPayments, ::testing::ValuesIn(kMembers), memberName);
// The alias is the same C++ type, but gtest groups tests by the name written in TEST_P, so those
// tests run for the two partner forms only.
INSTANTIATE_TEST_SUITE_P(Partners, PartnerYearlyPayments,
                         ::testing::ValuesIn(membersWhere(kMembers, [](const Member& m) { return m.byPartner; })),
                         memberName);
// These tests use DBChart1 and MenuItem3, which are null on the partner forms.
INSTANTIATE_TEST_SUITE_P(Months, MonthYearlyPayments,
                         ::testing::ValuesIn(membersWhere(kMembers, [](const Member& m) { return !m.byPartner; })),
                         memberName);

} // namespace
