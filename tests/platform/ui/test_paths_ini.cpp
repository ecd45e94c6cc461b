#include "support/env_guard.h"
#include "support/fixture.h"

#include "platform/ui/apppaths.h"
#include "platform/ui/inifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using Paths = HomeTest;

TEST_F(Paths, HonoursHomeAndCreatesFolders) {
    EXPECT_EQ(ui::AppPaths::home(), QDir::cleanPath(home()));
    EXPECT_EQ(ui::AppPaths::database(), home() + QStringLiteral("/sp_data.pdb"));
    EXPECT_EQ(ui::AppPaths::iniFile(), home() + QStringLiteral("/VezAR.ini"));
    EXPECT_EQ(ui::AppPaths::userFile(), home() + QStringLiteral("/user.txt"));
    EXPECT_FALSE(QFileInfo::exists(home() + QStringLiteral("/table")));
    EXPECT_EQ(ui::AppPaths::tableDir(), home() + QStringLiteral("/table"));
    EXPECT_TRUE(QFileInfo(home() + QStringLiteral("/table")).isDir());
    EXPECT_TRUE(QFileInfo(ui::AppPaths::reportDir()).isDir());
    EXPECT_TRUE(QFileInfo(ui::AppPaths::excelDir()).isDir());
    EXPECT_EQ(ui::AppPaths::file(QStringLiteral("table\\spxx")), home() + QStringLiteral("/table/spxx"));
}

// Without INVFREE_HOME: the user's data folder, unless the executable's folder already
// holds a database (a portable copy).
TEST_F(Paths, WithoutHomeTheDataFolderOrAPortableCopy) {
    // The fallback folders are made on first use: keep them out of the real home folder.
    const testsupport::EnvGuard userHome("HOME", (home() + QStringLiteral("/user")).toUtf8());
    const testsupport::EnvGuard xdg("XDG_DATA_HOME", (home() + QStringLiteral("/data")).toUtf8());
    qunsetenv("INVFREE_HOME");
    const QString exeDb = QCoreApplication::applicationDirPath() + QStringLiteral("/sp_data.pdb");
    if (QFileInfo::exists(exeDb)) {
        // Someone runs a portable copy from the build folder: its data stays untouched.
        EXPECT_EQ(ui::AppPaths::home(), QCoreApplication::applicationDirPath());
        GTEST_SKIP() << "a database beside the test executable: " << exeDb.toStdString();
    }

    EXPECT_EQ(ui::AppPaths::home(), home() + QStringLiteral("/data/invfree"));
    EXPECT_TRUE(QFileInfo(home() + QStringLiteral("/data/invfree")).isDir());
    EXPECT_EQ(ui::AppPaths::database(), home() + QStringLiteral("/data/invfree/sp_data.pdb"));

    // A relative XDG_DATA_HOME is ignored, as the XDG rules say.
    qputenv("XDG_DATA_HOME", "relative/data");
    EXPECT_EQ(ui::AppPaths::home(), home() + QStringLiteral("/user/.local/share/invfree"));

    {
        QFile db(exeDb);
        ASSERT_TRUE(db.open(QIODevice::WriteOnly));
    }
    const QString portable = ui::AppPaths::home();
    QFile::remove(exeDb);
    EXPECT_EQ(portable, QCoreApplication::applicationDirPath());

    // INVFREE_HOME wins over both.
    qputenv("INVFREE_HOME", (home() + QStringLiteral("/mine")).toUtf8());
    EXPECT_EQ(ui::AppPaths::home(), home() + QStringLiteral("/mine"));
}

TEST_F(Paths, MissingHomeIsCreated) {
    const QString nested = home() + QStringLiteral("/a/b");
    qputenv("INVFREE_HOME", nested.toUtf8());
    EXPECT_EQ(ui::AppPaths::home(), nested);
    EXPECT_TRUE(QFileInfo(nested).isDir());
}

TEST_F(Paths, IniReadsDefaultsWritesAndKeepsOtherKeys) {
    const QString path = ui::AppPaths::iniFile();
    {
        ui::IniFile ini(path);
        EXPECT_EQ(ini.readString(QStringLiteral("连续选择"), QStringLiteral("sp_spkcselect"), QStringLiteral("N")),
                  QStringLiteral("N"));
        EXPECT_EQ((ui::IniValue<int>{QStringLiteral("x"), QStringLiteral("y"), 7}.read(ini)), 7);
        EXPECT_TRUE(
            ini.writeString(QStringLiteral("连续选择"), QStringLiteral("sp_spkcselect"), QStringLiteral("Y")));
        EXPECT_TRUE((ui::IniValue<int>{QStringLiteral("系统"), QStringLiteral("次数"), 0}.write(ini, 3)));
    }
    // A second writer that loaded before the first wrote must not lose the first one's keys.
    ui::IniFile other(path);
    ui::IniFile stale(path);
    EXPECT_TRUE((ui::IniValue<bool>{QStringLiteral("系统"), QStringLiteral("开关"), false}.write(other, true)));
    EXPECT_TRUE(stale.writeString(QStringLiteral("系统"), QStringLiteral("名称"), QStringLiteral("多行\n文本")));
    ui::IniFile again(path);
    EXPECT_EQ(again.readString(QStringLiteral("连续选择"), QStringLiteral("SP_SPKCSELECT")), QStringLiteral("Y"));
    EXPECT_EQ((ui::IniValue<int>{QStringLiteral("系统"), QStringLiteral("次数"), 0}.read(again)), 3);
    EXPECT_TRUE((ui::IniValue<bool>{QStringLiteral("系统"), QStringLiteral("开关"), false}.read(again)));
    EXPECT_EQ(again.readString(QStringLiteral("系统"), QStringLiteral("名称")), QStringLiteral("多行 文本"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QStringLiteral("[连续选择]\nsp_spkcselect=Y")));
}

} // namespace

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

} // namespace

