#include "platform/ui/runtimedir.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace ui {

void ensureRuntimeDir() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const QByteArray path = QFile::encodeName(QDir::tempPath()) + "/runtime-" + QByteArray::number(::getuid());
    // mkdir fails harmlessly when a parallel test process made it first; what counts is below.
    ::mkdir(path.constData(), 0700);
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return; // someone else's: leave it to Qt, which says so
    if ((st.st_mode & 0777) != 0700 && ::chmod(path.constData(), 0700) != 0) return;
    qputenv("XDG_RUNTIME_DIR", path);
}

} // namespace ui
