#pragma once

#include <QColor>
#include <QString>

#include <functional>

class QHBoxLayout;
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

// A flat button of a tool row, out of the focus chain.
QPushButton* toolButton(QWidget* parent, QHBoxLayout* row, const char* name, const QString& caption,
                        int minimumWidth = 64);
// A read-only grid with the sky-blue titles and blue bold footers.
void styleDocumentGrid(grid::DBGrid& grid);
// Voided documents red, audited ones blue (voided wins); invalid: the default colour.
QColor documentStatusColour(const db::DataSet& ds, int row);

// Whether the operator holds the right of the code (an empty code always).
bool allowed(const QString& code);

// The column layout saved under file ("table/cgzhmx"), when there is one; frozenCols are kept.
void loadGridLayout(grid::DBGrid& grid, const QString& file, int frozenCols);
void saveGridLayout(grid::DBGrid& grid, const QString& file);

// Loads the print layout file ("report/sp_cgzhmx.frf"); false, with the user told, when it is
// neither in the program folder nor built in, or cannot be read.
bool loadPrintLayout(report::Report& report, const QString& file, QWidget* parent);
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

// Reopens the query; false, with the user told why, when it cannot open.
bool openQuery(db::Query& query, const QString& caption, QWidget* parent);
// The message of a query that did not open.
QString queryFailedText(const QString& caption, const QString& reason);

} // namespace frames