// Older setups on Chinese systems write GB18030: read it, and write back in it.
TEST_F(Paths, IniReadsAndKeepsAGbFile) {
    const QString path = ui::AppPaths::iniFile();
    // "[系统]\r\n名称=商店\r\n" in GB18030
    const QByteArray gb = QByteArray::fromHex("5bcfb5cdb35d0d0ac3fbb3c63dc9ccb5ea0d0a");
    writeAll(path, gb);
    ui::IniFile ini(path);
    EXPECT_EQ(ini.readString(QStringLiteral("系统"), QStringLiteral("名称")), QStringLiteral("商店"));
    ASSERT_TRUE(ini.writeString(QStringLiteral("系统"), QStringLiteral("次数"), QStringLiteral("三")));
    // "次数=三" in GB18030, after the section's last key, with the file's own line end.
    EXPECT_EQ(readAll(path), gb + QByteArray::fromHex("b4cecafd3dc8fd0d0a"));
    ui::IniFile again(path);
    EXPECT_EQ(again.readString(QStringLiteral("系统"), QStringLiteral("名称")), QStringLiteral("商店"));
    EXPECT_EQ(again.readString(QStringLiteral("系统"), QStringLiteral("次数")), QStringLiteral("三"));
}

// The file's encoding decides how it is read and written back: plain ASCII and UTF-8 files are
// written in UTF-8; a stray GB18030 value in a UTF-8 file is read in GB18030 and kept as it is.
TEST_F(Paths, IniReadsEachFileInItsEncoding) {
    const QString path = ui::AppPaths::iniFile();
    const QByteArray gbOldValue = QByteArray::fromHex("b1b8d7a23dbec9d6b5"); // "备注=旧值" in GB18030
    const struct {
        const char* what;
        QByteArray file;
        QString key, value;
    } cases[] = {
        {"ascii", "[a]\nname=shop\n", QStringLiteral("name"), QStringLiteral("shop")},
        {"utf-8", QStringLiteral("[a]\n名称=商店\n").toUtf8(), QStringLiteral("名称"), QStringLiteral("商店")},
        {"utf-8 with a stray gb18030 value", QStringLiteral("[a]\n次数=三\n").toUtf8() + gbOldValue + "\n",
         QStringLiteral("备注"), QStringLiteral("旧值")},
    };
    for (const auto& c : cases) {
        writeAll(path, c.file);
        ui::IniFile ini(path);
        EXPECT_EQ(ini.readString(QStringLiteral("a"), c.key), c.value) << c.what;
        ASSERT_TRUE(ini.writeString(QStringLiteral("a"), QStringLiteral("新"), QStringLiteral("值"))) << c.what;
        EXPECT_EQ(readAll(path), c.file + QStringLiteral("新=值\n").toUtf8()) << c.what;
        EXPECT_EQ(ui::IniFile(path).readString(QStringLiteral("a"), c.key), c.value) << c.what;
    }
}

