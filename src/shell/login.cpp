/*
 * Brings an operator into the program once the main window exists and fills the shared records
 * that other code reads. startLogin hands the main window to the installed starter or, without
 * one, to windowLogin. standInLogin has the starter's signature, so it can be installed as one; it
 * fills sp_user, sp_gsxx and sp_sz, then the status panels, and finally reports success to the
 * main window.
 */
#include "shell/login.h"

#include "shell/sp_main.h"
#include "shell/sp_public_unit.h"
#include "shell/sp_userenter.h"

#include "platform/db/query.h"
#include "platform/log.h"

#include <QCoreApplication>

namespace shell {
namespace {

// Built on first use, so a starter can be installed however early. Until then it holds an empty
// function, which startLogin reads as no starter.
LoginStarter& starter() {
    static LoginStarter s;
    return s;
}

// Looks the key up in column gjz of sp_szb and returns column sz. A key without a row gives def,
// and so does a failed read, so the caller must pass a value it can work with.
int settingOf(db::Connection* c, const QString& key, int def) {
    try {
        db::Query q(nullptr, c);
        q.sql().add(QStringLiteral("select top 1 * from sp_szb where gjz=:gjz"));
        q.paramByName(QStringLiteral("gjz")).setAsString(key);
        q.open();
        if (!q.isEmpty()) return int(q.fieldByName(QStringLiteral("sz")).asInteger());
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "setting" << key << "not read, default" << def
                         << "used:" << QString::fromUtf8(e.what());
    }
    return def;
}

} // namespace

void setLoginStarter(LoginStarter s) { starter() = std::move(s); }

void startLogin(Tsp_main_frm& main) {
    if (starter())
        starter()(main);
    else
        windowLogin(main);
}

void windowLogin(Tsp_main_frm& main) {
    auto* login = new Tsp_userenter_frm(main);
    // Queued, so that closing the login ends the program also before the event loop runs.
    QObject::connect(
        login, &Tsp_userenter_frm::programEnds, QCoreApplication::instance(), []() { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    login->show();
    const QString code = qEnvironmentVariable("INVFREE_AUTOLOGIN");
    // The tests run left to right: an operator who is already in is not signed in again, and a
    // refusal is only logged here.
    if (!code.isEmpty() && !login->loggedIn() && !login->autoLogin(code))
        qCWarning(lcApp) << "automatic login refused for operator" << code
                         << "(no such operator, no usable database, or a password is set)";
}

void standInLogin(Tsp_main_frm& main) {
    // HasRight grants every code to number 00000 before it looks at the rights text, so no rights
    // are loaded.
    sp_user = {QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
    // Cleared first, so that without a connection or a company row no earlier company stays
    // behind.
    sp_gsxx = {};
    // These stand when there is no connection. Each is also passed as its own default below, so
    // one missing key leaves the others alone.
    int sn = 2, dj = 2, ze = 2, bh = 1;
    if (main.ADOConnection1 && main.ADOConnection1->connected()) {
        try {
            db::Query q(nullptr, main.ADOConnection1);
            q.sql().add(QStringLiteral("select top 1 gsmc,gsdz,lxdh,gscz from sp_gsxxb order by gsmc"));
            q.open();
            if (!q.isEmpty())
                sp_gsxx = {q.fieldByName(QStringLiteral("gsmc")).asString(),
                           q.fieldByName(QStringLiteral("gsdz")).asString(),
                           q.fieldByName(QStringLiteral("lxdh")).asString(),
                           q.fieldByName(QStringLiteral("gscz")).asString()};
        } catch (const std::exception& e) {
            qCWarning(lcApp) << "company not read:" << QString::fromUtf8(e.what());
        }
        sn = settingOf(main.ADOConnection1, QStringLiteral("sn"), sn);
        dj = settingOf(main.ADOConnection1, QStringLiteral("dj"), dj);
        ze = settingOf(main.ADOConnection1, QStringLiteral("ze"), ze);
        bh = settingOf(main.ADOConnection1, QStringLiteral("bh"), bh);
    }
    sp_sz = {DecimalMask(sn), DecimalMask(dj), DecimalMask(ze), bh};
    main.setStatusPanel(0, QStringLiteral("公司名称:") + sp_gsxx.gsmc);
    main.setStatusPanel(1, QStringLiteral("服务器:") + LocalComputerName() + QStringLiteral("  账套名称:sp_data"));
    main.setStatusPanel(2, QStringLiteral("操作员:") + sp_user.czyxm);
    // Comes last, so the records and panels are filled before the main window carries on.
    main.loginSucceeded();
}

} // namespace shell
