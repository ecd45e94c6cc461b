/*
 * Turns the menu table into the main menu and carries a click through to a command or a window. A
 * triggered action calls invokeHandler() with the handler name from its table row; that finds the
 * slot of the same name, and the slots generated by the macros at the end pass their own name to
 * runHandler(). runHandler() prefers a registered command and otherwise checks the right and calls
 * openForm(), which shows an MDI child or runs a modal dialog. The window menu is refilled from
 * the MDI area whenever it is about to open.
 */
#include "shell/sp_main.h"

#include "shell/menu_table.h"
#include "shell/rights.h"

#include "platform/log.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/messages.h"

#include <QDialog>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QSet>

void Tsp_main_frm::buildMenu() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Collected before any menu is made, because a row becomes a submenu just when another row
    // names it as parent.
    QSet<QString> parents;
    for (const shell::MenuItemDef& item : shell::mainMenuItems())
        parents.insert(QString::fromUtf16(item.parent));
    QHash<QString, QMenu*> menus;
    for (const shell::MenuItemDef& item : shell::mainMenuItems()) {
        const QString name = QString::fromUtf16(item.name);
        const QString caption = QString::fromUtf16(item.caption);
        const QString parentName = QString::fromUtf16(item.parent);
        QMenu* parentMenu = parentName.isEmpty() ? nullptr : menus.value(parentName);
        // Parents must precede their children in the table: a row whose parent has no menu yet is
        // dropped, and so are its own children.
        if (!parentName.isEmpty() && !parentMenu) continue;
        QAction* action = nullptr;
        if (parents.contains(name)) {
            QMenu* menu = parentMenu ? parentMenu->addMenu(caption) : MainMenu1->addMenu(caption);
            // Row N3 gives a menu named N3Menu and an action named N3, which is the name
            // menuItem() looks for.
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
    // actions() returns a copy of the list, so removing entries from the menu does not shift the
    // positions walked here.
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
        // The title goes in last, so a percent sign in it is not taken for a placeholder; the
        // first window becomes "&1 title", with 1 as its access key.
        QAction* a = m_windowMenu->addAction(QStringLiteral("&%1 %2").arg(++n).arg(s->windowTitle()));
        a->setCheckable(true);
        a->setChecked(s == MDIClient->activeSubWindow());
        // The subwindow can be destroyed while its entry still exists; QPointer then reads null
        // and the click does nothing.
        QPointer<QMdiSubWindow> target(s);
        connect(a, &QAction::triggered, this, [this, target]() {
            if (target) MDIClient->setActiveSubWindow(target);
        });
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
    // An exception must not travel on into Qt's event loop, so a failure to create or show the
    // form ends in windowFailed().
    try {
        if (mode == shell::OpenMode::MdiChild) {
            QWidget* w = factory.current ? factory.current() : nullptr;
            // A child that was closed and waits for its deletion counts as gone.
            if (w && w->parentWidget()) {
                auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
                // Qt clears WA_DeleteOnClose when close() schedules the deletion, so a subwindow
                // lacking it is on its way out and a new form is created instead.
                if (sub && !sub->testAttribute(Qt::WA_DeleteOnClose)) w = nullptr;
            }
            if (!w) w = factory.create();
            showMdiChild(w);
        } else {
            // QPointer turns null if the dialog is deleted while it runs, and deleting null does
            // nothing, so there is no double delete.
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
    // MainMenu1 is set by buildMenu(), so the bars have to exist before the search; the search
    // also reaches actions inside submenus.
    const_cast<Tsp_main_frm*>(this)->ensureBars();
    for (QAction* a : MainMenu1->findChildren<QAction*>(name))
        if (a->objectName() == name) return a;
    return nullptr;
}

bool Tsp_main_frm::invokeHandler(const QString& handler) {
    const QByteArray name = handler.toLatin1();
    // indexOfSlot() wants the full signature: N43Click is looked up as "N43Click()". A name
    // without such a slot yields false and nothing runs.
    if (metaObject()->indexOfSlot(name + "()") < 0) return false;
    return QMetaObject::invokeMethod(this, name.constData(), Qt::DirectConnection);
}

void Tsp_main_frm::runHandler(const QString& handler) {
    // A command registered under the name takes precedence over a form entry. Its exceptions are
    // logged without a message box, unlike those in openForm().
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
        // A null right means the form opens without a check; otherwise RequireRight() decides
        // before anything is created.
        if (c->right && !shell::RequireRight(QString::fromUtf16(c->right), this)) return;
        openForm(QString::fromUtf16(c->formClass), c->mode);
    } else
        qCWarning(lcApp) << "no window for the menu handler" << handler;
}

// Each name listed gets a generated body, so it must be declared as a slot of the class and must
// not have a handwritten body too, as N900Click and N43Click have.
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

// #h makes the name its own lookup key: for N300Click the body is
// runHandler(QStringLiteral("N300Click")).
#define INVFREE_DEFINE_HANDLER(h) \
    void Tsp_main_frm::h() { runHandler(QStringLiteral(#h)); }
INVFREE_FORM_HANDLERS(INVFREE_DEFINE_HANDLER)
