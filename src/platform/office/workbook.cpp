#include "platform/office/workbook.h"

#include "platform/office/cellformat.h"
#include "platform/office/xlsrecords.h"

#include <QDateTime>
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
        if (!f.open(QIODevice::ReadOnly) || f.size() > qint64(512) * 1024 * 1024) return false;
        m_data = f.readAll();
        return readDirectory();
    }
    bool read(const QString& name, QByteArray& out) const {
        for (const auto& e : m_entries)
            if (e.name.compare(name, Qt::CaseInsensitive) == 0) return extract(e, out);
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
        if (eocd < 0) return false;
        const int count = u16(eocd + 10);
        qsizetype at = u32(eocd + 16);
        for (int i = 0; i < count; ++i) {
            if (!has(at, 46) || u32(at) != 0x02014b50) return false;
            Entry e;
            e.method = u16(at + 10);
            e.compressed = u32(at + 20);
            e.size = u32(at + 24);
            const int nameLen = u16(at + 28), extraLen = u16(at + 30), commentLen = u16(at + 32);
            e.offset = u32(at + 42);
            if (!has(at + 46, nameLen)) return false;
            e.name = QString::fromUtf8(m_data.constData() + at + 46, nameLen);
            m_entries << e;
            at += 46 + nameLen + extraLen + commentLen;
        }
        return true;
    }

    bool extract(const Entry& e, QByteArray& out) const {
        const qsizetype at = e.offset;
        if (!has(at, 30) || u32(at) != 0x04034b50) return false;
        const qsizetype start = at + 30 + u16(at + 26) + u16(at + 28);
        if (!has(start, e.compressed) || e.size > 256u * 1024 * 1024) return false;
        if (e.method == 0) {
            out = m_data.mid(start, e.compressed);
            return true;
        }
        if (e.method != 8) return false;
        out.resize(qsizetype(e.size));
        z_stream z{};
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return false;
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

// The largest sheet a workbook can hold.
constexpr int kMaxSheetRows = 1048576;
constexpr int kMaxSheetCols = 16384;
// Far past any product or customer list, yet a refused file costs little memory: a read
// sheet holds at most this many cells (rows times the widest row, as rows are padded).
constexpr qsizetype kMaxCells = 4'000'000;
constexpr qsizetype kMaxSharedStrings = 1'000'000;
// Real workbooks nest a handful of tags; the stream reader keeps every open one.
constexpr int kMaxDepth = 64;
// As large as the record reader of old workbooks takes (xlsrecords.cpp).
constexpr qint64 kMaxXlsFileSize = qint64(256) * 1024 * 1024;
// All cells the sheets of an old workbook may declare: one sheet of the format's full size.
constexpr qint64 kMaxXlsDeclaredCells = qint64(65536) * 256;

const QString& notAWorkbook() {
    static const QString s = QStringLiteral("文件不是Excel工作簿或已损坏");
    return s;
}

// A stream reader that refuses nesting past kMaxDepth; `reason` keeps the Chinese text of
// the first refusal.
class Xml {
public:
    Xml(const QByteArray& data, QString& reason) : x(data), m_reason(reason) {}
    QXmlStreamReader x;
    void next() {
        x.readNext();
        if (x.isStartElement()) {
            if (++m_depth > kMaxDepth)
                fail(QStringLiteral("工作簿的XML嵌套超过%1层,文件可能已损坏").arg(kMaxDepth));
        } else if (x.isEndElement()) {
            --m_depth;
        }
    }
    bool more() const { return !x.atEnd() && !x.hasError(); }
    // On a start tag; reads to its end tag.
    QString text() {
        const QString t = x.readElementText();
        --m_depth;
        return t;
    }
    void fail(const QString& why) {
        if (m_reason.isEmpty()) m_reason = why;
        x.raiseError(why);
    }

private:
    int m_depth = 0;
    QString& m_reason;
};

QString resolveTarget(const QString& target) {
    if (target.startsWith(QLatin1Char('/'))) return target.mid(1);
    if (target.startsWith(QLatin1String("xl/"))) return target;
    return QStringLiteral("xl/") + target;
}

// The worksheet part of the first sheet of the workbook.
QString firstSheetPart(const ZipArchive& zip, QString& reason) {
    QByteArray wb, rels;
    QString rid;
    if (readEntry(zip, QStringLiteral("xl/workbook.xml"), wb)) {
        Xml x(wb, reason);
        while (x.more() && rid.isEmpty()) {
            x.next();
            if (x.x.isStartElement() && x.x.name() == QLatin1String("sheet")) {
                for (const auto& a : x.x.attributes())
                    if (a.name() == QLatin1String("id")) rid = a.value().toString();
                break;
            }
        }
    }
    if (!rid.isEmpty() && readEntry(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), rels)) {
        Xml x(rels, reason);
        while (x.more()) {
            x.next();
            if (x.x.isStartElement() && x.x.name() == QLatin1String("Relationship") &&
                x.x.attributes().value(QLatin1String("Id")) == rid)
                return resolveTarget(x.x.attributes().value(QLatin1String("Target")).toString());
        }
    }
    return QStringLiteral("xl/worksheets/sheet1.xml");
}

