#include "platform/office/xlsrecords.h"

#include "platform/office/cellformat.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <cstring>

namespace office {

namespace {

constexpr qint64 kMaxFileSize = qint64(256) * 1024 * 1024;
// As many as the general reader takes in from one sheet.
constexpr qsizetype kMaxExtraCells = 4'000'000;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;

// Little-endian reads that never leave the buffer; a read past its end gives 0 and marks it.
class Bytes {
public:
    Bytes(const char* data, qsizetype size) : m_data(reinterpret_cast<const uchar*>(data)), m_size(size) {}
    explicit Bytes(const QByteArray& b) : Bytes(b.constData(), b.size()) {}
    bool has(qsizetype at, qsizetype n) const { return at >= 0 && n >= 0 && at <= m_size && n <= m_size - at; }
    quint8 u8(qsizetype at) const { return has(at, 1) ? m_data[at] : 0; }
    quint16 u16(qsizetype at) const { return has(at, 2) ? quint16(m_data[at] | (m_data[at + 1] << 8)) : 0; }
    quint32 u32(qsizetype at) const { return quint32(u16(at)) | (quint32(u16(at + 2)) << 16); }
    double f64(qsizetype at) const {
        double d = 0;
        if (has(at, 8)) std::memcpy(&d, m_data + at, 8);
        return d;
    }
    const char* at(qsizetype i) const { return reinterpret_cast<const char*>(m_data + i); }
    qsizetype size() const { return m_size; }

private:
    const uchar* m_data;
    qsizetype m_size;
};

// The compound file around a binary workbook: sector tables, directory and streams.
class CompoundFile {
public:
    explicit CompoundFile(const QByteArray& data) : b(data) {}

