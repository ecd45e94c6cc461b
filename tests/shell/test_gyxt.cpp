#include "support/fixture.h"

#include "shell/sp_gyxt.h"
#include "support/fake_opener.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using AboutBox = HomeTest;

TEST_F(AboutBox, TheAddressAndThePictureOpenTheWebsite) {
    Tsp_gyxt_frm dlg;
    dlg.show();
    EXPECT_EQ(dlg.Label5->text(), Tsp_gyxt_frm::webAddress());
    QTest::mouseClick(dlg.Label5, Qt::LeftButton);
    QTest::mouseClick(dlg.Image1, Qt::LeftButton);
    // Two entries, one for each click, so a click that opens the address twice fails too.
    EXPECT_EQ(rec->openedUrls(), (QStringList{Tsp_gyxt_frm::webAddress(), Tsp_gyxt_frm::webAddress()}));
    EXPECT_TRUE(rec->messages().isEmpty());
    EXPECT_TRUE(dlg.isVisible());
}

// The picture is drawn at 2x, so a 2x screen shows it sharp; it still takes its 356 x 150.
TEST_F(AboutBox, ThePictureIsSharpAtTwiceItsSize) {
    Tsp_gyxt_frm dlg;
    const QPixmap pm = dlg.Image1->pixmap();
    EXPECT_EQ(pm.devicePixelRatio(), 2.0);
    EXPECT_EQ(pm.size(), QSize(712, 300));
    EXPECT_EQ(pm.deviceIndependentSize().toSize(), QSize(356, 150));
    // The words are drawn in the middle of the picture, not in its top-left quarter.
    const QImage image = pm.toImage();
    int light = 0;
    // Only the right half is looked at. Words drawn at 1x would end within 356 x 150 at the top
    // left and leave this half dark.
    for (int x = 356; x < 712; ++x)
        for (int y = 0; y < 300; ++y)
            light += qGray(image.pixel(x, y)) > 160;
    EXPECT_GT(light, 100);
}

// On the real desktop the address opens only when the opener says so.
TEST_F(AboutBox, TheWebsiteFollowsWhatTheOpenerSays) {
    // From here on a click really starts the opener instead of being noted by the recorder.
    rec->passLaunchesToDesktop();
    for (const testsupport::OpenerCase& c : testsupport::kOpenerCases) {
        SCOPED_TRACE(c.name);
        const QString bin = testsupport::fakeOpenerFolder(homeFile(QString::fromLatin1(c.name)), c.opener);
        // Puts the folder of the fake opener on the path for this pass only.
        const testsupport::PathGuard path(bin);
        rec->clear();
        Tsp_gyxt_frm dlg;
        dlg.show();
        QTest::mouseClick(dlg.Label5, Qt::LeftButton);
        EXPECT_EQ(rec->texts(), c.opens ? QStringList{} : QStringList{QStringLiteral("无法打开系统网站!")});
        if (c.opens) {
            EXPECT_EQ(testsupport::openedBy(bin), Tsp_gyxt_frm::webAddress());
        }
    }
}

TEST_F(AboutBox, ADesktopWithoutABrowserIsToldOf) {
    rec->failLaunches();
    Tsp_gyxt_frm dlg;
    dlg.show();
    QTest::mouseClick(dlg.Label5, Qt::LeftButton);
    ASSERT_EQ(rec->messages().size(), 1);
    EXPECT_EQ(rec->lastText(), QStringLiteral("无法打开系统网站!"));
    // The message is an information, not a warning or an error.
    EXPECT_EQ(rec->messages().first().icon, QMessageBox::Information);
    EXPECT_EQ(rec->messages().first().title, QStringLiteral("信息框"));
}

TEST_F(AboutBox, ButtonsAndEscapeClose) {
    // The null entry stands for the Esc key.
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
    // Without the folder in this variable the test is skipped, so ordinary runs write no picture.
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP();
    Tsp_gyxt_frm dlg;
    dlg.show();
    ASSERT_TRUE(dlg.grab().save(dir + QStringLiteral("/about.png")));
}

} // namespace
