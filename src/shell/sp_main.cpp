#include "shell/sp_main.h"

#include "platform/ui/mdi_child.h"

#include "shell/report_memos.h"
#include "shell/schema/program_schema.h"
#include "shell/startup.h"
#include "shell/sp_public_unit.h"

#include "platform/log.h"

#include "platform/ui/apppaths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/messages.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/report/report.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>


Tsp_main_frm* sp_main_frm = nullptr;

namespace {

const QString kCaption = QStringLiteral("Norvale免费进销存");

} // namespace

Tsp_main_frm::Tsp_main_frm(QWidget* parent, Bars bars) : QMainWindow(parent) {
    setObjectName(QStringLiteral("sp_main_frm"));
    setWindowTitle(kCaption);
    sp_main_frm = this;

    MDIClient = new QMdiArea(this);
    MDIClient->setObjectName(QStringLiteral("MDIClient"));
    setCentralWidget(MDIClient);

    if (bars == Bars::WithTheWindow) {
        buildMenu();
        buildStatusBar();
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &Tsp_main_frm::Timer1Timer);
    Timer1->start();

    ADOConnection1 = new db::Connection(this);
    ADOConnection1->setObjectName(QStringLiteral("ADOConnection1"));
    ADOConnection1->setSchema(shell::programSchema());
    shell::installReportMemos();
    db::Connection::setDefaultConnection(ADOConnection1);
    ADOQ_temp = new db::Query(this, ADOConnection1);
    ADOQ_temp->setObjectName(QStringLiteral("ADOQ_temp"));

    if (bars == Bars::WithTheWindow) placeWindow();
    FormCreate();
}

