#pragma once

#include "platform/office/cellformat.h"

#include <QString>
#include <QVariant>
#include <QVector>

namespace office {

// The cells of one worksheet, held compactly: 16 bytes a cell with a value, all texts in one
// pool. Rows and columns are 0-based; a cell without a value reads as a null QVariant.
class Sheet {
public:
    // Rows up to the last one with a value; columns up to the widest row.
    int rowCount() const { return m_rows; }
    int columnCount() const { return m_width; }
    qsizetype size() const { return m_rows; }
    bool isEmpty() const { return m_rows == 0; }
    // Numbers as double, cells under a date or time format as QDate, QTime or QDateTime,
    // texts and error values as QString, booleans as bool.
    QVariant value(int row, int col) const;
    // A whole row, padded to columnCount().
    QVector<QVariant> row(int row) const;
    QVector<QVariant> operator[](int r) const { return row(r); }
    QVector<QVariant> last() const { return row(m_rows - 1); }

    // Filling, for the readers. Each put() counts as one cell read; false (with the Chinese
    // reason) once the sheet would grow past what is read: the reader then refuses the file.
    void setDate1904(bool on) { m_date1904 = on; }
    // A text of the pool (a shared string, an inline text); false past the pool's limit.
    bool addText(QStringView text, quint32& index, QString& reason);
    qsizetype textCount() const { return m_texts; }
    bool putNumber(int row, int col, double v, NumberKind kind, QString& reason);
    bool putText(int row, int col, quint32 textIndex, QString& reason);
    bool putNewText(int row, int col, QStringView text, QString& reason);
    bool putBool(int row, int col, bool v, QString& reason);
    bool putError(int row, int col, QStringView text, QString& reason);
    // Orders the cells for reading; call once after the last put().
    void finish();
    void clear() { *this = Sheet(); }

    // A sheet that keeps nothing but counts what is put into it, refusing as a filled one
    // would: a reader that fills one first refuses a sheet too large before building its cells,
    // then reserves the room the counted one found.
    static Sheet counting() {
        Sheet s;
        s.m_counting = true;
        return s;
    }
    void reserve(const Sheet& counted);

    // Limits of what is read: far past any list the program imports, yet a refused file costs
    // little memory and time.
    static constexpr qsizetype kMaxCells = 4'000'000;
    static constexpr qsizetype kMaxTextChars = 32'000'000;

private:
    enum Kind : quint8 { Number, Date, Time, DateTime, Text, Bool, Error };
    struct Cell {
        quint32 row;
        quint16 col;
        Kind kind;
        quint8 flag; // a boolean's value
        union {
            double number;
            quint32 text;
        };
    };
    static_assert(sizeof(Cell) == 16);
    bool put(int row, int col, Cell cell, QString& reason);
    QVariant valueOf(const Cell& c) const;

    QVector<Cell> m_cells;
    QVector<quint32> m_rowStart; // after finish(): the first cell of each row, and the end
    QString m_pool;
    QVector<quint32> m_starts{0}; // text i is m_pool[m_starts[i], m_starts[i+1])
    qsizetype m_values = 0;
    qsizetype m_texts = 0, m_chars = 0;
    bool m_counting = false;
    int m_rows = 0, m_width = 0;
    bool m_sorted = true;
    bool m_date1904 = false;
};

} // namespace office