    bool open() {
        if (b.size() < 512 || std::memcmp(b.at(0), "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) != 0) return false;
        const int shift = b.u16(0x1E);
        if ((shift != 9 && shift != 12) || b.u16(0x20) != 6) return false;
        m_sector = qsizetype(1) << shift;
        m_sectors = quint32((b.size() - m_sector + m_sector - 1) / m_sector);
        m_miniCutoff = b.u32(0x38);

        // The sector table's own sectors: 109 in the header, the rest in a chain of their own.
        QVector<quint32> fatSectors;
        for (int i = 0; i < 109; ++i) {
            const quint32 s = b.u32(0x4C + 4 * i);
            if (s < m_sectors) fatSectors << s;
        }
        quint32 difat = b.u32(0x44);
        for (quint32 n = 0; difat < m_sectors && n < b.u32(0x48) && n <= m_sectors; ++n) {
            const qsizetype at = offset(difat);
            const int perSector = int(m_sector / 4) - 1;
            for (int i = 0; i < perSector; ++i) {
                const quint32 s = b.u32(at + 4 * i);
                if (s < m_sectors) fatSectors << s;
            }
            difat = b.u32(at + 4 * perSector);
        }
        if (fatSectors.size() > qsizetype(m_sectors)) return false;
        for (quint32 s : fatSectors) {
            const qsizetype at = offset(s);
            if (!b.has(at, m_sector)) return false;
            for (qsizetype i = 0; i < m_sector / 4; ++i)
                m_fat << b.u32(at + 4 * i);
        }
        if (!chain(m_fat, b.u32(0x30), -1, m_dir)) return false;
        QByteArray miniFat;
        if (b.u32(0x3C) < m_sectors && !chain(m_fat, b.u32(0x3C), -1, miniFat)) return false;
        const Bytes mf(miniFat);
        for (qsizetype i = 0; i + 4 <= miniFat.size(); i += 4)
            m_miniFat << mf.u32(i);
        return m_dir.size() >= 128;
    }

    // The first stream of one of these names (the workbook has one of them).
    bool stream(const QStringList& names, QByteArray& out) const {
        const Bytes d(m_dir);
        for (const QString& wanted : names) {
            for (qsizetype e = 0; e + 128 <= m_dir.size(); e += 128) {
                const int nameBytes = d.u16(e + 64);
                if (d.u8(e + 66) != 2 || nameBytes < 2 || nameBytes > 64) continue;
                const QString name = QString::fromUtf16(reinterpret_cast<const char16_t*>(d.at(e)),
                                                        nameBytes / 2 - 1);
                if (name.compare(wanted, Qt::CaseInsensitive) != 0) continue;
                const quint32 start = d.u32(e + 116);
                const qint64 size = d.u32(e + 120);
                if (size > b.size()) return false;
                if (size >= m_miniCutoff) return chain(m_fat, start, size, out);
                // Small streams live in 64-byte pieces of the root entry's stream.
                QByteArray mini;
                if (!chain(m_fat, d.u32(116), d.u32(120), mini)) return false;
                return chain(m_miniFat, start, size, out, &mini, 64);
            }
        }
        return false;
    }

private:
    qsizetype offset(quint32 sector) const { return (qsizetype(sector) + 1) * m_sector; }

    // Follows a chain of the table; size -1 reads to its end. Loops and stray links fail: a
    // chain longer than its source has pieces goes round, and would grow without end.
    bool chain(const QVector<quint32>& table, quint32 start, qint64 size, QByteArray& out,
               const QByteArray* source = nullptr, qsizetype sectorSize = 0) const {
        const Bytes src = source ? Bytes(*source) : b;
        const qsizetype piece = source ? sectorSize : m_sector;
        const qsizetype pieces = std::min<qsizetype>(table.size(), src.size() / piece);
        out.clear();
        quint32 s = start;
        for (qsizetype steps = 0; s != kEndOfChain && (size < 0 || out.size() < size); ++steps) {
            if (s >= quint32(table.size()) || steps >= pieces) return false;
            const qsizetype at = source ? qsizetype(s) * piece : offset(s);
            if (!src.has(at, piece)) return false;
            out.append(src.at(at), piece);
            s = table[s];
        }
        if (size < 0) return true;
        if (out.size() < size) return false;
        out.truncate(qsizetype(size));
        return true;
    }

    Bytes b;
    qsizetype m_sector = 512;
    quint32 m_sectors = 0;
    quint32 m_miniCutoff = 4096;
    QVector<quint32> m_fat, m_miniFat;
    QByteArray m_dir;
};

QString errorText(quint8 code) {
    switch (code) {
    case 0x00:
        return QStringLiteral("#NULL!");
    case 0x07:
        return QStringLiteral("#DIV/0!");
    case 0x0F:
        return QStringLiteral("#VALUE!");
    case 0x17:
        return QStringLiteral("#REF!");
    case 0x1D:
        return QStringLiteral("#NAME?");
    case 0x24:
        return QStringLiteral("#NUM!");
    case 0x2A:
        return QStringLiteral("#N/A");
    default:
        return QStringLiteral("#N/A");
    }
}

struct Record {
    quint16 type = 0;
    qsizetype body = 0, length = 0;
};

// The record at `at` of the workbook stream; false past its end or at a cut record.
bool recordAt(const Bytes& s, qsizetype at, Record& r) {
    if (!s.has(at, 4)) return false;
    r.type = s.u16(at);
    r.length = s.u16(at + 2);
    r.body = at + 4;
    return s.has(r.body, r.length);
}

// A text of BIFF8 (count, flags, characters) that may go on in CONTINUE records, each of which
// starts with a flags byte of its own.
bool readContinuedText(const Bytes& s, Record r, qsizetype count, qsizetype at, QString& out) {
    out.clear();
    bool wide = s.u8(at) & 1;
    ++at;
    while (out.size() < count) {
        const qsizetype end = r.body + r.length;
        if (at >= end) {
            Record next;
            if (!recordAt(s, end, next) || next.type != 0x003C || next.length < 1) return false;
            r = next;
            wide = s.u8(r.body) & 1;
            at = r.body + 1;
            continue;
        }
        if (wide) {
            if (at + 2 > end) return false;
            out += QChar(s.u16(at));
            at += 2;
        } else {
            out += QChar(s.u8(at));
            ++at;
        }
    }
    return true;
}

struct Globals {
    bool biff8 = true;
    bool date1904 = false;
    qsizetype firstSheet = -1;
    QVector<qsizetype> sheets;
    QVector<quint16> xfFormats;
    QHash<quint16, QString> formats;

    NumberKind kindOfXf(quint16 xf) const {
        if (xf >= xfFormats.size()) return NumberKind::Number;
        const quint16 id = xfFormats[xf];
        return numberKind(id, formats.value(id));
    }
};

bool readGlobals(const Bytes& s, Globals& g, QString& reason) {
    Record r;
    if (!recordAt(s, 0, r) || r.type != 0x0809) {
        reason = QStringLiteral("不支持此版本的Excel工作簿,请在Excel中另存为.xls或.xlsx格式后再导入");
        return false;
    }
    g.biff8 = s.u16(r.body) == 0x0600;
    for (qsizetype at = r.body + r.length; recordAt(s, at, r); at = r.body + r.length) {
        switch (r.type) {
        case 0x000A:
            return g.firstSheet >= 0 || (reason = QStringLiteral("工作簿中没有工作表"), false);
        case 0x002F:
            reason = QStringLiteral("工作簿设置了密码保护,请取消密码后再导入");
            return false;
        case 0x0022:
            g.date1904 = s.u16(r.body) == 1;
            break;
        case 0x0085:
            if (g.firstSheet < 0) g.firstSheet = s.u32(r.body);
            g.sheets << s.u32(r.body);
            break;
        case 0x00E0:
            g.xfFormats << s.u16(r.body + 2);
            break;
        case 0x041E: {
            const quint16 id = s.u16(r.body);
            QString code;
            if (g.biff8) {
                if (!readContinuedText(s, r, s.u16(r.body + 2), r.body + 4, code)) break;
            } else {
                const int n = s.u8(r.body + 2);
                if (s.has(r.body + 3, n)) code = QString::fromLatin1(s.at(r.body + 3), n);
            }
            g.formats.insert(id, code);
            break;
        }
        default:
            break;
        }
    }
    reason = QStringLiteral("工作簿的结构不完整,文件可能已损坏");
    return false;
}

} // namespace

bool xlsSheetsFit(const QString& path, qint64 maxCells, QString& reason) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxFileSize) return true;
    const QByteArray data = f.readAll();
    CompoundFile cf(data);
    QByteArray stream;
    if (!cf.open() || !cf.stream({QStringLiteral("Workbook"), QStringLiteral("Book")}, stream)) return true;
    const Bytes s(stream);
    Globals g;
    QString ignored;
    if (!readGlobals(s, g, ignored)) return true;
    qint64 cells = 0;
    for (const qsizetype sheet : g.sheets) {
        Record r;
        if (!recordAt(s, sheet, r) || r.type != 0x0809) continue;
        // The dimensions stand near the start of a sheet, before its first cell.
        for (qsizetype at = r.body + r.length; recordAt(s, at, r) && r.type != 0x000A; at = r.body + r.length) {
            if (r.type != 0x0200) continue;
            const qint64 rows = g.biff8 ? s.u32(r.body + 4) : s.u16(r.body + 2);
            const qint64 cols = g.biff8 ? s.u16(r.body + 10) : s.u16(r.body + 6);
            cells += rows * cols;
            break;
        }
        if (cells > maxCells) {
            reason = QStringLiteral("工作簿的工作表声明的单元格范围过大,文件可能已损坏");
            return false;
        }
    }
    return true;
}

QString cellName(int row, int col) {
    QString letters;
    for (int c = col + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row + 1);
}

bool readXlsExtraCells(const QString& path, QVector<XlsCell>& cells, QString& reason) {
    cells.clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxFileSize) {
        reason = QStringLiteral("文件无法读取或过大");
        return false;
    }
    const QByteArray data = f.readAll();
    CompoundFile cf(data);
    QByteArray stream;
    if (!cf.open() || !cf.stream({QStringLiteral("Workbook"), QStringLiteral("Book")}, stream)) {
        reason = QStringLiteral("文件不是Excel工作簿或已损坏");
        return false;
    }
    const Bytes s(stream);
    Globals g;
    if (!readGlobals(s, g, reason)) return false;

