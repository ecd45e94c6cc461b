/*
 * Checks the about box by its texts, its size and what clicks and keys do to it. The recorder
 * stands in for the browser, so an opened address is only noted down and then compared.
 */
#include "support/fixture.h"

#include "platform/office/sp_gyxt.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using AboutBox = HomeTest;

TEST_F(AboutBox, ShowsItsLinesAndOpensTheAddress) {
    Tsp_gyxt_frm dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("关于系统"));
    EXPECT_EQ(dlg.size(), QSize(380, 292));
    EXPECT_TRUE(dlg.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(dlg.Label4->text(), QStringLiteral("网址:"));
    EXPECT_TRUE(dlg.Label2->text().startsWith(QStringLiteral("QQ:")));
    EXPECT_TRUE(dlg.Label3->text().startsWith(QStringLiteral("E_mail:")));
    EXPECT_EQ(dlg.Label5->text(), Tsp_gyxt_frm::webAddress());
    EXPECT_TRUE(dlg.Label5->font().underline());
    EXPECT_EQ(dlg.findChild<QPushButton*>(QStringLiteral("SpeedButton1"))->text(), QStringLiteral("确定&Y"));
    EXPECT_EQ(dlg.findChild<QPushButton*>(QStringLiteral("SpeedButton2"))->text(), QStringLiteral("退出&Q"));

    // The window is shown before the clicks are sent, so they reach visible widgets. Label and
    // picture must each open the address, hence two equal entries.
    dlg.show();
    QTest::mouseClick(dlg.Label5, Qt::LeftButton);
    QTest::mouseClick(dlg.Image1, Qt::LeftButton);
    EXPECT_EQ(rec->openedUrls(), (QStringList{Tsp_gyxt_frm::webAddress(), Tsp_gyxt_frm::webAddress()}));
}

TEST_F(AboutBox, ButtonsAndEscapeClose) {
    // The nullptr stands for the Esc key, so the three ways of closing share one loop.
    const char* buttons[] = {"SpeedButton1", "SpeedButton2", nullptr};
    for (const char* name : buttons) {
        SCOPED_TRACE(name ? name : "Esc");
        Tsp_gyxt_frm dlg;
        dlg.show();
        ASSERT_TRUE(dlg.isVisible());
        if (name)
            dlg.findChild<QPushButton*>(QLatin1String(name))->click();
        else
            QTest::keyClick(&dlg, Qt::Key_Escape);
        EXPECT_FALSE(dlg.isVisible());
    }
}

TEST_F(AboutBox, Screenshot) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    // Without the variable naming a folder the test is skipped, so ordinary runs write no picture.
    if (dir.isEmpty())
        GTEST_SKIP();
    Tsp_gyxt_frm dlg;
    dlg.show();
    ASSERT_TRUE(dlg.grab().save(dir + QStringLiteral("/about.png")));
}

} // namespace
