#include "shell/form_registry.h"
#include "shell/sp_startup.h"

#include "support/fixture.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

namespace {

class RegisteredByMacro : public QWidget {};
RegisteredByMacro* sp_registeredbymacro_frm = nullptr;

} // namespace

INVFREE_REGISTER_FORM(RegisteredByMacro, sp_registeredbymacro_frm)

namespace {

class StartupTest : public HomeTest {
protected:
    void TearDown() override {
        qunsetenv("INVFREE_SPLASH_MS");
        HomeTest::TearDown();
    }
};

TEST_F(StartupTest, SplashWindow) {
    Tsp_startup_frm splash;
    EXPECT_EQ(sp_startup_frm, &splash);
    EXPECT_EQ(splash.windowTitle(), QStringLiteral("启动界面"));
    EXPECT_EQ(splash.size(), QSize(379, 177));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    ASSERT_NE(splash.Image1, nullptr);
    EXPECT_EQ(splash.Image1->pixmap().size(), QSize(379, 177));
}

TEST_F(StartupTest, SplashStaysItsTimeWhileEventsKeepRunning) {
    EXPECT_EQ(Tsp_startup_frm::durationMs(), 3000);
    qputenv("INVFREE_SPLASH_MS", "80");
    ASSERT_EQ(Tsp_startup_frm::durationMs(), 80);

    bool eventsRan = false;
    QTimer::singleShot(0, [&eventsRan]() { eventsRan = true; });
    QElapsedTimer clock;
    clock.start();
    Tsp_startup_frm::showFor(Tsp_startup_frm::durationMs());
    EXPECT_GE(clock.elapsed(), 80);
    EXPECT_TRUE(eventsRan);
    EXPECT_EQ(sp_startup_frm, nullptr); // closed and freed
}

TEST_F(StartupTest, WindowsRegisterThemselvesByClassName) {
    const shell::FormFactory* f = shell::findForm(QStringLiteral("RegisteredByMacro"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->current(), nullptr);
    QWidget* w = f->create();
    EXPECT_EQ(f->current(), w);
    EXPECT_EQ(sp_registeredbymacro_frm, w);
    delete w;
    EXPECT_EQ(sp_registeredbymacro_frm, nullptr);
    EXPECT_EQ(shell::findForm(QStringLiteral("Tsp_nothing_frm")), nullptr);
}

} // namespace