// A write changes only the key's own line: comments, keys before the first section, a value with
// bytes that are not text, spacing and a missing last line end all stay byte for byte.
TEST_F(Paths, IniWriteChangesOnlyTheKeysLine) {
    const QString path = ui::AppPaths::iniFile();
    const QByteArray head = QByteArray("top = 1\n; 注释\n[甲]\n  a = \xff\xfe\x80\n").append("b=旧\n");
    const QByteArray tail = QByteArray("\n[乙]\nc=3");
    writeAll(path, head + tail);
    ui::IniFile ini(path);
    EXPECT_EQ(ini.readString(QString(), QStringLiteral("top")), QStringLiteral("1"));
    EXPECT_EQ(ini.readString(QStringLiteral("乙"), QStringLiteral("c")), QStringLiteral("3"));
    ASSERT_TRUE(ini.writeString(QStringLiteral("甲"), QStringLiteral("B"), QStringLiteral("新")));
    QByteArray expected = head;
    expected.replace(QByteArray("b=旧"), QByteArray("B=新"));
    EXPECT_EQ(readAll(path), expected + tail);
    ASSERT_TRUE(ini.writeString(QStringLiteral("乙"), QStringLiteral("d"), QStringLiteral("4")));
    EXPECT_EQ(readAll(path), expected + tail + "\nd=4\n");
    ASSERT_TRUE(ini.writeString(QStringLiteral("丙"), QStringLiteral("e"), QStringLiteral("5")));
    EXPECT_EQ(readAll(path), expected + tail + "\nd=4\n\n[丙]\ne=5\n");
    ui::IniFile again(path);
    EXPECT_EQ(again.readString(QString(), QStringLiteral("top")), QStringLiteral("1"));
    EXPECT_EQ(again.readString(QStringLiteral("甲"), QStringLiteral("b")), QStringLiteral("新"));
    EXPECT_EQ((ui::IniValue<int>{QStringLiteral("丙"), QStringLiteral("e"), 0}.read(again)), 5);
}

// Section lookup does not grow with the number of sections (tens of thousands load at once).
TEST_F(Paths, IniWithManySections) {
    const QString path = ui::AppPaths::iniFile();
    QByteArray data;
    for (int i = 0; i < 40000; ++i)
        data += "[s" + QByteArray::number(i) + "]\nk=" + QByteArray::number(i) + "\n";
    writeAll(path, data);
    ui::IniFile ini(path);
    EXPECT_EQ(ini.sections().size(), 40000);
    EXPECT_EQ((ui::IniValue<int>{QStringLiteral("S39999"), QStringLiteral("k"), 0}.read(ini)), 39999);
    ASSERT_TRUE((ui::IniValue<int>{QStringLiteral("s0"), QStringLiteral("k"), 0}.write(ini, -1)));
    EXPECT_EQ((ui::IniValue<int>{QStringLiteral("s0"), QStringLiteral("k"), 0}.read(ui::IniFile(path))), -1);
}

// Each typed value reads its stored text so, and writes the texts the file has always held.
TEST_F(Paths, IniValuesReadAndWriteTheirTexts) {
    const QString path = ui::AppPaths::iniFile();
    writeAll(path, "[v]\nflag1=1\nflag0=0\nflagY=Y\nflagTrue=true\nflagEmpty=\nnum=42\nneg=-3\n"
                   "bad=4x\nnumEmpty=\ntext= a b \ntextEmpty=\n");
    const ui::IniFile ini(path);
    const struct {
        const char* key;
        bool flagOn, flagOff; // read with the default on, and off
        int number;           // read with the default 7
        QString text;         // read with the default "d"
    } cases[] = {
        {"flag1", true, true, 1, QStringLiteral("1")},   {"flag0", false, false, 0, QStringLiteral("0")},
        {"flagY", false, false, 7, QStringLiteral("Y")}, {"flagTrue", false, false, 7, QStringLiteral("true")},
        {"flagEmpty", false, false, 7, QString()},       {"num", false, false, 42, QStringLiteral("42")},
        {"neg", false, false, -3, QStringLiteral("-3")}, {"bad", false, false, 7, QStringLiteral("4x")},
        {"numEmpty", false, false, 7, QString()},        {"text", false, false, 7, QStringLiteral("a b")},
        {"textEmpty", false, false, 7, QString()},       {"missing", true, false, 7, QStringLiteral("d")},
    };
    for (const auto& c : cases) {
        const QString key = QString::fromLatin1(c.key);
        EXPECT_EQ((ui::IniValue<bool>{QStringLiteral("v"), key, true}.read(ini)), c.flagOn) << c.key;
        EXPECT_EQ((ui::IniValue<bool>{QStringLiteral("v"), key, false}.read(ini)), c.flagOff) << c.key;
        EXPECT_EQ((ui::IniValue<int>{QStringLiteral("v"), key, 7}.read(ini)), c.number) << c.key;
        EXPECT_EQ((ui::IniValue<QString>{QStringLiteral("v"), key, QStringLiteral("d")}.read(ini)), c.text)
            << c.key;
    }

    writeAll(path, "");
    ui::IniFile out(path);
    ASSERT_TRUE((ui::IniValue<bool>{QStringLiteral("w"), QStringLiteral("on"), false}.write(out, true)));
    ASSERT_TRUE((ui::IniValue<bool>{QStringLiteral("w"), QStringLiteral("off"), true}.write(out, false)));
    ASSERT_TRUE((ui::IniValue<int>{QStringLiteral("w"), QStringLiteral("n"), 0}.write(out, -12)));
    ASSERT_TRUE(
        (ui::IniValue<QString>{QStringLiteral("w"), QStringLiteral("t"), {}}.write(out, QStringLiteral("商店"))));
    EXPECT_EQ(readAll(path), QStringLiteral("[w]\non=1\noff=0\nn=-12\nt=商店\n").toUtf8());
}
