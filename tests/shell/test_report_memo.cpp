
/*
 * Checks how the program's shared memos reach a report: by filling a memo that a layout already
 * has, by turning a list of memo entries into places in a default layout, and by loading a report
 * for which there is no layout file. The company name travels through the global sp_gsxx, which
 * the tests set after the main form is built and before SetReportCompanyMemo reads it.
 */
#include "shell/report_memos.h"
#include "shell/sp_main.h"
#include "shell/sp_public_unit.h"

#include "platform/report/report.h"

#include "support/shellfixture.h"

namespace {

using ReportMemoTest = ShellTest;

TEST_F(ReportMemoTest, CompanyNameGoesIntoMemo100) {
    Tsp_main_frm main;
    sp_gsxx.gsmc = QStringLiteral("北方商行");
    report::Report r;
    report::Layout layout;
    report::Band& title = layout.ensureBand(report::Band::Type::ReportTitle);
    report::ReportObject memo;
    memo.name = QStringLiteral("Memo100");
    memo.text = QStringLiteral("公司");
    title.objects << memo;
    r.setLayout(layout);
    main.SetReportCompanyMemo(r);
    ASSERT_NE(r.findObject(QStringLiteral("Memo100")), nullptr);
    EXPECT_EQ(r.findObject(QStringLiteral("Memo100"))->text, QStringLiteral("北方商行"));

    // Without such a memo nothing happens and nothing is said.
    report::Report empty;
    empty.setLayout(report::Layout{});
    main.SetReportCompanyMemo(empty);
    EXPECT_EQ(empty.findObject(QStringLiteral("Memo100")), nullptr);
    EXPECT_TRUE(rec->messages().isEmpty());
}

TEST_F(ReportMemoTest, TheSharedMemosTakeTheirPlacesInAListLayout) {
    using Place = report::LayoutMemo::Place;
    // Six entries give five memos, because the last has nothing but a space before its colon and
    // is dropped. Text after a colon becomes the caption, as for Memo22; Memo88 and Memo18 get
    // theirs without one in the entry.
    const QList<report::LayoutMemo> memos = shell::listLayoutMemos(
        {QStringLiteral("Memo100"), QStringLiteral("Memo22:单据编号"), QStringLiteral("Memo88"),
         QStringLiteral("Memo18"), QStringLiteral("Memo40"), QStringLiteral(" : 空")});
    ASSERT_EQ(memos.size(), 5);
    const struct {
        const char* name;
        const char* caption;
        Place place;
    } expected[] = {{"Memo100", "", Place::Company},
                    {"Memo22", "单据编号", Place::Header},
                    {"Memo88", "金额大写", Place::Below},
                    {"Memo18", "操作员", Place::BelowRight},
                    {"Memo40", "", Place::Title}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(memos[i].name, QString::fromLatin1(expected[i].name));
        EXPECT_EQ(memos[i].caption, QString::fromUtf8(expected[i].caption)) << expected[i].name;
        EXPECT_EQ(memos[i].place, expected[i].place) << expected[i].name;
    }

    const report::Layout l = report::defaultListLayout(QStringLiteral("采购进货单"), {}, memos);
    EXPECT_EQ(l.findObject(QStringLiteral("Memo40"))->text, QStringLiteral("采购进货单"));
    QStringList below;
    // A caption object has text and a value memo is still empty, so its name stands in. The list
    // thus shows that each caption comes directly before its memo.
    for (const auto& o : l.band(report::Band::Type::Summary)->objects)
        below << (o.text.isEmpty() ? o.name : o.text);
    EXPECT_EQ(below, (QStringList{QStringLiteral("金额大写:"), QStringLiteral("Memo88"), QStringLiteral("操作员:"),
                                  QStringLiteral("Memo18")}));
}

TEST_F(ReportMemoTest, AReportWithoutALayoutFilePrintsTheCompanyAndTheOperator) {
    Tsp_main_frm main; // installs the program's memos
    report::Report r;
    // Loading succeeds although the file is absent, and the report then has a layout with Memo18
    // and Memo100 in it, which the next steps rely on.
    ASSERT_TRUE(r.loadFromFile(homeFile(QStringLiteral("report/sp_nosuchlist.frf"))));
    EXPECT_TRUE(r.setMemoText(QStringLiteral("Memo18"), QStringLiteral("张三")));
    sp_gsxx.gsmc = QStringLiteral("北方商行");
    main.SetReportCompanyMemo(r);
    EXPECT_EQ(r.findObject(QStringLiteral("Memo100"))->text, QStringLiteral("北方商行"));
    EXPECT_TRUE(rec->messages().isEmpty());
}

} // namespace
