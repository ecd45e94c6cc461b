/*
 * Works out the program folder and builds the paths of the files in it. home() chooses the folder
 * and the other path methods go through it by way of file(). Nothing is cached: each call reads
 * the environment again and may create a missing folder. makePrivate() narrows the rights of the
 * folder that home() names.
 */
#include "platform/ui/apppaths.h"

#include "platform/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

namespace ui {
namespace {

const QString kDatabaseName = QStringLiteral("sp_data.pdb");

// Qt reports the owner's and the current user's rights as separate bits. Both are listed, or
// makePrivate() would take a folder that is already private for one too wide.
constexpr QFile::Permissions kPrivateDir = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;

// A folder the program makes is private whatever the mask; its parents are the user's own.
QString ensureDir(const QString& path) {
    const QString clean = QDir::cleanPath(path);
    if (!QFileInfo::exists(clean)) {
        // Stops at the parent: mkpath() on the whole path would create the last folder too,
        // without the private rights given below.
        QDir().mkpath(QFileInfo(clean).absolutePath());
        QDir().mkdir(clean, kPrivateDir);
    }
    return clean;
}

} // namespace

QString AppPaths::home() {
    const QString env = qEnvironmentVariable("INVFREE_HOME");
    if (!env.isEmpty()) return ensureDir(QDir(env).absolutePath());
    // applicationDirPath() needs the application object; without one this choice is skipped.
    if (QCoreApplication::instance()) {
        // A build folder never becomes the home of a user's data by accident.
        const QString exeDir = QCoreApplication::applicationDirPath();
        if (!exeDir.isEmpty() && QFileInfo(QDir(exeDir).filePath(kDatabaseName)).isFile())
            return QDir::cleanPath(exeDir);
    }
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG standard asks.
    if (data.isEmpty() || QDir::isRelativePath(data)) data = QDir::homePath() + QStringLiteral("/.local/share");
    return ensureDir(data + QStringLiteral("/invfree"));
}

void AppPaths::makePrivate() {
    ::umask(S_IRWXG | S_IRWXO);
    // home() may create the folder, so the process mask is set before this call.
    const QString folder = home();
    const QFile::Permissions now = QFileInfo(folder).permissions();
    // The intersection can only take rights away: 0755 becomes 0700, while 0500 stays 0500.
    const QFile::Permissions narrowed = now & kPrivateDir;
    if (now == narrowed) return;
    if (QFile::setPermissions(folder, narrowed))
        qCWarning(lcApp) << "the program folder" << folder << "was open to others; it is now the user's alone";
    else
        qCWarning(lcApp) << "the program folder" << folder << "stays open to others: its rights cannot be changed";
}

QString AppPaths::database() { return file(kDatabaseName); }
QString AppPaths::userFile() { return file(QStringLiteral("user.txt")); }
QString AppPaths::iniFile() { return file(QStringLiteral("VezAR.ini")); }
QString AppPaths::tableDir() { return ensureDir(file(QStringLiteral("table"))); }
QString AppPaths::reportDir() { return ensureDir(file(QStringLiteral("report"))); }
QString AppPaths::excelDir() { return ensureDir(file(QStringLiteral("excel"))); }
QString AppPaths::lockFile() { return file(QStringLiteral("invfree.lock")); }

// Backslashes are replaced first, since cleanPath() on Linux treats them as ordinary characters of
// a name.
QString AppPaths::file(const QString& relative) {
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(home() + QLatin1Char('/') + rel);
}

} // namespace ui