// Text of an <si> or <is> element: all its <t> pieces (rich runs included), phonetic runs left out.
QString readStringItem(Xml& x) {
    QString text;
    const QString end = x.x.name().toString();
    int depthRph = 0;
    while (x.more()) {
        x.next();
        if (x.x.isStartElement()) {
            if (x.x.name() == QLatin1String("rPh"))
                ++depthRph;
            else if (x.x.name() == QLatin1String("t") && depthRph == 0)
                text += x.text();
        } else if (x.x.isEndElement()) {
            if (x.x.name() == QLatin1String("rPh"))
                --depthRph;
            else if (x.x.name() == end)
                break;
        }
    }
    return text;
}

bool readSharedStrings(const ZipArchive& zip, QStringList& out, QString& reason) {
    QByteArray data;
    if (!readEntry(zip, QStringLiteral("xl/sharedStrings.xml"), data)) return true;
    // An empty part holds no strings (sheets written row by row keep their texts inline).
    if (data.trimmed().isEmpty()) return true;
    Xml x(data, reason);
    while (x.more()) {
        x.next();
        if (x.x.isStartElement() && x.x.name() == QLatin1String("si")) {
            if (out.size() >= kMaxSharedStrings) {
                x.fail(QStringLiteral("工作簿的文本超过%1条,无法读取").arg(kMaxSharedStrings));
                break;
            }
            out << readStringItem(x);
        }
    }
    return !x.x.hasError();
}

// "BC12" -> column 54 (0-based); -1 when there is no reference, -2 when it is no cell of a sheet.
int columnOfRef(QStringView ref) {
    if (ref.isEmpty()) return -1;
    int col = 0;
    qsizetype i = 0;
    for (; i < ref.size(); ++i) {
        const char16_t c = ref[i].unicode();
        int letter;
        if (c >= u'A' && c <= u'Z')
            letter = c - u'A' + 1;
        else if (c >= u'a' && c <= u'z')
            letter = c - u'a' + 1;
        else
            break;
        col = col * 26 + letter;
        if (col > kMaxSheetCols) return -2;
    }
    if (i == 0) return -2;
    for (; i < ref.size(); ++i)
        if (ref[i] < u'0' || ref[i] > u'9') return -2;
    return col - 1;
}

// Collects the cells with values, refusing before the padded rows would pass kMaxCells.
class SheetBuilder {
public:
    explicit SheetBuilder(SheetRows& rows) : m_rows(rows) {}
    // False (with the reason) when the sheet grows past what is read.
    bool put(int row, int col, const QVariant& value, QString& reason) {
        if (++m_values > kMaxCells) {
            reason = QStringLiteral("工作表的单元格超过%1个,无法读取").arg(kMaxCells);
            return false;
        }
        const qsizetype rows = std::max(m_rows.size(), qsizetype(row) + 1);
        const qsizetype width = std::max(m_width, qsizetype(col) + 1);
        if (rows * width > kMaxCells) {
            reason = QStringLiteral("工作表的数据范围过大(%1行×%2列),超过可读取的%3个单元格;"
                                    "请删去远处多余的内容后再试")
                         .arg(rows)
                         .arg(width)
                         .arg(kMaxCells);
            return false;
        }
        m_width = width;
        if (m_rows.size() < rows) m_rows.resize(rows);
        auto& r = m_rows[row];
        if (r.size() <= col) r.resize(col + 1);
        r[col] = value;
        return true;
    }
    void pad() {
        for (auto& r : m_rows)
            r.resize(m_width);
    }

private:
    SheetRows& m_rows;
    qsizetype m_width = 0;
    qsizetype m_values = 0;
};

void setResult(bool* ok, QString* error, bool good, const QString& reason) {
    if (ok) *ok = good;
    if (error) *error = good ? QString() : reason.isEmpty() ? notAWorkbook() : reason;
}

// The kind of number each cell style shows (the s attribute of a cell indexes cellXfs).
struct Styles {
    QVector<NumberKind> kinds;
    bool date1904 = false;
    NumberKind kindOf(int style) const {
        return style >= 0 && style < kinds.size() ? kinds[style] : NumberKind::Number;
    }
};

