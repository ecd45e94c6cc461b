/*
 * Loads a shared library from the program's folder, looks up one symbol in it and remembers the
 * outcome until the process ends. Failures are remembered too, so a file put in place later is
 * found only after a restart.
 */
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
    // Held during loading as well, so two threads cannot open the same entry at once. A library's
    // static initialisers must not call moduleEntry(): the mutex is not recursive.
    const QMutexLocker held(&lock);
    // The NUL keeps the names apart: "ab" with "c" differs from "a" with "bc".
    const QByteArray key = QByteArray(file) + '\0' + entry;
    auto it = known.constFind(key);
    if (it == known.cend()) {
        Found f;
        const QString folder = QCoreApplication::applicationDirPath();
        const QString name = QFile::decodeName(file);
        // Given a path with a slash, dlopen() does not search the system's library folders.
        const QString path = folder + QLatin1Char('/') + name;
        // Never closed: what it made lives on in the windows.
        void* lib = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (lib) f.entry = ::dlsym(lib, entry);
        if (!f.entry) {
            // dlerror() clears the message it returns, so it is read once and kept.
            const QString detail = QString::fromLocal8Bit(::dlerror());
            qCWarning(lcApp) << "module not opened:" << path << detail;
            // The user is told what to put where; the loader's own words only as a detail.
            if (!QFile::exists(path))
                f.failure = QStringLiteral("程序文件夹(%1)中缺少模块文件 %2, 请把它与程序放在一起。").arg(folder, name);
            else if (!lib)
                f.failure = QStringLiteral("模块文件 %1 无法载入(%2)。").arg(path, detail);
            else
                f.failure = QStringLiteral("模块文件 %1 不是本程序这一版的模块(缺少 %2)。")
                                .arg(path, QString::fromLatin1(entry));
        }
        it = known.insert(key, f);
    }
    if (why) *why = it->failure;
    return it->entry;
}

} // namespace ui
