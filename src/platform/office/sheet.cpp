/*
 * Stores a worksheet as a flat list of small cells plus one shared text pool, and answers reads by
 * row and column. The typed put functions all end in put(), which enforces the size limits and
 * tracks whether cells arrive in order. finish() then sorts if needed and builds the row index
 * that value() and row() depend on; before it, a sheet with rows reads as nulls. A counting sheet
 * passes the same limit checks but stores no cells or texts.
 */
#include "platform/office/sheet.h"

#include <algorithm>

namespace office {

bool Sheet::addText(QStringView text, quint32& index, QString& reason) {
    if (m_chars + text.size() > kMaxTextChars) {
        reason = QStringLiteral("工作簿的文本超过%1个字符,无法读取").arg(kMaxTextChars);
        return false;
    }
    // m_starts begins with a 0 and gains the pool's end after each text: "ab" then "c" gives 0, 2,
    // 3, so text 1 spans 2 to 3.
    m_chars += text.size();
    index = quint32(m_texts++);
    if (m_counting) return true;
    m_pool += text;
    m_starts << quint32(m_pool.size());
    return true;
}

void Sheet::reserve(const Sheet& counted) {
    m_cells.reserve(counted.m_values);
    m_pool.reserve(counted.m_chars);
    m_starts.reserve(counted.m_texts + 1);
}

// Counts each call, even one that lands on an occupied place, so duplicates use up the limit too.
bool Sheet::put(int row, int col, Cell cell, QString& reason) {
    if (++m_values > kMaxCells) {
        reason = QStringLiteral("工作表的单元格超过%1个,无法读取").arg(kMaxCells);
        return false;
    }
    // A lone value can be refused: at row 999999, column 4 the range is 1000000 × 5 = 5000000
    // cells, past the 4000000 allowed.
    const qsizetype rows = std::max(m_rows, row + 1);
    const qsizetype width = std::max(m_width, col + 1);
    // The rows a reader walks are padded to the widest one.
    if (rows * width > kMaxCells) {
        reason = QStringLiteral("工作表的数据范围过大(%1行×%2列),超过可读取的%3个单元格;"
                                "请删去远处多余的内容后再试")
                     .arg(rows)
                     .arg(width)
                     .arg(kMaxCells);
        return false;
    }
    m_rows = int(rows);
    m_width = int(width);
    if (m_counting) return true;
    cell.row = quint32(row);
    cell.col = quint16(col);
    // The comparison is strict, so a repeated place also clears m_sorted and finish() gets to
    // merge it. Once cleared it stays so until then.
    if (!m_cells.isEmpty() && m_sorted) {
        const Cell& last = m_cells.constLast();
        m_sorted = last.row < cell.row || (last.row == cell.row && last.col < cell.col);
    }
    m_cells.append(cell);
    return true;
}

bool Sheet::putNumber(int row, int col, double v, NumberKind kind, QString& reason) {
    Cell c{};
    c.kind = kind == NumberKind::Date       ? Date
             : kind == NumberKind::Time     ? Time
             : kind == NumberKind::DateTime ? DateTime
                                            : Number;
    c.number = v;
    return put(row, col, c, reason);
}

bool Sheet::putText(int row, int col, quint32 textIndex, QString& reason) {
    Cell c{};
    c.kind = Text;
    c.text = textIndex;
    return put(row, col, c, reason);
}

bool Sheet::putNewText(int row, int col, QStringView text, QString& reason) {
    quint32 i = 0;
    // The text must go in first, as that sets the index the cell refers to.
    return addText(text, i, reason) && putText(row, col, i, reason);
}

bool Sheet::putBool(int row, int col, bool v, QString& reason) {
    Cell c{};
    c.kind = Bool;
    c.flag = v ? 1 : 0;
    return put(row, col, c, reason);
}

bool Sheet::putError(int row, int col, QStringView text, QString& reason) {
    quint32 i = 0;
    if (!addText(text, i, reason)) return false;
    Cell c{};
    c.kind = Error;
    c.text = i;
    return put(row, col, c, reason);
}

void Sheet::finish() {
    if (!m_sorted) {
        // A later cell at the same place replaces the earlier one, as when the sheet is shown.
        std::stable_sort(m_cells.begin(), m_cells.end(), [](const Cell& a, const Cell& b) {
            return a.row < b.row || (a.row == b.row && a.col < b.col);
        });
        // Compacts in place: out is the number of cells kept, and the stable sort leaves the
        // latest duplicate last, so it wins.
        qsizetype out = 0;
        for (qsizetype i = 0; i < m_cells.size(); ++i) {
            if (out > 0 && m_cells[out - 1].row == m_cells[i].row && m_cells[out - 1].col == m_cells[i].col)
                m_cells[out - 1] = m_cells[i];
            else
                m_cells[out++] = m_cells[i];
        }
        m_cells.resize(out);
        m_cells.squeeze();
        m_sorted = true;
    }
    // One entry more than there are rows, so that row r always ends at entry r + 1. Cells in rows
    // 0, 0 and 2 give 0, 2, 2, 3, which makes row 1 an empty span.
    m_rowStart.fill(0, m_rows + 1);
    qsizetype i = 0;
    for (int r = 0; r <= m_rows; ++r) {
        while (i < m_cells.size() && int(m_cells[i].row) < r)
            ++i;
        m_rowStart[r] = quint32(i);
    }
}

// Date serials are converted here on each read, so the 1904 setting may be made after the cells
// are put.
QVariant Sheet::valueOf(const Cell& c) const {
    switch (c.kind) {
    case Number:
        return c.number;
    case Date:
        return serialToValue(c.number, NumberKind::Date, m_date1904);
    case Time:
        return serialToValue(c.number, NumberKind::Time, m_date1904);
    case DateTime:
        return serialToValue(c.number, NumberKind::DateTime, m_date1904);
    case Bool:
        return bool(c.flag);
    case Text:
    case Error:
        // Text i needs both its start and the next one, so the last entry of m_starts is no text
        // of its own.
        if (c.text + 1 >= quint32(m_starts.size())) return QString();
        return QStringView(m_pool).mid(m_starts[c.text], m_starts[c.text + 1] - m_starts[c.text]).toString();
    }
    return {};
}

QVariant Sheet::value(int row, int col) const {
    if (row < 0 || row >= m_rows || col < 0 || m_rowStart.size() != m_rows + 1) return {};
    const auto begin = m_cells.cbegin() + m_rowStart[row], end = m_cells.cbegin() + m_rowStart[row + 1];
    // Binary search within the row's span; it relies on the column order finish() left.
    const auto it = std::lower_bound(begin, end, col, [](const Cell& c, int k) { return int(c.col) < k; });
    return it != end && int(it->col) == col ? valueOf(*it) : QVariant();
}

QVector<QVariant> Sheet::row(int r) const {
    QVector<QVariant> out(m_width);
    // A row out of range still comes back at full width, filled with nulls; on an empty sheet that
    // is an empty list.
    if (r < 0 || r >= m_rows || m_rowStart.size() != m_rows + 1) return out;
    for (quint32 i = m_rowStart[r]; i < m_rowStart[r + 1]; ++i)
        out[m_cells[i].col] = valueOf(m_cells[i]);
    return out;
}

} // namespace office
