// The main window's children that fill its client area: maximised at the first show whatever
// was open before, again at every activation, after another child closed, and with no caption
// buttons.
#include "shell/form_registry.h"
#include "shell/sp_main.h"
#include "support/main_window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

struct Child {
    const char* handler;
    const char* className;
};
void PrintTo(const Child& c, std::ostream* os) { *os << c.className; }
// A document list, a report, a base-data list, a yearly chart report and the operation log.
const Child kChildren[] = {
    {"N406Click", "Tsp_cgzhgl_frm"}, {"N407Click", "Tsp_cgzhmx_frm"}, {"N302Click", "Tsp_ck_frm"},
    {"N417Click", "Tsp_nfcgeb_frm"}, {"N807Click", "Tsp_czrz_frm"},
};

class MainWindowChildren : public MainWindowTest {
protected:
    QMdiSubWindow* open(const char* handler) {
        EXPECT_TRUE(main->invokeHandler(QString::fromLatin1(handler)));
        QApplication::processEvents();
        return main->MDIClient->activeSubWindow();
    }
};

class MdiChildren : public MainWindowChildren, public ::testing::WithParamInterface<Child> {};

TEST_P(MdiChildren, FillTheClientAreaFirstAfterOthersAndAtEveryActivation) {
    const Child c = GetParam();
    QMdiSubWindow* first = open(c.handler);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(QString::fromLatin1(first->widget()->metaObject()->className()), QString::fromLatin1(c.className));
    EXPECT_TRUE(first->isMaximized());
    const Qt::WindowFlags buttons = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                    Qt::WindowCloseButtonHint;
    EXPECT_FALSE(first->windowFlags() & buttons) << std::hex << int(first->windowFlags());

    // Another child over it, then closed: the first comes back maximised.
    QMdiSubWindow* other = open(c.handler == kChildren[0].handler ? "N408Click" : "N406Click");
    ASSERT_NE(other, first);
    EXPECT_TRUE(other->isMaximized());
    other->widget()->close();
    flushDeletes();
    ASSERT_EQ(main->MDIClient->subWindowList().size(), 1);
    EXPECT_TRUE(first->isMaximized());

    // Opened after a child that is not maximised.
    main->closeAllChildren();
    flushDeletes();
    QMdiSubWindow* plain = open("N301Click"); // the products list, restored by hand
    plain->showNormal();
    QMdiSubWindow* again = open(c.handler);
    EXPECT_TRUE(again->isMaximized());
    again->showNormal();
    main->MDIClient->setActiveSubWindow(plain);
    main->MDIClient->setActiveSubWindow(again);
    EXPECT_TRUE(again->isMaximized());
}

// Pictures of the main window with a list, then a report, as its first child, for a look by eye
// where INVFREE_SHOTS points.
using MdiChildShots = MainWindowChildren;
TEST_F(MdiChildShots, AListAndAReportAsTheFirstChild) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP() << "INVFREE_SHOTS not set";
    const struct {
        const char* handler;
        const char* file;
    } shots[] = {{"N406Click", "main-first-list.png"}, {"N407Click", "main-first-report.png"}};
    for (const auto& s : shots) {
        main->closeAllChildren();
        flushDeletes();
        QMdiSubWindow* child = open(s.handler);
        ASSERT_NE(child, nullptr);
        EXPECT_TRUE(child->isMaximized());
        QApplication::processEvents();
        EXPECT_TRUE(main->grab().save(dir + QLatin1Char('/') + QLatin1String(s.file)));
    }
}

INSTANTIATE_TEST_SUITE_P(Members, MdiChildren, ::testing::ValuesIn(kChildren),
                         [](const ::testing::TestParamInfo<Child>& i) { return std::string(i.param.className); });

} // namespace
