/*
 * Checks how ui::Desktop starts the calculator and opens files and addresses. The first two tests
 * look at what rec recorded; the last two call passLaunchesToDesktop() and put a fake opener on a
 * private PATH. The fixture alias is also called Desktop, so the class under test is written with
 * its namespace.
 */
#include "support/fixture.h"

#include "platform/ui/apppaths.h"
#include "platform/ui/desktop.h"
#include "platform/ui/inifile.h"
#include "support/fake_opener.h"

#include <QFile>
#include <QUrl>

namespace {

using Desktop = HomeTest;

TEST_F(Desktop, ProgramFromIniWinsAndMissingOnesDoNothing) {
    // A fake "calculator" on a private PATH.
    const QString bin = home() + QStringLiteral("/bin");
    QDir().mkpath(bin);
    QFile f(bin + QStringLiteral("/mycalc"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    // Without the execute bit the file would not count as a program in the PATH search.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const testsupport::PathGuard path(bin);

    EXPECT_FALSE(ui::Desktop::startCalculator()); // none of the common ones on this PATH
    EXPECT_TRUE(rec->launches().isEmpty());
    EXPECT_TRUE(ui::IniFile(ui::AppPaths::iniFile())
                    .writeString(QStringLiteral("程序"), QStringLiteral("计算器"), QStringLiteral("mycalc")));
    EXPECT_TRUE(ui::Desktop::startCalculator());
    ASSERT_EQ(rec->launches().size(), 1);
    // The ini file gives a bare name; the launch has the full path found through PATH.
    EXPECT_EQ(rec->launches()[0].first, bin + QStringLiteral("/mycalc"));
}

TEST_F(Desktop, OpensFilesAsUrlsAndIgnoresEmptyAddress) {
    EXPECT_FALSE(ui::Desktop::open(QString()));
    const QString page = homeFile(QStringLiteral("help.html"));
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(ui::Desktop::open(page));
    EXPECT_TRUE(ui::Desktop::open(QStringLiteral("https://example.org")));
    // Two, not three: the empty address returned false and was never passed on.
    ASSERT_EQ(rec->openedUrls().size(), 2);
    EXPECT_TRUE(rec->openedUrls()[0].startsWith(QStringLiteral("file://")));
    EXPECT_EQ(rec->openedUrls()[1], QStringLiteral("https://example.org"));
}

// The real desktop: an address opens only when the opener says it did.
TEST_F(Desktop, AnAddressOpensOnlyWhenTheOpenerSaysSo) {
    rec->passLaunchesToDesktop();
    const QByteArray oldPath = qgetenv("PATH");
    const QString page = homeFile(QStringLiteral("帮助 页.html"));
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    for (const testsupport::OpenerCase& c : testsupport::kOpenerCases) {
        SCOPED_TRACE(c.name);
        const QString bin = testsupport::fakeOpenerFolder(homeFile(QString::fromLatin1(c.name)), c.opener);
        // Lives for one round of the loop, so PATH is put back before the next case; the check
        // after the loop confirms it.
        const testsupport::PathGuard path(bin);
        LogCapture log;
        EXPECT_EQ(ui::Desktop::open(page), c.opens);
        EXPECT_EQ(ui::Desktop::open(QStringLiteral("https://example.org/a b")), c.opens);
        // The capture is new for each case: a failing opener gives one warning for each of the two
        // calls, a working one none.
        EXPECT_EQ(log.warnings().size(), c.opens ? 0 : 2) << log.warnings().join(QLatin1Char('\n')).toStdString();
        if (c.opener == testsupport::Opener::Succeeds) {
            // The opener holds the later of the two addresses, with its space encoded as %20.
            EXPECT_EQ(testsupport::openedBy(bin), QStringLiteral("https://example.org/a%20b"));
        }
    }
    EXPECT_EQ(qgetenv("PATH"), oldPath);
}

// The page's own file as the opener gets it, its name encoded as an address.
TEST_F(Desktop, APageGoesToTheOpenerAsAFileAddress) {
    rec->passLaunchesToDesktop();
    const QString page = homeFile(QStringLiteral("帮助 页.html"));
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString bin = testsupport::fakeOpenerFolder(homeFile(QStringLiteral("ok")), testsupport::Opener::Succeeds);
    const testsupport::PathGuard path(bin);
    ASSERT_TRUE(ui::Desktop::open(page));
    const QUrl given(testsupport::openedBy(bin));
    EXPECT_TRUE(given.isLocalFile());
    // The name has a space and Chinese characters, so it matches only if encoding and decoding
    // undo each other.
    EXPECT_EQ(given.toLocalFile(), page);
}

} // namespace
