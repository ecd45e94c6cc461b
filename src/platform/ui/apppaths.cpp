#include "platform/ui/apppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ui {
namespace {

QString ensureDir(const QString& path) {
    QDir().mkpath(path);
    return QDir::cleanPath(path);
}

} // namespace

QString AppPaths::home() {
    const QString env = qEnvironmentVariable("INVFREE_HOME");
    if (!env.isEmpty()) return ensureDir(QDir(env).absolutePath());
    if (QCoreApplication::instance()) {
        const QString exeDir = QCoreApplication::applicationDirPath();
        const QFileInfo fi(exeDir);
        if (!exeDir.isEmpty() && fi.isDir() && fi.isWritable()) return QDir::cleanPath(exeDir);
    }
    return ensureDir(QDir::homePath() + QStringLiteral("/.local/share/invfree"));
}

QString AppPaths::database() { return file(QStringLiteral("sp_data.pdb")); }
QString AppPaths::userFile() { return file(QStringLiteral("user.txt")); }
QString AppPaths::iniFile() { return file(QStringLiteral("VezAR.ini")); }
QString AppPaths::tableDir() { return ensureDir(file(QStringLiteral("table"))); }
QString AppPaths::reportDir() { return ensureDir(file(QStringLiteral("report"))); }
QString AppPaths::excelDir() { return ensureDir(file(QStringLiteral("excel"))); }

QString AppPaths::file(const QString& relative) {
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(home() + QLatin1Char('/') + rel);
}

} // namespace ui
