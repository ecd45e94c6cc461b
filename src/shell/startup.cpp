#include "shell/startup.h"

#include "shell/login.h"
#include "shell/sp_main.h"
#include "shell/sp_startup.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>

namespace shell {

int runProgram(QApplication& app) {
    // Held while the program runs; a second copy starts all the same (re-login relies on it).
    QLockFile lock(QDir::temp().filePath(QStringLiteral("norvaleinvfree.lock")));
    lock.tryLock(0);

    Tsp_startup_frm::showFor(Tsp_startup_frm::durationMs());

    QApplication::setApplicationName(QStringLiteral("Norvale免费进销存"));
    auto* main = new Tsp_main_frm();
    startLogin(*main);
    const int rc = app.exec();
    delete main;
    if (lock.isLocked()) lock.unlock();
    return rc;
}

} // namespace shell
