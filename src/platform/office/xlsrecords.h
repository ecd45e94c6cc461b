#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

namespace office {

// A cell of an old binary workbook that the general reader leaves out: formula results
// (as last computed and saved by the office program), booleans and error values.
struct XlsCell {
    int row = 0, col = 0;
    QVariant value; // double, QDate/QTime/QDateTime by the cell's format, QString, bool
};

// Reads those cells of the first worksheet from the workbook's compound file. False (with a
// Chinese reason) when the file's structure cannot be followed, or when a formula's result is
// of a kind that cannot be read: the caller then refuses the file instead of showing such a
// cell empty. Memory stays bounded by the file's size.
bool readXlsExtraCells(const QString& path, QVector<XlsCell>& cells, QString& reason);

// False (with a Chinese reason) when the sheets of the workbook declare more than maxCells
// cells in all: the general reader sets room aside for every declared cell of every sheet
// as it opens the file. True when they fit or the structure cannot be followed.
bool xlsSheetsFit(const QString& path, qint64 maxCells, QString& reason);

// "C12" for row 11, column 2 (both 0-based).
QString cellName(int row, int col);

} // namespace office
