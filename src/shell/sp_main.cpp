#include "shell/sp_main.h"

#include "platform/ui/mdi_child.h"

#include "shell/menu_table.h"
#include "shell/rights.h"
#include "shell/report_memos.h"
#include "shell/schema/program_schema.h"
#include "shell/startup.h"
#include "shell/sp_public_unit.h"

#include "platform/log.h"

#include "platform/ui/apppaths.h"
#include "platform/ui/desktop.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/inifile.h"
#include "platform/ui/settings.h"
#include "platform/ui/messages.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/report/report.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QSaveFile>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QStatusBar>
#include <QTimer>


Tsp_main_frm* sp_main_frm = nullptr;

// The resources of a static library are registered by hand.
static void initShellResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(shell);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {

const QString kCaption = QStringLiteral("Norvale免费进销存");

struct PanelDef {
    const char16_t* text;
    int width;
    Qt::Alignment align;
};
const PanelDef kPanels[4] = {
    {u"公司名称:", 200, Qt::AlignCenter},
    {u"服务器:", 280, Qt::AlignCenter},
    {u"", 100, Qt::AlignCenter},
    {u"", 50, Qt::AlignLeft | Qt::AlignVCenter},
};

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

void Tsp_main_frm::buildMenu() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QSet<QString> parents;
    for (const shell::MenuItemDef& item : shell::mainMenuItems())
        parents.insert(QString::fromUtf16(item.parent));
    QHash<QString, QMenu*> menus;
    for (const shell::MenuItemDef& item : shell::mainMenuItems()) {
        const QString name = QString::fromUtf16(item.name);
        const QString caption = QString::fromUtf16(item.caption);
        const QString parentName = QString::fromUtf16(item.parent);
        QMenu* parentMenu = parentName.isEmpty() ? nullptr : menus.value(parentName);
        if (!parentName.isEmpty() && !parentMenu) continue;
        QAction* action = nullptr;
        if (parents.contains(name)) {
            QMenu* menu = parentMenu ? parentMenu->addMenu(caption) : MainMenu1->addMenu(caption);
            menu->setObjectName(name + QStringLiteral("Menu"));
            menus.insert(name, menu);
            action = menu->menuAction();
        } else if (caption == QLatin1String("-")) {
            action = parentMenu->addSeparator();
        } else {
            action = parentMenu ? parentMenu->addAction(caption) : MainMenu1->addAction(caption);
        }
        action->setObjectName(name);
        action->setVisible(item.visible);
        const QString handler = QString::fromUtf16(item.handler);
        if (!handler.isEmpty())
            connect(action, &QAction::triggered, this, [this, handler]() { invokeHandler(handler); });
    }
    // "已开窗体" lists the open child windows below its own command.
    m_windowMenu = menus.value(QStringLiteral("N3"));
    if (m_windowMenu) {
        m_windowListStart = m_windowMenu->addSeparator();
        m_windowListStart->setObjectName(QStringLiteral("WindowListSeparator"));
        connect(m_windowMenu, &QMenu::aboutToShow, this, &Tsp_main_frm::fillWindowList);
    }
}

void Tsp_main_frm::fillWindowList() {
    if (!m_windowMenu || !m_windowListStart) return;
    const QList<QAction*> all = m_windowMenu->actions();
    const qsizetype start = all.indexOf(m_windowListStart);
    for (qsizetype i = start + 1; i < all.size(); ++i) {
        m_windowMenu->removeAction(all.at(i));
        delete all.at(i);
    }
    const QList<QMdiSubWindow*> subs = MDIClient->subWindowList();
    m_windowListStart->setVisible(!subs.isEmpty());
    int n = 0;
    for (QMdiSubWindow* s : subs) {
        QAction* a = m_windowMenu->addAction(QStringLiteral("&%1 %2").arg(++n).arg(s->windowTitle()));
        a->setCheckable(true);
        a->setChecked(s == MDIClient->activeSubWindow());
        QPointer<QMdiSubWindow> target(s);
        connect(a, &QAction::triggered, this, [this, target]() {
            if (target) MDIClient->setActiveSubWindow(target);
        });
    }
}

void Tsp_main_frm::buildStatusBar() {
    StatusBar1 = statusBar();
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(QString::fromUtf16(kPanels[i].text), StatusBar1);
        label->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i));
        label->setAlignment(kPanels[i].align);
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMinimumWidth(kPanels[i].width);
        if (i < 3) {
            label->setFixedWidth(kPanels[i].width);
            StatusBar1->addWidget(label);
        } else {
            StatusBar1->addWidget(label, 1); // the last panel runs to the right edge
        }
        m_panels << label;
    }
}

