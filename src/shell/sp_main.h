#pragma once

#include "shell/form_registry.h"

#include <QDateTime>
#include <QMainWindow>
#include <QString>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTimer;

namespace db {
class Connection;
class Query;
}
namespace report {
class Report;
}

// The main MDI window: the connection of every query, the status bar and its clock, the
// main menu and the way every window of the menu is opened.
class Tsp_main_frm : public QMainWindow {
    Q_OBJECT
public:
    // Whether the menu and the status bar are built with the window or on their first use (the
    // window shown, a panel set or read, an item looked up): at the start the window stays
    // hidden behind the login, which so comes up without waiting for them.
    enum class Bars { WithTheWindow, OnFirstUse };
    explicit Tsp_main_frm(QWidget* parent = nullptr, Bars bars = Bars::WithTheWindow);
    ~Tsp_main_frm() override;

    // Builds the menu and the status bar unless they are there.
    void ensureBars();
    void setVisible(bool visible) override;

    // The program's one connection, the default of every query.
    db::Connection* ADOConnection1 = nullptr;
    db::Query* ADOQ_temp = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMdiArea* MDIClient = nullptr;

    // The exit row of the operation log; a failure is logged, the exit goes on.
    void LogSystemExit();
    // Puts the company name into the report's "Memo100"; nothing happens without one.
    void SetReportCompanyMemo(report::Report& report);

    void setStatusPanel(int panel, const QString& text);
    QString statusPanel(int panel) const;
    static QString clockText(const QDateTime& at);

    // Opens a registered window the way its menu item does; an unknown class is logged.
    void openForm(const QString& className, shell::OpenMode mode);
    // Shows w as an MDI child (adding it on first use) and brings it to the front.
    QMdiSubWindow* showMdiChild(QWidget* w);
    // Marks child, before it is first shown, as one that fills the client area at its first
    // show and at every activation, with no caption buttons: it closes through its own commands.
    static void keepMaximised(QWidget* child);
    static bool keepsMaximised(const QWidget* child);
    // Asks every MDI child to close; true when none is left open.
    bool closeAllChildren();
    QList<QWidget*> mdiChildren() const;
    // For work on the database file itself: closes every child and then the connection.
    // False, with the connection left open, when a child stays open.
    [[nodiscard]] bool closeDatabase();
    // Opens the program's database again; false, logged, when it cannot be opened.
    [[nodiscard]] bool reopenDatabase();

    // The menu action of an item of the table ("N314").
    QAction* menuItem(const QString& name) const;
    // Runs the handler slot of that name ("N314Click"); false when there is none.
    bool invokeHandler(const QString& handler);

    // Handed between the maintenance commands and their progress windows.
    QString ExeDir;
    QString MaintenanceFile;
    QString MaintenanceResult;

    // The database password setting; the SQLite file does not use it.
    static QString databasePassword();
    // The help page copied out of the resources into the program folder.
    static QString helpFilePath();
    static QString websiteAddress();

    // Called by the login when an operator got in.
    void loginSucceeded();

public slots:
    void FormCreate();
    bool FormCloseQuery();
    void Timer1Timer();

    // Menu commands of the main window itself.
    void N43Click();
    void N4Click();
    void N900Click();
    void N903Click();
    void N904Click();
    void N905Click();
    void N907Click();

    // Window-opening handlers, named after their menu items.
    void N300Click();
    void N301Click();
    void N302Click();
    void N305Click();
    void N306Click();
    void N307Click();
    void N308Click();
    void N309Click();
    void N310Click();
    void N311Click();
    void N312Click();
    void N313Click();
    void N314Click();
    void N316Click();
    void N403Click();
    void N404Click();
    void N405Click();
    void N406Click();
    void N407Click();
    void N408Click();
    void N412Click();
    void N413Click();
    void N414Click();
    void N415Click();
    void N416Click();
    void N417Click();
    void N418Click();
    void N419Click();
    void N500Click();
    void N503Click();
    void N504Click();
    void N505Click();
    void N508Click();
    void N509Click();
    void N510Click();
    void N511Click();
    void N512Click();
    void N513Click();
    void N514Click();
    void N515Click();
    void N516Click();
    void N517Click();
    void N518Click();
    void N519Click();
    void N520Click();
    void N521Click();
    void N522Click();
    void N523Click();
    void N524Click();
    void N525Click();
    void N526Click();
    void N527Click();
    void N528Click();
    void N529Click();
    void N530Click();
    void N531Click();
    void N532Click();
    void N533Click();
    void N534Click();
    void N535Click();
    void N536Click();
    void N537Click();
    void N538Click();
    void N539Click();
    void N540Click();
    void N541Click();
    void N542Click();
    void N543Click();
    void N544Click();
    void N600Click();
    void N601Click();
    void N602Click();
    void N603Click();
    void N604Click();
    void N605Click();
    void N606Click();
    void N607Click();
    void N608Click();
    void N609Click();
    void N610Click();
    void N611Click();
    void N612Click();
    void N613Click();
    void N614Click();
    void N615Click();
    void N616Click();
    void N617Click();
    void N618Click();
    void N619Click();
    void N620Click();
    void N621Click();
    void N622Click();
    void N623Click();
    void N624Click();
    void N625Click();
    void N626Click();
    void N627Click();
    void N628Click();
    void N629Click();
    void N630Click();
    void N631Click();
    void N632Click();
    void N633Click();
    void N636Click();
    void N637Click();
    void N638Click();
    void N641Click();
    void N642Click();
    void N643Click();
    void N644Click();
    void N645Click();
    void N646Click();
    void N647Click();
    void N648Click();
    void N700Click();
    void N701Click();
    void N702Click();
    void N703Click();
    void N704Click();
    void N705Click();
    void N706Click();
    void N707Click();
    void N708Click();
    void N709Click();
    void N710Click();
    void N711Click();
    void N712Click();
    void N713Click();
    void N800Click();
    void N801Click();
    void N802Click();
    void N803Click();
    void N804Click();
    void N805Click();
    void N806Click();
    void N807Click();
    void N901Click();
    void N906Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void buildStatusBar();
    // The window's normal size and place on the screen, worked out from the bars.
    void placeWindow();
    void fillWindowList();
    void runHandler(const QString& handler);
    void windowFailed(const QString& className, const QString& reason);

    QList<QLabel*> m_panels;
    QMenu* m_windowMenu = nullptr;
    QAction* m_windowListStart = nullptr;
    bool m_leaving = false; // re-login: end without the exit question
    bool m_maximiseWithBars = false;
};

extern Tsp_main_frm* sp_main_frm;
