#include "shell/startup.h"

#include "shell/login.h"
#include "shell/sp_main.h"
#include "shell/sp_startup.h"

#include "platform/db/allocator.h"
#include "platform/log.h"
#include "platform/ui/apppaths.h"
#include "platform/ui/inifile.h"
#include "platform/ui/settings.h"
#include "platform/ui/messages.h"
#include "platform/ui/runtimedir.h"
#include "platform/ui/translations.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace shell {
namespace {

// The held lock: the open lock file, locked with flock(). Qt's lock file flushes the file to
// disk as it takes it, a disk flush at every start; here the lock is the open file's own, and
// the file only names its owner, in Qt's form (process id, program, host), for whoever looks.
struct HeldLock {
    int fd = -1;
    QByteArray path;
};
HeldLock g_lock;

bool g_cleanBefore = false;

// A folder standing in the lock's place was left by some stray write: nobody can be holding
// it. It goes, or is kept beside under another name when it holds anything.
bool moveFolderAside(const QString& path) {
    qCWarning(lcApp) << "taking over a lock that names no running owner:" << path;
    if (QDir().rmdir(path)) return true;
    const QString aside = path + QStringLiteral(".") + QString::number(QDateTime::currentMSecsSinceEpoch());
    qCWarning(lcApp) << "a folder stood in the lock's place; it is kept as" << aside;
    return QDir().rename(path, aside);
}

enum class Taking { Taken, InUse, Failed, Folder, Again };

// Locks the open file f; Taken when it is still the one the path names.
Taking lockOpenFile(const QByteArray& path, int f) {
    if (::flock(f, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(f);
        return busy ? Taking::InUse : Taking::Failed;
    }
    // An owner that ended removed the file between our open and our lock: what we hold is no
    // longer the folder's lock.
    struct stat held {
    }, named{};
    if (::fstat(f, &held) != 0 || ::stat(path.constData(), &named) != 0 || held.st_dev != named.st_dev ||
        held.st_ino != named.st_ino) {
        ::close(f);
        return Taking::Again;
    }
    return Taking::Taken;
}

// A lock file left behind that this user may not write (another user's, or its mode changed):
// a live owner holds it; a dead one's goes, removed while locked so that no other copy takes
// it meanwhile. One that cannot even be opened cannot be tested: a copy run by another user
// may hold it, so it stays.
Taking clearUnwritable(const QByteArray& path) {
    const int f = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (f < 0) return errno == ENOENT ? Taking::Again : Taking::InUse;
    const Taking got = lockOpenFile(path, f);
    if (got != Taking::Taken) return got;
    qCWarning(lcApp) << "taking over a lock file that cannot be written:" << QFile::decodeName(path);
    const bool gone = ::unlink(path.constData()) == 0;
    const int failure = errno;
    ::close(f);
    errno = failure;
    return gone ? Taking::Again : Taking::Failed;
}

// One try at the lock; on Taken, *fd holds it.
Taking takeLock(const QByteArray& path, int* fd) {
    // Never through a link: the lock is emptied and written, and what a link leads to is not ours.
    const int f = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (f < 0) {
        const int failure = errno;
        if (failure == EISDIR) return Taking::Folder;
        struct stat st {};
        if (failure == ELOOP && ::lstat(path.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
            // A link standing in the lock's place names no owner: it goes, what it leads to stays.
            qCWarning(lcApp) << "a link stood in the lock's place; it is removed:" << QFile::decodeName(path);
            return ::unlink(path.constData()) == 0 ? Taking::Again : Taking::Failed;
        }
        if ((failure == EACCES || failure == EPERM) && ::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode))
            return clearUnwritable(path);
        errno = failure;
        return Taking::Failed;
    }
    const Taking got = lockOpenFile(path, f);
    if (got == Taking::Taken) *fd = f;
    return got;
}

// Whether this process may make and remove files in the lock's folder: a lock left behind in
// a folder that cannot be written would stay there after every end.
bool folderWritable(const QString& lockPath) {
    return ::faccessat(AT_FDCWD, QFile::encodeName(QFileInfo(lockPath).absolutePath()).constData(), W_OK,
                       AT_EACCESS) == 0;
}

void nameOwner(int fd) {
    const QByteArray text = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                            QFile::encodeName(QFileInfo(QCoreApplication::applicationFilePath()).fileName()) +
                            '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
    // Only a file left behind is emptied first: the file system writes an emptied file out at
    // once when it is closed, a new one not at all when it is gone by then.
    struct stat st {};
    const bool empty = ::fstat(fd, &st) == 0 && st.st_size == 0;
    if ((!empty && ::ftruncate(fd, 0) != 0) || ::write(fd, text.constData(), size_t(text.size())) != text.size())
        qCWarning(lcApp) << "the lock file does not name its owner:" << ::strerror(errno);
}

} // namespace

bool ProgramLock::acquire(QString* why) {
    if (held()) return true;
    const QString path = ui::AppPaths::lockFile();
    const QByteArray native = QFile::encodeName(path);
    // A clean end removes the file; one still there is the mark of a run that did not end.
    const bool leftBehind = QFileInfo::exists(path);
    int fd = -1;
    Taking got = Taking::Again;
    for (int tries = 0; tries < 5 && got != Taking::Taken && got != Taking::InUse && got != Taking::Failed;
         ++tries) {
        got = takeLock(native, &fd);
        if (got == Taking::Folder) got = moveFolderAside(path) ? Taking::Again : Taking::Failed;
    }
    // A new lock file shows the folder can be written; one left behind does not.
    if (got == Taking::Taken && leftBehind && !folderWritable(path)) {
        const int failure = errno;
        ::close(fd);
        errno = failure;
        got = Taking::Failed;
    }
    if (got != Taking::Taken) {
        const bool inUse = got == Taking::InUse;
        qCWarning(lcApp) << (inUse ? "program folder in use:" : "program folder cannot be locked:") << path
                         << ::strerror(errno);
        const QString folder = QDir::toNativeSeparators(ui::AppPaths::home());
        if (why)
            *why = inUse ? QStringLiteral("本系统已经在运行, 同一程序文件夹(%1)不能同时运行两个!").arg(folder)
                         : QStringLiteral("无法在程序文件夹(%1)中建立锁文件, 请检查该文件夹能否写入!").arg(folder);
        return false;
    }
    nameOwner(fd);
    g_lock = {fd, native};
    g_cleanBefore = !leftBehind;
    return true;
}

bool ProgramLock::previousRunEndedCleanly() { return g_cleanBefore && held(); }

void ProgramLock::release() {
    if (held()) {
        // Removed while still locked, so that a copy starting now never locks a file that is gone.
        ::unlink(g_lock.path.constData());
        ::close(g_lock.fd);
    }
    g_lock = {};
    g_cleanBefore = false;
}

bool ProgramLock::held() { return g_lock.fd >= 0; }

const QList<SettingDefault>& settingDefaults() { return ui::settings::kAll; }

void writeDefaultSettings() {
    ui::IniFile ini(ui::AppPaths::iniFile());
    for (const SettingDefault& s : settingDefaults()) {
        if (ini.valueExists(s.section, s.key)) continue;
        if (!s.write(ini, s.fallback)) {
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

    // The main window stays hidden until the login succeeds: its bars need not hold the login up.
    auto main = std::make_unique<Tsp_main_frm>(nullptr, Tsp_main_frm::Bars::OnFirstUse);
    startLogin(*main);
    const int rc = app.exec();
    main.reset();
    ProgramLock::release();
    return rc;
}

int programMain(int argc, char** argv) {
    db::settleAllocator();
    ui::ensureRuntimeDir();
    QApplication app(argc, argv);
    ui::installToolkitTranslations(app);
    return endProcess(runProgram(app));
}

bool toolkitEndNeeded() {
    const QClipboard* c = QGuiApplication::clipboard();
    return c->ownsClipboard() || c->ownsSelection() || c->ownsFindBuffer();
}

int endProcess(int rc) {
    if (toolkitEndNeeded()) return rc;
    std::fflush(nullptr);
    ::_exit(rc);
}

} // namespace shell
