#pragma once

#include "shell/sp_public_unit.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class QHBoxLayout;
class QVBoxLayout;
class QPushButton;
class QWidget;
namespace db {
class DataSet;
class Query;
}
namespace grid {
class DBGrid;
}
namespace office {
struct SaveDialog;
}
namespace report {
class Report;
}

// What every grid window (document list, report window, editor lines, base-data list) does the
// same way: its tool buttons, grid style, status colours, layout files, rights, print and
// design of its print layout, export and the opening of its query.
namespace frames {

// Names the window after its class ("Tsp_<abbr>_frm" -> "sp_<abbr>_frm"), captions it, frees it
// when closed, and gives it a borderless column with the tool row "Panel1" on top.
QVBoxLayout* setUpGridWindow(QWidget* window, const QString& className, const QString& caption);
// The tool row of such a window.
QHBoxLayout* addToolRow(QWidget* window, QVBoxLayout* column, QWidget*& panel);

// The one bar button (ui::barButton) of a tool row, packed from the left.
QPushButton* toolButton(QWidget* parent, QHBoxLayout* row, const char* name, const QString& caption);
// A read-only grid with the sky-blue titles and blue bold footers.
void styleDocumentGrid(grid::DBGrid& grid);
// Voided documents red, audited ones blue (voided wins); invalid: the default colour.
QColor documentStatusColour(const db::DataSet& ds, int row);

// Whether the operator holds the right of the code (an empty code always).
bool allowed(const QString& code);

// The column layout saved under file ("table/cgzhmx"), when there is one; frozenCols are kept.
// A layout that cannot be read or written is logged, not told: the grid keeps its columns.
void loadGridLayout(grid::DBGrid& grid, const QString& file, int frozenCols);
void saveGridLayout(grid::DBGrid& grid, const QString& file);

// The company memos of a printed document: the main form's company text (or the company's
// name without a main form), then the memos filled from the company chosen at login.
void setCompanyMemos(report::Report& report, const QList<QPair<QString, QString Tsp_gsxx::*>>& memos = {});
// The company text and the operator ("Memo18") of a printed list or report.
void setListMemos(report::Report& report);

// Loads the print layout file ("report/sp_cgzhmx.frf"); false, with the user told, when it is
// neither in the program folder nor built in, or cannot be read.
[[nodiscard]] bool loadPrintLayout(report::Report& report, const QString& file, QWidget* parent);
// How a document without lines prints (its header total stands for the lines): a band made
// lower and objects hidden. An empty band: such a document prints like any other.
struct NoLinesPrint {
    QString band;       // "Band500"
    double shorten = 0; // layout units
    QStringList hidden; // "Memo500" …
    bool applies() const { return !band.isEmpty(); }
};
// Shortens the band and hides the objects; missing ones are skipped.
void applyNoLinesPrint(report::Report& report, const NoLinesPrint& rule);

// printReport, designReport, exportGrid and openQuery tell the user of every failure
// themselves, so they are not [[nodiscard]]: a click handler that ends with one has nothing
// left to do either way, and a caller that goes on after one reads its result.

// Print command: right, layout, then fill (false: nothing to print), then the preview.
// Failures are told; true when the preview was shown.
bool printReport(report::Report& report, const QString& file, const QString& right, QWidget* parent,
                 const std::function<bool(report::Report&)>& fill = {});
// Design command: right, layout, designer. A layout that cannot be read still opens the
// designer, which asks before it replaces the file.
bool designReport(report::Report& report, const QString& file, const QString& right, QWidget* parent);
// Export command: right, then the grid to a workbook through the save dialog.
bool exportGrid(const QString& title, office::SaveDialog& dialog, grid::DBGrid* grid, const QString& right,
                QWidget* parent);

// Opens the registered dialog of the class (a query dialog, an editor) modally and frees it; a
// class not built in or a dialog that fails is logged.
void runModalForm(const QString& className);

// Reopens the query; false, with the user told why, when it cannot open.
bool openQuery(db::Query& query, const QString& caption, QWidget* parent);
// The message of a query that did not open.
QString queryFailedText(const QString& caption, const QString& reason);

} // namespace frames