void Tsp_main_frm::setStatusPanel(int panel, const QString& text) {
    ensureBars();
    if (panel >= 0 && panel < m_panels.size()) m_panels.at(panel)->setText(text);
}

QString Tsp_main_frm::statusPanel(int panel) const {
    const_cast<Tsp_main_frm*>(this)->ensureBars();
    return panel >= 0 && panel < m_panels.size() ? m_panels.at(panel)->text() : QString();
}

QString Tsp_main_frm::clockText(const QDateTime& at) {
    return QStringLiteral("当前日期:") + at.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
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

void Tsp_main_frm::Timer1Timer() { setStatusPanel(3, clockText(QDateTime::currentDateTime())); }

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

bool Tsp_main_frm::closeDatabase() {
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

void Tsp_main_frm::windowFailed(const QString& className, const QString& reason) {
    qCWarning(lcApp) << "window" << className << "failed:" << reason;
    ui::info(QStringLiteral("无法打开窗口: %1").arg(reason), this);
}

void Tsp_main_frm::openForm(const QString& className, shell::OpenMode mode) {
    const shell::FormFactory* found = shell::findForm(className);
    if (!found || !found->create) {
        qCWarning(lcApp) << "window not built in:" << className;
        return;
    }
    const shell::FormFactory factory = *found;
    try {
        if (mode == shell::OpenMode::MdiChild) {
            QWidget* w = factory.current ? factory.current() : nullptr;
            // A child that was closed and waits for its deletion counts as gone.
            if (w && w->parentWidget()) {
                auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
                if (sub && !sub->testAttribute(Qt::WA_DeleteOnClose)) w = nullptr;
            }
            if (!w) w = factory.create();
            showMdiChild(w);
        } else {
            QPointer<QWidget> w = factory.create();
            // Freed also when showing it fails, so nothing half-open stays behind.
            struct Free {
                QPointer<QWidget>& w;
                ~Free() { delete w.data(); }
            } free{w};
            if (auto* dialog = qobject_cast<QDialog*>(w.data())) ui::execModal(dialog);
        }
    } catch (const std::exception& e) {
        // The main window stays usable.
        windowFailed(className, QString::fromUtf8(e.what()));
    } catch (...) {
        windowFailed(className, QStringLiteral("未知错误"));
    }
}

QAction* Tsp_main_frm::menuItem(const QString& name) const {
    const_cast<Tsp_main_frm*>(this)->ensureBars();
    for (QAction* a : MainMenu1->findChildren<QAction*>(name))
        if (a->objectName() == name) return a;
    return nullptr;
}

bool Tsp_main_frm::invokeHandler(const QString& handler) {
    const QByteArray name = handler.toLatin1();
    if (metaObject()->indexOfSlot(name + "()") < 0) return false;
    return QMetaObject::invokeMethod(this, name.constData(), Qt::DirectConnection);
}

void Tsp_main_frm::runHandler(const QString& handler) {
    if (const shell::Command* command = shell::findCommand(handler)) {
        const shell::Command run = *command;
        try {
            run(*this);
        } catch (const std::exception& e) {
            qCWarning(lcApp) << "command" << handler << "failed:" << QString::fromUtf8(e.what());
        } catch (...) {
            qCWarning(lcApp) << "command" << handler << "failed";
        }
        return;
    }
    if (const shell::FormCommandDef* c = shell::findFormCommand(handler)) {
        if (c->right && !shell::RequireRight(QString::fromUtf16(c->right), this)) return;
        openForm(QString::fromUtf16(c->formClass), c->mode);
    } else
        qCWarning(lcApp) << "no window for the menu handler" << handler;
}

QString Tsp_main_frm::databasePassword() {
    return ui::IniFile(ui::AppPaths::iniFile()).read(ui::settings::kDatabasePassword);
}

QString Tsp_main_frm::websiteAddress() {
    return ui::IniFile(ui::AppPaths::iniFile()).read(ui::settings::kWebsite).trimmed();
}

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
    if (current.open(QIODevice::ReadOnly) && current.readAll() == content) return path;
    current.close();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit())
        qCWarning(lcApp) << "help page not written:" << path << out.errorString();
    return path;
}