void Tsp_main_frm::placeWindow() {
    resize(753, 432 + menuBar()->sizeHint().height() + StatusBar1->sizeHint().height());
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void Tsp_main_frm::ensureBars() {
    if (MainMenu1) return;
    buildMenu();
    buildStatusBar();
    // Placed as a window built with its bars is: sized and centred first, then maximised.
    placeWindow();
    if (m_maximiseWithBars) setWindowState(windowState() | Qt::WindowMaximized);
}

void Tsp_main_frm::setVisible(bool visible) {
    if (visible) ensureBars();
    QMainWindow::setVisible(visible);
}

Tsp_main_frm::~Tsp_main_frm() {
    // Children go first, while the connection they query still exists.
    for (QMdiSubWindow* s : MDIClient->subWindowList())
        delete s;
    if (db::Connection::defaultConnection() == ADOConnection1) db::Connection::setDefaultConnection(nullptr);
    if (sp_main_frm == this) sp_main_frm = nullptr;
}

void Tsp_main_frm::FormCreate() {
    // The whole file is read through unless the last run is known to have ended cleanly; the
    // maintenance commands' reopenings check it again.
    ADOConnection1->setCheckOnOpen(!shell::ProgramLock::previousRunEndedCleanly());
    const auto checkLater = qScopeGuard([this] { ADOConnection1->setCheckOnOpen(true); });
    try {
        ADOConnection1->close();
        ADOConnection1->open(ui::AppPaths::database());
        // What the file lacks is told now, not by the first statement that reads it.
        if (const QString lacking = shell::columnFault(*ADOConnection1); !lacking.isEmpty()) {
            ADOConnection1->close();
            throw db::Error(lacking);
        }
    } catch (const db::Error& e) {
        // Start-up goes on; the login finds no usable database and says so.
        ui::error(e.text(), this);
        return;
    }
    if (MainMenu1)
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        m_maximiseWithBars = true; // once it is sized and placed
}

bool Tsp_main_frm::FormCloseQuery() {
    if (!ui::ask(QStringLiteral("真的要退出本系统吗?"), this)) return false;
    LogSystemExit();
    return true;
}

void Tsp_main_frm::closeEvent(QCloseEvent* event) {
    if (m_leaving || FormCloseQuery()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void Tsp_main_frm::LogSystemExit() {
    try {
        ADOQ_temp->close();
        ADOQ_temp->sql().clear();
        ADOQ_temp->sql().add(QStringLiteral("select * from sp_czrzb where 1=2 order by id desc"));
        ADOQ_temp->open();
        ADOQ_temp->append();
        ADOQ_temp->fieldByName(QStringLiteral("czrq")).setValue(QDateTime::currentDateTime());
        ADOQ_temp->fieldByName(QStringLiteral("czybh")).setValue(sp_user.czybh);
        ADOQ_temp->fieldByName(QStringLiteral("czyxm")).setValue(sp_user.czyxm);
        ADOQ_temp->fieldByName(QStringLiteral("nrms")).setValue(QStringLiteral("退出系统"));
        ADOQ_temp->fieldByName(QStringLiteral("jsjmc")).setValue(LocalComputerName());
        ADOQ_temp->fieldByName(QStringLiteral("ipdz")).setValue(LocalIpAddress());
        ADOQ_temp->post();
    } catch (const std::exception& e) {
        // The exit goes on: a missing log row is no reason to keep the program open.
        qCWarning(lcApp) << "exit not logged:" << QString::fromUtf8(e.what());
        try {
            ADOQ_temp->cancel();
        } catch (const std::exception& again) {
            qCWarning(lcApp) << "exit row not dropped:" << QString::fromUtf8(again.what());
        }
    }
}

void Tsp_main_frm::SetReportCompanyMemo(report::Report& report) {
    report.setMemoText(shell::kCompanyMemo, sp_gsxx.gsmc);
}

void Tsp_main_frm::keepMaximised(QWidget* child) { ui::keepMaximised(child); }

bool Tsp_main_frm::keepsMaximised(const QWidget* child) { return ui::keepsMaximised(child); }

QMdiSubWindow* Tsp_main_frm::showMdiChild(QWidget* w) {
    if (!w) return nullptr;
    QMdiSubWindow* sub = nullptr;
    for (QMdiSubWindow* s : MDIClient->subWindowList())
        if (s->widget() == w) sub = s;
    const bool keep = keepsMaximised(w);
    if (!sub) {
        sub = keep ? MDIClient->addSubWindow(w, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
                   : MDIClient->addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        // Also when it comes back after another child closed or was maximised in its place.
        if (keep)
            connect(sub, &QMdiSubWindow::aboutToActivate, sub, [sub] {
                if (!sub->isMaximized()) sub->showMaximized();
            });
        // The child frees itself when closed, also when it closes itself; its frame goes with it.
        w->setAttribute(Qt::WA_DeleteOnClose);
        // Held as a QObject: when the frame itself is being destroyed it is no longer a
        // QMdiSubWindow by the time its child goes, and its pending deletion is dropped with it.
        QPointer<QObject> frame(sub);
        connect(w, &QObject::destroyed, this, [frame]() {
            if (frame) frame->deleteLater();
        });
    }
    const bool wantsMaximized = keep || (w->windowState() & Qt::WindowMaximized);
    w->show();
    if (wantsMaximized)
        sub->showMaximized();
    else if (sub->isMinimized())
        sub->showNormal();
    else
        sub->show();
    MDIClient->setActiveSubWindow(sub);
    sub->raise();
    return sub;
}

QList<QWidget*> Tsp_main_frm::mdiChildren() const {
    QList<QWidget*> out;
    for (QMdiSubWindow* s : MDIClient->subWindowList())
        if (s->widget() && s->testAttribute(Qt::WA_DeleteOnClose)) out << s->widget();
    return out;
}

bool Tsp_main_frm::closeAllChildren() {
    const QList<QMdiSubWindow*> subs = MDIClient->subWindowList();
    bool all = true;
    for (QMdiSubWindow* s : subs) {
        QPointer<QMdiSubWindow> p(s);
        if (p && !p->close()) all = false;
    }
    return all;
}

void Tsp_main_frm::loginSucceeded() {
    setStatusPanel(3, clockText(QDateTime::currentDateTime()));
    // Fills the screen also where no window manager maximises it.
    if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
    showMaximized();
}