bool readStyles(const ZipArchive& zip, Styles& out, QString& reason) {
    QByteArray wb;
    if (readEntry(zip, QStringLiteral("xl/workbook.xml"), wb)) {
        Xml x(wb, reason);
        while (x.more()) {
            x.next();
            if (x.x.isStartElement() && x.x.name() == QLatin1String("workbookPr")) {
                const auto v = x.x.attributes().value(QLatin1String("date1904"));
                out.date1904 = v == QLatin1String("1") || v == QLatin1String("true");
                break;
            }
        }
    }
    QByteArray data;
    if (!readEntry(zip, QStringLiteral("xl/styles.xml"), data)) return true;
    Xml x(data, reason);
    QHash<int, QString> codes;
    bool inCellXfs = false;
    while (x.more()) {
        x.next();
        if (x.x.isStartElement()) {
            const auto a = x.x.attributes();
            if (x.x.name() == QLatin1String("numFmt")) {
                codes.insert(a.value(QLatin1String("numFmtId")).toInt(),
                             a.value(QLatin1String("formatCode")).toString());
            } else if (x.x.name() == QLatin1String("cellXfs")) {
                inCellXfs = true;
            } else if (inCellXfs && x.x.name() == QLatin1String("xf")) {
                if (out.kinds.size() >= kMaxSharedStrings) {
                    x.fail(QStringLiteral("工作簿的单元格样式过多,无法读取"));
                    break;
                }
                const int id = a.value(QLatin1String("numFmtId")).toInt();
                out.kinds << numberKind(id, codes.value(id));
            }
        } else if (x.x.isEndElement() && x.x.name() == QLatin1String("cellXfs")) {
            inCellXfs = false;
        }
    }
    return !x.x.hasError();
}

} // namespace

SheetRows readXlsx(const QString& path, bool* ok, QString* error) {
    setResult(ok, error, false, {});
    SheetRows rows;
    ZipArchive zip;
    QString reason;
    QStringList shared;
    Styles styles;
    if (!zip.open(path) || !readSharedStrings(zip, shared, reason) || !readStyles(zip, styles, reason)) {
        setResult(ok, error, false, reason);
        return {};
    }
    QByteArray sheet;
    const QString part = firstSheetPart(zip, reason);
    if (!reason.isEmpty() || !readEntry(zip, part, sheet)) {
        setResult(ok, error, false, reason);
        return {};
    }

    SheetBuilder builder(rows);
    Xml x(sheet, reason);
    int rowIndex = -1;
    int nextCol = 0;
    while (x.more()) {
        x.next();
        if (!x.x.isStartElement()) continue;
        if (x.x.name() == QLatin1String("row")) {
            const auto r = x.x.attributes().value(QLatin1String("r"));
            if (r.isEmpty()) {
                ++rowIndex;
            } else {
                bool rok = false;
                const qlonglong n = r.toLongLong(&rok);
                if (!rok || n < 1 || n > kMaxSheetRows) {
                    x.fail(QStringLiteral("行号“%1”超出工作表的范围(1至%2)")
                               .arg(r.left(20).toString())
                               .arg(kMaxSheetRows));
                    break;
                }
                rowIndex = int(n - 1);
            }
            if (rowIndex >= kMaxSheetRows) {
                x.fail(QStringLiteral("工作表超过%1行").arg(kMaxSheetRows));
                break;
            }
            nextCol = 0;
            continue;
        }
        if (x.x.name() != QLatin1String("c") || rowIndex < 0) continue;
        const QXmlStreamAttributes attrs = x.x.attributes();
        const QStringView type = attrs.value(QLatin1String("t"));
        const QStringView ref = attrs.value(QLatin1String("r"));
        int col = columnOfRef(ref);
        if (col == -1) {
            col = nextCol;
            if (col >= kMaxSheetCols) {
                x.fail(QStringLiteral("第%1行超过%2列").arg(rowIndex + 1).arg(kMaxSheetCols));
                break;
            }
        }
        if (col < 0) {
            x.fail(QStringLiteral("单元格引用“%1”不正确").arg(ref.left(20)));
            break;
        }
        nextCol = col + 1;
        const int style = attrs.value(QLatin1String("s")).toInt();
        QVariant value;
        QString raw;
        bool haveRaw = false, formula = false;
        while (x.more()) {
            x.next();
            if (x.x.isStartElement()) {
                if (x.x.name() == QLatin1String("f")) {
                    formula = true;
                    x.text();
                } else if (x.x.name() == QLatin1String("v")) {
                    raw = x.text();
                    haveRaw = true;
                } else if (x.x.name() == QLatin1String("is")) {
                    value = readStringItem(x);
                }
            } else if (x.x.isEndElement() && x.x.name() == QLatin1String("c")) {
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
                value = nok ? serialToValue(d, styles.kindOf(style), styles.date1904) : QVariant(raw);
            }
        } else if (formula) {
            // A formula without its saved result: an empty cell would be a wrong value.
            x.fail(QStringLiteral("单元格%1的公式没有保存计算结果,请在Excel中打开并保存后再导入")
                       .arg(cellName(rowIndex, col)));
            break;
        }
        // Formatted but empty cells (often far down or right) add no rows or columns.
        if (value.isNull() || !value.isValid()) continue;
        QString why;
        if (!builder.put(rowIndex, col, value, why)) {
            x.fail(why);
            break;
        }
    }
    if (x.x.hasError()) {
        setResult(ok, error, false, reason);
        return {};
    }
    builder.pad();
    setResult(ok, error, true, {});
    return rows;
}