void Tsp_main_frm::loginSucceeded() {
    setStatusPanel(3, clockText(QDateTime::currentDateTime()));
    // Fills the screen also where no window manager maximises it.
    if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
    showMaximized();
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
    if (!QFileInfo::exists(page) || !ui::Desktop::open(page)) ui::info(QStringLiteral("无法打开帮助文件!"), this);
}

void Tsp_main_frm::N907Click() {
    const QString address = websiteAddress();
    if (address.isEmpty()) return;
    if (!ui::Desktop::open(address)) ui::info(QStringLiteral("无法打开系统网站!"), this);
}

#define INVFREE_FORM_HANDLERS(X) \
    X(N300Click) \
    X(N301Click) \
    X(N302Click) \
    X(N305Click) \
    X(N306Click) \
    X(N307Click) \
    X(N308Click) \
    X(N309Click) \
    X(N310Click) \
    X(N311Click) \
    X(N312Click) \
    X(N313Click) \
    X(N314Click) \
    X(N316Click) \
    X(N403Click) \
    X(N404Click) \
    X(N405Click) \
    X(N406Click) \
    X(N407Click) \
    X(N408Click) \
    X(N412Click) \
    X(N413Click) \
    X(N414Click) \
    X(N415Click) \
    X(N416Click) \
    X(N417Click) \
    X(N418Click) \
    X(N419Click) \
    X(N500Click) \
    X(N503Click) \
    X(N504Click) \
    X(N505Click) \
    X(N508Click) \
    X(N509Click) \
    X(N510Click) \
    X(N511Click) \
    X(N512Click) \
    X(N513Click) \
    X(N514Click) \
    X(N515Click) \
    X(N516Click) \
    X(N517Click) \
    X(N518Click) \
    X(N519Click) \
    X(N520Click) \
    X(N521Click) \
    X(N522Click) \
    X(N523Click) \
    X(N524Click) \
    X(N525Click) \
    X(N526Click) \
    X(N527Click) \
    X(N528Click) \
    X(N529Click) \
    X(N530Click) \
    X(N531Click) \
    X(N532Click) \
    X(N533Click) \
    X(N534Click) \
    X(N535Click) \
    X(N536Click) \
    X(N537Click) \
    X(N538Click) \
    X(N539Click) \
    X(N540Click) \
    X(N541Click) \
    X(N542Click) \
    X(N543Click) \
    X(N544Click) \
    X(N600Click) \
    X(N601Click) \
    X(N602Click) \
    X(N603Click) \
    X(N604Click) \
    X(N605Click) \
    X(N606Click) \
    X(N607Click) \
    X(N608Click) \
    X(N609Click) \
    X(N610Click) \
    X(N611Click) \
    X(N612Click) \
    X(N613Click) \
    X(N614Click) \
    X(N615Click) \
    X(N616Click) \
    X(N617Click) \
    X(N618Click) \
    X(N619Click) \
    X(N620Click) \
    X(N621Click) \
    X(N622Click) \
    X(N623Click) \
    X(N624Click) \
    X(N625Click) \
    X(N626Click) \
    X(N627Click) \
    X(N628Click) \
    X(N629Click) \
    X(N630Click) \
    X(N631Click) \
    X(N632Click) \
    X(N633Click) \
    X(N636Click) \
    X(N637Click) \
    X(N638Click) \
    X(N641Click) \
    X(N642Click) \
    X(N643Click) \
    X(N644Click) \
    X(N645Click) \
    X(N646Click) \
    X(N647Click) \
    X(N648Click) \
    X(N700Click) \
    X(N701Click) \
    X(N702Click) \
    X(N703Click) \
    X(N704Click) \
    X(N705Click) \
    X(N706Click) \
    X(N707Click) \
    X(N708Click) \
    X(N709Click) \
    X(N710Click) \
    X(N711Click) \
    X(N712Click) \
    X(N713Click) \
    X(N800Click) \
    X(N801Click) \
    X(N802Click) \
    X(N803Click) \
    X(N804Click) \
    X(N805Click) \
    X(N806Click) \
    X(N807Click) \
    X(N901Click) \
    X(N906Click)

#define INVFREE_DEFINE_HANDLER(h) \
    void Tsp_main_frm::h() { runHandler(QStringLiteral(#h)); }
INVFREE_FORM_HANDLERS(INVFREE_DEFINE_HANDLER)
