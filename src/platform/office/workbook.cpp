#include "platform/office/workbook.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include <zlib.h>

#include <freexl.h>

namespace office {

namespace {

// The few parts of a zip archive a workbook reader needs: the central directory and
// stored or deflated entries. (The zip library of the writer and QuaZip's export the
// same symbol names, so the program does not link QuaZip.)
class ZipArchive {
public:
    bool open(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly) || f.size() > qint64(512) * 1024 * 1024)
            return false;
        m_data = f.readAll();
        return readDirectory();
    }
    bool read(const QString& name, QByteArray& out) const {
        for (const auto& e : m_entries)
            if (e.name.compare(name, Qt::CaseInsensitive) == 0)
                return extract(e, out);
        return false;
    }

private:
    struct Entry {
        QString name;
        quint16 method;
        quint32 compressed, size, offset;
    };
    quint16 u16(qsizetype at) const {
        const auto* p = reinterpret_cast<const uchar*>(m_data.constData() + at);
        return quint16(p[0] | (p[1] << 8));
    }
    quint32 u32(qsizetype at) const { return quint32(u16(at)) | (quint32(u16(at + 2)) << 16); }
    bool has(qsizetype at, qsizetype n) const { return at >= 0 && n >= 0 && at + n <= m_data.size(); }

    bool readDirectory() {
        qsizetype eocd = -1;
        for (qsizetype i = m_data.size() - 22; i >= 0 && i >= m_data.size() - 22 - 65535; --i) {
            if (u32(i) == 0x06054b50) {
                eocd = i;
                break;
            }
        }
        if (eocd < 0)
            return false;
        const int count = u16(eocd + 10);
        qsizetype at = u32(eocd + 16);
        for (int i = 0; i < count; ++i) {
            if (!has(at, 46) || u32(at) != 0x02014b50)
                return false;
            Entry e;
            e.method = u16(at + 10);
            e.compressed = u32(at + 20);
            e.size = u32(at + 24);
            const int nameLen = u16(at + 28), extraLen = u16(at + 30), commentLen = u16(at + 32);
            e.offset = u32(at + 42);
            if (!has(at + 46, nameLen))
                return false;
            e.name = QString::fromUtf8(m_data.constData() + at + 46, nameLen);
            m_entries << e;
            at += 46 + nameLen + extraLen + commentLen;
        }
        return true;
    }

    bool extract(const Entry& e, QByteArray& out) const {
        const qsizetype at = e.offset;
        if (!has(at, 30) || u32(at) != 0x04034b50)
            return false;
        const qsizetype start = at + 30 + u16(at + 26) + u16(at + 28);
        if (!has(start, e.compressed) || e.size > 256u * 1024 * 1024)
            return false;
        if (e.method == 0) {
            out = m_data.mid(start, e.compressed);
            return true;
        }
        if (e.method != 8)
            return false;
        out.resize(qsizetype(e.size));
        z_stream z{};
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
            return false;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(m_data.constData() + start));
        z.avail_in = e.compressed;
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = e.size;
        const int rc = inflate(&z, Z_FINISH);
        const bool ok = rc == Z_STREAM_END && z.total_out == e.size;
        inflateEnd(&z);
        return ok;
    }

    QByteArray m_data;
    QVector<Entry> m_entries;
};

bool readEntry(const ZipArchive& zip, const QString& name, QByteArray& out) { return zip.read(name, out); }

QString resolveTarget(const QString& target) {
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    if (target.startsWith(QLatin1String("xl/")))
        return target;
    return QStringLiteral("xl/") + target;
}

// The worksheet part of the first sheet of the workbook.
QString firstSheetPart(const ZipArchive& zip) {
    QByteArray wb, rels;
    QString rid;
    if (readEntry(zip, QStringLiteral("xl/workbook.xml"), wb)) {
        QXmlStreamReader x(wb);
        while (!x.atEnd() && rid.isEmpty()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("sheet")) {
                for (const auto& a : x.attributes())
                    if (a.name() == QLatin1String("id"))
                        rid = a.value().toString();
                break;
            }
        }
    }
    if (!rid.isEmpty() && readEntry(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), rels)) {
        QXmlStreamReader x(rels);
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("Relationship")
                && x.attributes().value(QLatin1String("Id")) == rid)
                return resolveTarget(x.attributes().value(QLatin1String("Target")).toString());
        }
    }
    return QStringLiteral("xl/worksheets/sheet1.xml");
}

// Text of an <si> or <is> element: all its <t> pieces (rich runs included), phonetic runs left out.
QString readStringItem(QXmlStreamReader& x) {
    QString text;
    const QString end = x.name().toString();
    int depthRph = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            if (x.name() == QLatin1String("rPh"))
                ++depthRph;
            else if (x.name() == QLatin1String("t") && depthRph == 0)
                text += x.readElementText();
        } else if (x.isEndElement()) {
            if (x.name() == QLatin1String("rPh"))
                --depthRph;
            else if (x.name() == end)
                break;
        }
    }
    return text;
}

QStringList readSharedStrings(const ZipArchive& zip) {
    QStringList out;
    QByteArray data;
    if (!readEntry(zip, QStringLiteral("xl/sharedStrings.xml"), data))
        return out;
    QXmlStreamReader x(data);
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("si"))
            out << readStringItem(x);
    }
    return out;
}

