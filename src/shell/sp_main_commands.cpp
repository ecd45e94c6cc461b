/*
 * Carries out main-window commands that act on the program itself: closing and reopening the
 * database connection, restarting, and opening outside tools, the help page and the website. The
 * click methods that start something report failure in a message box, while the database and help
 * helpers log it and leave the reaction to their caller. reopenDatabase() connects again what
 * closeDatabase() disconnected.
 */
#include "shell/sp_main.h"

#include "shell/startup.h"

#include "platform/log.h"

#include "platform/ui/apppaths.h"
#include "platform/ui/desktop.h"
#include "platform/ui/settings.h"
#include "platform/ui/messages.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// The resources of a static library are registered by hand.
static void initShellResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(shell);
        return true;
    }();
    Q_UNUSED(done);
}

bool Tsp_main_frm::closeDatabase() {
    // The children go first because one may refuse to close; the connection is then left as it was
    // for that window.
    if (!closeAllChildren()) {
        qCWarning(lcApp) << "a child window stayed open; the database stays connected";
        return false;
    }
    ADOQ_temp->close();
    ADOConnection1->close();
    return true;
}

bool Tsp_main_frm::reopenDatabase() {
    try {
        ADOConnection1->open(ui::AppPaths::database());
        return true;
    } catch (const db::Error& e) {
        qCWarning(lcApp) << "the database did not open again:" << e.text();
        return false;
    }
}

QString Tsp_main_frm::databasePassword() { return ui::settings::kDatabasePassword.read(); }

QString Tsp_main_frm::websiteAddress() { return ui::settings::kWebsite.read().trimmed(); }

QString Tsp_main_frm::helpFilePath() {
    initShellResources();
    const QString path = ui::AppPaths::file(QStringLiteral("help/index.html"));
    QFile source(QStringLiteral(":/help/index.html"));
    if (!source.open(QIODevice::ReadOnly)) {
        qCWarning(lcApp) << "help page missing from the program:" << source.errorString();
        return path;
    }
    const QByteArray content = source.readAll();
    QFile current(path);
    // An identical page on disk is left alone, so a write happens when the file is missing,
    // unreadable or different.
    if (current.open(QIODevice::ReadOnly) && current.readAll() == content) return path;
    current.close();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target in commit(), so a failed write
    // leaves the previous page in place.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit())
        qCWarning(lcApp) << "help page not written:" << path << out.errorString();
    return path;
}

void Tsp_main_frm::N43Click() { close(); }

void Tsp_main_frm::N4Click() { closeAllChildren(); }

void Tsp_main_frm::N900Click() {
    // The new copy takes the program folder over from this one.
    const bool locked = shell::ProgramLock::held();
    shell::ProgramLock::release();
    if (!ui::Desktop::start(QCoreApplication::applicationFilePath())) {
        if (locked) shell::ProgramLock::acquire();
        ui::info(QStringLiteral("无法重新启动本系统!"), this);
        return;
    }
    hide();
    LogSystemExit();
    m_leaving = true;
    close();
    QCoreApplication::exit(0);
}

void Tsp_main_frm::N903Click() {
    if (!ui::Desktop::startCalculator()) ui::info(QStringLiteral("无法打开计算器!"), this);
}

void Tsp_main_frm::N904Click() {
    if (!ui::Desktop::startNotepad()) ui::info(QStringLiteral("无法打开记事本!"), this);
}

void Tsp_main_frm::N905Click() {
    const QString page = helpFilePath();
    // helpFilePath() returns the path even when writing failed, so existence is tested here.
    if (!QFileInfo::exists(page) || !ui::Desktop::open(page)) ui::info(QStringLiteral("无法打开帮助文件!"), this);
}

void Tsp_main_frm::N907Click() {
    const QString address = websiteAddress();
    if (address.isEmpty()) return;
    if (!ui::Desktop::open(address)) ui::info(QStringLiteral("无法打开系统网站!"), this);
}
