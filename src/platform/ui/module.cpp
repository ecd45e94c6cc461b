#include "platform/ui/module.h"

#include "platform/log.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMutex>

#include <dlfcn.h>

namespace ui {

void* moduleEntry(const char* file, const char* entry, QString* why) {
    struct Found {
        void* entry = nullptr;
        QString failure;
    };
    static QMutex lock;
    static QHash<QByteArray, Found> known;
    const QMutexLocker held(&lock);
    const QByteArray key = QByteArray(file) + '\0' + entry;
    auto it = known.constFind(key);
    if (it == known.cend()) {
        Found f;
        const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QFile::decodeName(file);
        // Never closed: what it made lives on in the windows.
        void* lib = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (lib) f.entry = ::dlsym(lib, entry);
        if (!f.entry) {
            f.failure = QString::fromLocal8Bit(::dlerror());
            qCWarning(lcApp) << "module not opened:" << path << f.failure;
        }
        it = known.insert(key, f);
    }
    if (why) *why = it->failure;
    return it->entry;
}

} // namespace ui
