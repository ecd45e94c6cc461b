/*
 * Holds the steps grid windows share as free functions without state of their own, from building
 * the window to its print, design, export and query commands. Print, design and export ask for the
 * right first and do nothing more when it is refused. Printing, designing, opening a query and
 * running a modal form catch std::exception and log it, so a click handler need not; all but the
 * modal form also tell the user.
 */
#include "frames/grid_window.h"

#include "frames/rights.h"

#include "platform/db/query.h"
#include "platform/grid/dbgrid.h"
#include "platform/log.h"
#include "platform/office/excel.h"
#include "platform/report/report.h"
#include "platform/ui/apppaths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/messages.h"
#include "platform/ui/toolbar.h"
#include "shell/form_registry.h"
#include "shell/report_memos.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace frames {

QVBoxLayout* setUpGridWindow(QWidget* window, const QString& className, const QString& caption) {
    QString name = className;
    // Only one leading T goes; a class name without it is used unchanged.
    if (name.startsWith(QLatin1Char('T'))) name.remove(0, 1);
    window->setObjectName(name);
    window->setWindowTitle(caption);
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QHBoxLayout* addToolRow(QWidget* window, QVBoxLayout* column, QWidget*& panel) {
    // Written to the caller's pointer, so the caller can reach the panel later; the window is its
    // parent and frees it.
    panel = new QWidget(window);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    column->addWidget(panel);
    return row;
}

void setCompanyMemos(report::Report& report, const QList<QPair<QString, QString Tsp_gsxx::*>>& memos) {
    // What the main window's SetReportCompanyMemo sets, with or without the main window.
    report.setMemoText(shell::kCompanyMemo, sp_gsxx.gsmc);
    // Each pair joins a memo name to a member of Tsp_gsxx, so the text is read from the global
    // sp_gsxx at the time of the call.
    for (const auto& [memo, field] : memos)
        report.setMemoText(memo, sp_gsxx.*field);
}

void setListMemos(report::Report& report) {
    setCompanyMemos(report);
    report.setMemoText(shell::kOperatorMemo, sp_user.czyxm);
}

QPushButton* toolButton(QWidget* parent, QHBoxLayout* row, const char* name, const QString& caption) {
    QPushButton* b = ui::barButton(parent, QString::fromLatin1(name), caption);
    row->addWidget(b);
    return b;
}

void styleDocumentGrid(grid::DBGrid& grid) {
    grid.setReadOnly(true);
    grid.setTitleStyle(grid::DBGrid::skyBlue(), Qt::blue);
    grid.setFooterStyle(Qt::blue, true);
}

QColor documentStatusColour(const db::DataSet& ds, int row) {
    const int zf = ds.fieldIndex("sfzf");
    // Tested before sfsh, so a row with "Y" in both comes out red. A dataset without the column
    // gets a negative index and skips the test, and anything but a capital "Y" counts as not set.
    if (zf >= 0 && ds.value(row, zf).toString() == QLatin1String("Y")) return Qt::red;
    const int sh = ds.fieldIndex("sfsh");
    if (sh >= 0 && ds.value(row, sh).toString() == QLatin1String("Y")) return Qt::blue;
    return {};
}

bool allowed(const QString& code) { return code.isEmpty() || HasRight(code); }

void loadGridLayout(grid::DBGrid& grid, const QString& file, int frozenCols) {
    if (file.isEmpty()) return;
    const QString path = ui::AppPaths::file(file);
    // No file is the normal state until a layout has been saved, so it is not logged and the
    // frozen columns stay untouched.
    if (!QFileInfo::exists(path)) return;
    // Loading with frozen columns would freeze the columns of the old order.
    grid.setFrozenCols(0);
    const bool loaded = grid.loadLayout(path);
    // Runs whether or not the load succeeded; otherwise a failed load would leave the grid with no
    // frozen columns.
    grid.setFrozenCols(frozenCols);
    // As the form does, a layout that cannot be read or written costs only the layout: no message.
    if (!loaded) qCWarning(lcApp) << "grid layout not loaded, design columns kept:" << path;
}

void saveGridLayout(grid::DBGrid& grid, const QString& file) {
    if (file.isEmpty()) return;
    const QString path = ui::AppPaths::file(file);
    // The name may hold a subfolder, as "table/cgzhmx" does, so the folder is made first. When
    // that fails the save is not tried, and both failures end in the same warning.
    if (QDir().mkpath(QFileInfo(path).absolutePath()) && grid.saveLayout(path)) return;
    qCWarning(lcApp) << "grid layout not saved:" << path;
}

bool loadPrintLayout(report::Report& report, const QString& file, QWidget* parent) {
    const QString path = ui::AppPaths::file(file);
    // Asked before loading so that a missing layout gets its own message with the full path, apart
    // from one that exists but cannot be read.
    if (!report::Report::layoutAvailable(path)) {
        qCWarning(lcApp) << "print layout missing:" << path;
        ui::info(QStringLiteral("报表格式文件“%1”不存在!").arg(QDir::toNativeSeparators(path)), parent);
        return false;
    }
    // A file that cannot be read has been told by the report.
    return report.loadFromFile(path);
}

void applyNoLinesPrint(report::Report& report, const NoLinesPrint& rule) {
    if (!rule.applies()) return;
    report.shortenBand(rule.band, rule.shorten);
    for (const QString& name : rule.hidden)
        report.hideObject(name);
}

bool printReport(report::Report& report, const QString& file, const QString& right, QWidget* parent,
                 const std::function<bool(report::Report&)>& fill) {
    if (!RequireRight(right, parent)) return false;
    try {
        if (!loadPrintLayout(report, file, parent)) return false;
        // Filled only after the layout is loaded, because the memos and bands it works on belong
        // to that layout. A false from fill ends the command without a message here, so fill
        // itself must say why if the user should know.
        if (fill && !fill(report)) return false;
        report.showReport(parent);
        return true;
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "print failed:" << file << e.what();
        ui::error(QStringLiteral("打印时出现错误!\n%1").arg(QString::fromUtf8(e.what())), parent);
    }
    return false;
}

bool designReport(report::Report& report, const QString& file, const QString& right, QWidget* parent) {
    if (!RequireRight(right, parent)) return false;
    try {
        // An unreadable layout has been told and still opens: the designer asks before it
        // replaces the file.
        if (!report.loadFromFile(ui::AppPaths::file(file)))
            qCWarning(lcApp) << "designing an unreadable layout:" << file;
        // Reached even when the load returned false; only a refused right or an exception makes
        // this command return false.
        report.designReport(parent);
        return true;
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "design failed:" << file << e.what();
        ui::error(QStringLiteral("设计报表时出现错误!\n%1").arg(QString::fromUtf8(e.what())), parent);
    }
    return false;
}

bool exportGrid(const QString& title, office::SaveDialog& dialog, grid::DBGrid* grid, const QString& right,
                QWidget* parent) {
    if (!RequireRight(right, parent)) return false;
    return office::dc_excel_01(title, dialog, grid);
}

void runModalForm(const QString& className) {
    const shell::FormFactory* f = shell::findForm(className);
    if (!f) {
        qCWarning(lcApp) << "window not available:" << className;
        return;
    }
    try {
        QWidget* w = f->create();
        if (auto* dialog = qobject_cast<QDialog*>(w)) ui::execModal(dialog);
        // Also frees a widget that is not a dialog, which has been created but not shown.
        delete w;
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "window failed:" << className << e.what();
    }
}

QString queryFailedText(const QString& caption, const QString& reason) {
    return QStringLiteral("%1: 查询不能打开!\n%2").arg(caption, reason);
}

bool openQuery(db::Query& query, const QString& caption, QWidget* parent) {
    try {
        // Closing stands inside the try, so a failure there is logged and told like a failed open.
        query.close();
        query.open();
        return true;
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "query did not open:" << caption << e.what();
        ui::error(queryFailedText(caption, QString::fromUtf8(e.what())), parent);
    }
    return false;
}

} // namespace frames
