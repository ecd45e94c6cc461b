#pragma once

#include <QDir>
#include <QString>

namespace support {

// Where a test saves a picture for a person to look at: the INVFREE_SHOTS folder when it is set,
// else the temporary program folder the test runs in, never a fixed name shared by every run.
inline QString picture(const QString& name) {
    QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    if (dir.isEmpty()) dir = qEnvironmentVariable("INVFREE_HOME");
    if (dir.isEmpty()) dir = QDir::tempPath();
    QDir().mkpath(dir);
    return QDir(dir).filePath(name);
}

} // namespace support
