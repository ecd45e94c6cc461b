#pragma once

#include <QString>

class QWidget;

namespace grid {
class DBGrid;
}

namespace office {

// What a window keeps as its save dialog: a filter in "描述|模式" pairs, an extension
// added when the typed name has none, the start folder and name; fileName holds the choice.
struct SaveDialog {
    QString filter;
    QString defaultExt;
    QString initialDir;
    QString fileName;
    QString title;
    // Asks through the dialog seam; false when cancelled.
    bool execute(QWidget* parent = nullptr);
};

// Writes the grid's visible columns (in grid order, under their titles) and rows (in the
// grid's order), then its footers, under a title row, to a workbook the user names through
// the dialog. Cancelling writes nothing. The file appears complete or not at all; a
// read-only file is left alone. Rows past a sheet's last row go on in further sheets;
// texts past a cell's size are cut. Both are told to the user after the export.
bool dc_excel_01(const QString& title, SaveDialog& saveDialog, grid::DBGrid* grid);
[[nodiscard]] bool exportGridToExcel(const QString& title, grid::DBGrid* grid);
// The writing alone, for a known path; note (when given) says what the user should know
// of a written file (continued sheets, cut texts), empty when nothing.
[[nodiscard]] bool writeGridXlsx(const QString& path, const QString& title, const grid::DBGrid& grid,
                                 QString* error = nullptr, QString* note = nullptr);

} // namespace office