// "BC12" -> column 54 (0-based); -1 when there are no letters.
int columnOfRef(QStringView ref) {
    int col = 0;
    int letters = 0;
    for (QChar c : ref) {
        if (!c.isLetter())
            break;
        col = col * 26 + (c.toUpper().unicode() - 'A' + 1);
        ++letters;
    }
    return letters ? col - 1 : -1;
}

// The largest sheet a workbook can hold.
constexpr int kMaxSheetRows = 1048576;
constexpr int kMaxSheetCols = 16384;

void pad(SheetRows& rows) {
    qsizetype width = 0;
    for (const auto& r : rows)
        width = std::max(width, r.size());
    for (auto& r : rows)
        r.resize(width);
}

} // namespace

SheetRows readXlsx(const QString& path, bool* ok) {
    if (ok)
        *ok = false;
    SheetRows rows;
    ZipArchive zip;
    if (!zip.open(path))
        return rows;
    const QStringList shared = readSharedStrings(zip);
    QByteArray sheet;
    if (!readEntry(zip, firstSheetPart(zip), sheet))
        return rows;

    QXmlStreamReader x(sheet);
    int rowIndex = -1;
    int nextCol = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        if (x.name() == QLatin1String("row")) {
            bool rok = false;
            const int r = x.attributes().value(QLatin1String("r")).toInt(&rok);
            rowIndex = rok && r > 0 ? r - 1 : rowIndex + 1;
            nextCol = 0;
            continue;
        }
        if (x.name() != QLatin1String("c") || rowIndex < 0)
            continue;
        const QString type = x.attributes().value(QLatin1String("t")).toString();
        int col = columnOfRef(x.attributes().value(QLatin1String("r")));
        if (col < 0)
            col = nextCol;
        nextCol = col + 1;
        QVariant value;
        QString raw;
        bool haveRaw = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement()) {
                if (x.name() == QLatin1String("v")) {
                    raw = x.readElementText();
                    haveRaw = true;
                } else if (x.name() == QLatin1String("is")) {
                    value = readStringItem(x);
                }
            } else if (x.isEndElement() && x.name() == QLatin1String("c")) {
                break;
            }
        }
        if (haveRaw) {
            if (type == QLatin1String("s")) {
                const int i = raw.toInt();
                value = i >= 0 && i < shared.size() ? shared.at(i) : QString();
            } else if (type == QLatin1String("str") || type == QLatin1String("e")) {
                value = raw;
            } else if (type == QLatin1String("b")) {
                value = raw.trimmed() == QLatin1String("1");
            } else {
                bool nok = false;
                const double d = raw.toDouble(&nok);
                value = nok ? QVariant(d) : QVariant(raw);
            }
        }
        // Formatted but empty cells (often far down or right) add no rows or columns.
        if (value.isNull() || !value.isValid() || rowIndex >= kMaxSheetRows || col >= kMaxSheetCols)
            continue;
        if (rows.size() <= rowIndex)
            rows.resize(rowIndex + 1);
        auto& row = rows[rowIndex];
        if (row.size() <= col)
            row.resize(col + 1);
        row[col] = value;
    }
    if (x.hasError())
        return {};
    pad(rows);
    if (ok)
        *ok = true;
    return rows;
}

SheetRows readXls(const QString& path, bool* ok) {
    if (ok)
        *ok = false;
    SheetRows rows;
    const void* handle = nullptr;
    if (freexl_open(QFile::encodeName(path).constData(), &handle) != FREEXL_OK)
        return rows;
    unsigned int maxRows = 0;
    unsigned short maxCols = 0;
    if (freexl_select_active_worksheet(handle, 0) == FREEXL_OK
        && freexl_worksheet_dimensions(handle, &maxRows, &maxCols) == FREEXL_OK) {
        // The sheet's dimensions count formatted empty cells; only cells with values make rows.
        for (unsigned int r = 0; r < maxRows; ++r) {
            for (unsigned short c = 0; c < maxCols; ++c) {
                FreeXL_CellValue cell;
                if (freexl_get_cell_value(handle, r, c, &cell) != FREEXL_OK)
                    continue;
                QVariant value;
                switch (cell.type) {
                case FREEXL_CELL_INT: value = double(cell.value.int_value); break;
                case FREEXL_CELL_DOUBLE: value = cell.value.double_value; break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME: value = QString::fromUtf8(cell.value.text_value); break;
                default: break;
                }
                if (!value.isValid())
                    continue;
                if (rows.size() <= qsizetype(r))
                    rows.resize(qsizetype(r) + 1);
                auto& row = rows[qsizetype(r)];
                if (row.size() <= c)
                    row.resize(c + 1);
                row[c] = value;
            }
        }
        pad(rows);
        if (ok)
            *ok = true;
    }
    freexl_close(handle);
    return rows;
}

SheetRows readWorkbook(const QString& path, bool* ok) {
    QFile f(path);
    QByteArray magic;
    if (f.open(QIODevice::ReadOnly))
        magic = f.read(2);
    if (magic == "PK")
        return readXlsx(path, ok);
    return readXls(path, ok);
}

} // namespace office
