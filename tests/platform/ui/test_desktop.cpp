#include "support/fixture.h"

#include "platform/ui/apppaths.h"
#include "platform/ui/desktop.h"
#include "platform/ui/inifile.h"

#include <QFile>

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
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", bin.toUtf8());

    EXPECT_FALSE(ui::Desktop::startCalculator()); // none of the common ones on this PATH
    EXPECT_TRUE(rec->launches().isEmpty());
    EXPECT_TRUE(ui::IniFile(ui::AppPaths::iniFile())
                    .writeString(QStringLiteral("程序"), QStringLiteral("计算器"), QStringLiteral("mycalc")));
    EXPECT_TRUE(ui::Desktop::startCalculator());
    ASSERT_EQ(rec->launches().size(), 1);
    EXPECT_EQ(rec->launches()[0].first, bin + QStringLiteral("/mycalc"));
    qputenv("PATH", oldPath);
}

TEST_F(Desktop, OpensFilesAsUrlsAndIgnoresEmptyAddress) {
    EXPECT_FALSE(ui::Desktop::open(QString()));
    const QString page = homeFile(QStringLiteral("help.html"));
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(ui::Desktop::open(page));
    EXPECT_TRUE(ui::Desktop::open(QStringLiteral("https://example.org")));
    ASSERT_EQ(rec->openedUrls().size(), 2);
    EXPECT_TRUE(rec->openedUrls()[0].startsWith(QStringLiteral("file://")));
    EXPECT_EQ(rec->openedUrls()[1], QStringLiteral("https://example.org"));
}

} // namespace