SheetRows readXls(const QString& path, bool* ok, QString* error) {
    setResult(ok, error, false, {});
    SheetRows rows;
    // The library takes in the whole file before a cell can be asked for.
    if (QFile(path).size() > kMaxXlsFileSize) {
        setResult(ok, error, false, QStringLiteral("工作簿文件超过%1MB,无法读取").arg(kMaxXlsFileSize >> 20));
        return rows;
    }
    if (QString why; !xlsSheetsFit(path, kMaxXlsDeclaredCells, why)) {
        setResult(ok, error, false, why);
        return rows;
    }
    const void* handle = nullptr;
    if (freexl_open(QFile::encodeName(path).constData(), &handle) != FREEXL_OK) {
        // The library keeps what it read so far even when it refuses the file.
        if (handle) freexl_close(handle);
        return rows;
    }
    unsigned int maxRows = 0;
    unsigned short maxCols = 0;
    QString reason;
    bool good = false;
    if (freexl_select_active_worksheet(handle, 0) == FREEXL_OK &&
        freexl_worksheet_dimensions(handle, &maxRows, &maxCols) == FREEXL_OK) {
        good = true;
        SheetBuilder builder(rows);
        // The sheet's dimensions count formatted empty cells; only cells with values make rows.
        for (unsigned int r = 0; good && r < maxRows && r < unsigned(kMaxSheetRows); ++r) {
            for (unsigned short c = 0; c < maxCols; ++c) {
                FreeXL_CellValue cell;
                if (freexl_get_cell_value(handle, r, c, &cell) != FREEXL_OK) continue;
                QVariant value;
                switch (cell.type) {
                case FREEXL_CELL_INT:
                    value = double(cell.value.int_value);
                    break;
                case FREEXL_CELL_DOUBLE:
                    value = cell.value.double_value;
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    value = QString::fromUtf8(cell.value.text_value);
                    break;
                case FREEXL_CELL_DATE:
                    value = QDate::fromString(QString::fromUtf8(cell.value.text_value), Qt::ISODate);
                    break;
                case FREEXL_CELL_DATETIME:
                    value = QDateTime::fromString(QString::fromUtf8(cell.value.text_value),
                                                  QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                    break;
                case FREEXL_CELL_TIME:
                    value = QTime::fromString(QString::fromUtf8(cell.value.text_value), Qt::ISODate);
                    break;
                default:
                    break;
                }
                if (!value.isValid()) continue;
                if (!builder.put(int(r), c, value, reason)) {
                    good = false;
                    rows.clear();
                    break;
                }
            }
        }
        // The library skips formulas (and reads booleans and errors as numbers): those cells come
        // from the program's own reading of the records, or the file is refused.
        QVector<XlsCell> extra;
        if (good && !readXlsExtraCells(path, extra, reason)) {
            good = false;
            rows.clear();
        }
        for (qsizetype i = 0; good && i < extra.size(); ++i) {
            const XlsCell& c = extra[i];
            if (c.row >= kMaxSheetRows) continue;
            if (!builder.put(c.row, c.col, c.value, reason)) {
                good = false;
                rows.clear();
            }
        }
        if (good) builder.pad();
    }
    freexl_close(handle);
    setResult(ok, error, good, reason);
    return rows;
}

SheetRows readWorkbook(const QString& path, bool* ok, QString* error) {
    QFile f(path);
    QByteArray magic;
    if (f.open(QIODevice::ReadOnly)) magic = f.read(2);
    if (magic == "PK") return readXlsx(path, ok, error);
    return readXls(path, ok, error);
}

} // namespace office