    Record r;
    if (!recordAt(s, g.firstSheet, r) || r.type != 0x0809) {
        reason = QStringLiteral("工作簿的第一个工作表无法找到,文件可能已损坏");
        return false;
    }
    int depth = 1;
    int pendingRow = -1, pendingCol = -1; // a formula whose text result follows
    auto add = [&](int row, int col, const QVariant& v) {
        if (cells.size() >= kMaxExtraCells) {
            reason = QStringLiteral("工作表的单元格过多,无法读取");
            return false;
        }
        cells.append({row, col, v});
        return true;
    };
    for (qsizetype at = r.body + r.length; depth > 0 && recordAt(s, at, r); at = r.body + r.length) {
        switch (r.type) {
        case 0x0809:
            ++depth; // an embedded chart's own stream
            break;
        case 0x000A:
            --depth;
            break;
        case 0x0006:
        case 0x0206:
        case 0x0406: {
            if (depth != 1) break;
            const int row = s.u16(r.body), col = s.u16(r.body + 2);
            const quint16 xf = s.u16(r.body + 4);
            pendingRow = -1;
            if (s.u16(r.body + 12) != 0xFFFF) {
                const double v = s.f64(r.body + 6);
                if (!add(row, col, serialToValue(v, g.kindOfXf(xf), g.date1904))) return false;
                break;
            }
            switch (s.u8(r.body + 6)) {
            case 0:
                pendingRow = row, pendingCol = col;
                break;
            case 1:
                if (!add(row, col, bool(s.u8(r.body + 8)))) return false;
                break;
            case 2:
                if (!add(row, col, errorText(s.u8(r.body + 8)))) return false;
                break;
            default:
                break; // an empty text: the cell shows nothing
            }
            break;
        }
        case 0x0207: {
            if (pendingRow < 0) break;
            QString text;
            bool read = false;
            if (g.biff8) read = readContinuedText(s, r, s.u16(r.body), r.body + 2, text);
            if (!read) {
                reason = QStringLiteral("单元格%1的公式结果无法读取").arg(cellName(pendingRow, pendingCol));
                return false;
            }
            if (!add(pendingRow, pendingCol, text)) return false;
            pendingRow = -1;
            break;
        }
        case 0x0205: {
            if (depth != 1) break;
            const int row = s.u16(r.body), col = s.u16(r.body + 2);
            const quint8 value = s.u8(r.body + 6);
            if (!add(row, col, s.u8(r.body + 7) ? QVariant(errorText(value)) : QVariant(bool(value))))
                return false;
            break;
        }
        default:
            break;
        }
    }
    if (pendingRow >= 0) {
        reason = QStringLiteral("单元格%1的公式结果无法读取").arg(cellName(pendingRow, pendingCol));
        return false;
    }
    return true;
}

} // namespace office
