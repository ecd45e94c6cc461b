
#include "shell/sp_main.h"
#include "shell/sp_public_unit.h"

#include "platform/report/report.h"

#include "support/fixture.h"

namespace {

class ReportMemoTest : public HomeTest {
protected:
    void TearDown() override {
        sp_gsxx = {};
        HomeTest::TearDown();
    }
};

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

} // namespace

