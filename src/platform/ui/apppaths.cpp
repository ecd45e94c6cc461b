#include "platform/ui/apppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ui {
namespace {

const QString kDatabaseName = QStringLiteral("sp_data.pdb");

QString ensureDir(const QString& path) {
    QDir().mkpath(path);
    return QDir::cleanPath(path);
}

} // namespace

QString AppPaths::home() {
    const QString env = qEnvironmentVariable("INVFREE_HOME");
    if (!env.isEmpty()) return ensureDir(QDir(env).absolutePath());
    if (QCoreApplication::instance()) {
        // A build folder never becomes the home of a user's data by accident.
        const QString exeDir = QCoreApplication::applicationDirPath();
        if (!exeDir.isEmpty() && QFileInfo(QDir(exeDir).filePath(kDatabaseName)).isFile())
            return QDir::cleanPath(exeDir);
    }
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty() || QDir::isRelativePath(data)) data = QDir::homePath() + QStringLiteral("/.local/share");
    return ensureDir(data + QStringLiteral("/invfree"));
}

QString AppPaths::database() { return file(kDatabaseName); }
QString AppPaths::userFile() { return file(QStringLiteral("user.txt")); }
QString AppPaths::iniFile() { return file(QStringLiteral("VezAR.ini")); }
QString AppPaths::tableDir() { return ensureDir(file(QStringLiteral("table"))); }
QString AppPaths::reportDir() { return ensureDir(file(QStringLiteral("report"))); }
QString AppPaths::excelDir() { return ensureDir(file(QStringLiteral("excel"))); }
QString AppPaths::lockFile() { return file(QStringLiteral("invfree.lock")); }

QString AppPaths::file(const QString& relative) {
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(home() + QLatin1Char('/') + rel);
}

} // namespace ui
