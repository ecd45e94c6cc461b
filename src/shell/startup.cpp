#include "shell/startup.h"

#include "shell/login.h"
#include "shell/sp_main.h"
#include "shell/sp_startup.h"

#include "platform/log.h"
#include "platform/ui/apppaths.h"
#include "platform/ui/inifile.h"
#include "platform/ui/settings.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <memory>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace shell {
namespace {

std::unique_ptr<QLockFile>& lockFile() {
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

bool g_cleanBefore = false;

// A live owner locks the file as it makes it, before it writes its name there: a copy
// starting at the same moment must not take the still empty file for a dead one's.
bool heldByAnother(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// A lock that names no owner (empty, unreadable, not a file) was left by a crash or some
// stray write: nobody can be holding it. Clears it, keeping what a folder of that name holds.
bool clearDeadLock(const QString& path) {
    const QFileInfo fi(path);
    if (!fi.isDir() && heldByAnother(path)) return false;
    qCWarning(lcApp) << "taking over a lock that names no running owner:" << path;
    if (!fi.isDir()) return QFile::remove(path);
    if (QDir().rmdir(path)) return true;
    const QString aside = path + QStringLiteral(".") + QString::number(QDateTime::currentMSecsSinceEpoch());
    qCWarning(lcApp) << "a folder stood in the lock's place; it is kept as" << aside;
    return QDir().rename(path, aside);
}

} // namespace

bool ProgramLock::acquire(QString* why) {
    if (held()) return true;
    const QString path = ui::AppPaths::lockFile();
    auto lock = std::make_unique<QLockFile>(path);
    // A lock whose process died is taken over; a live one holds however long it runs.
    lock->setStaleLockTime(0);
    // A clean end removes the file; one still there is the mark of a run that did not end.
    const bool leftBehind = QFileInfo::exists(lock->fileName());
    bool locked = lock->tryLock(0);
    // A lock naming a process was judged by tryLock (a dead one is taken over there); one
    // naming none is dead.
    qint64 owner = 0;
    QString host, program;
    if (!locked && lock->error() == QLockFile::LockFailedError && !lock->getLockInfo(&owner, &host, &program) &&
        clearDeadLock(path))
        locked = lock->tryLock(0);
    if (!locked) {
        const bool inUse = lock->error() == QLockFile::LockFailedError;
        qCWarning(lcApp) << (inUse ? "program folder in use:" : "program folder cannot be locked:")
                         << lock->fileName() << "error" << int(lock->error());
        const QString folder = QDir::toNativeSeparators(ui::AppPaths::home());
        if (why)
            *why = inUse ? QStringLiteral("本系统已经在运行, 同一程序文件夹(%1)不能同时运行两个!").arg(folder)
                         : QStringLiteral("无法在程序文件夹(%1)中建立锁文件, 请检查该文件夹能否写入!").arg(folder);
        return false;
    }
    lockFile() = std::move(lock);
    g_cleanBefore = !leftBehind;
    return true;
}

bool ProgramLock::previousRunEndedCleanly() { return g_cleanBefore && held(); }

void ProgramLock::release() {
    lockFile().reset();
    g_cleanBefore = false;
}

bool ProgramLock::held() { return lockFile() && lockFile()->isLocked(); }

const QList<SettingDefault>& settingDefaults() {
    static const QList<SettingDefault> defaults = {
        ui::settings::kDatabasePassword, ui::settings::kWebsite, ui::settings::kInitialAdministratorPassword,
        ui::settings::kCalculator,       ui::settings::kNotepad,
    };
    return defaults;
}

QString settingDefault(const QString& section, const QString& key) {
    for (const SettingDefault& s : settingDefaults())
        if (s.section == section && s.key == key) return s.value;
    return {};
}

void writeDefaultSettings() {
    ui::IniFile ini(ui::AppPaths::iniFile());
    for (const SettingDefault& s : settingDefaults()) {
        if (ini.valueExists(s.section, s.key)) continue;
        if (!ini.writeString(s.section, s.key, s.value)) {
            qCWarning(lcApp) << "settings file not written:" << ini.path();
            return;
        }
    }
}

int runProgram(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Norvale免费进销存"));
    // Before anything is written there: the lock, the settings, the database.
    ui::AppPaths::makePrivate();
    QString why;
    if (!ProgramLock::acquire(&why)) {
        ui::info(why);
        return 1;
    }
    writeDefaultSettings();

    Tsp_startup_frm::showFor(Tsp_startup_frm::durationMs());

    auto main = std::make_unique<Tsp_main_frm>();
    startLogin(*main);
    const int rc = app.exec();
    main.reset();
    ProgramLock::release();
    return rc;
}

} // namespace shell
