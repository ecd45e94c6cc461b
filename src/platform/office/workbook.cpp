#include "platform/office/workbook.h"

#include "platform/office/cellformat.h"
#include "platform/office/xlsrecords.h"
#include "platform/office/xmlscan.h"

#include <QDateTime>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <cstring>

#include <zlib.h>

namespace office {

namespace {

// Most a part of a workbook may unpack to: a sheet of the most cells read is far smaller,
// and the scanner gets through this much in about a second.
constexpr qint64 kMaxPartBytes = qint64(160) * 1024 * 1024;

// One part of the archive, unpacked piece by piece as the XML reader asks for more, so that a
// part that unpacks to far more than its file's size is never held whole.
class EntryStream : public QIODevice {
public:
    ~EntryStream() override {
        if (m_inflating) inflateEnd(&m_z);
    }
    bool start(const char* data, qsizetype size, quint16 method) {
        m_data = data;
        m_left = size;
        m_method = method;
        if (method == 8) {
            if (inflateInit2(&m_z, -MAX_WBITS) != Z_OK) return false;
            m_inflating = true;
            m_z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
            m_z.avail_in = uInt(size);
        } else if (method != 0) {
            return false;
        }
        return QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    bool atEnd() const override { return m_done && QIODevice::atEnd(); }
    // The part unpacks to more than kMaxPartBytes.
    bool tooLarge() const { return m_tooLarge; }

protected:
    qint64 readData(char* out, qint64 maxSize) override {
        if (m_done || maxSize <= 0) return m_broken ? -1 : 0;
        qint64 n = 0;
        if (m_method == 0) {
            n = std::min<qint64>(maxSize, m_left);
            std::memcpy(out, m_data, size_t(n));
            m_data += n;
            m_left -= qsizetype(n);
            if (m_left == 0) m_done = true;
        } else {
            while (n == 0 && !m_done) {
                m_z.next_out = reinterpret_cast<Bytef*>(out);
                m_z.avail_out = uInt(std::min<qint64>(maxSize, 1 << 30));
                const int rc = inflate(&m_z, Z_NO_FLUSH);
                n = qint64(std::min<qint64>(maxSize, 1 << 30)) - m_z.avail_out;
                if (rc == Z_STREAM_END) {
                    m_done = true;
                } else if (rc != Z_OK) {
                    m_done = m_broken = true;
                    return -1;
                }
            }
        }
        m_total += n;
        if (m_total > kMaxPartBytes) {
            m_done = m_broken = m_tooLarge = true;
            return -1;
        }
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    z_stream m_z{};
    bool m_inflating = false, m_done = false, m_broken = false, m_tooLarge = false;
    const char* m_data = nullptr;
    qsizetype m_left = 0;
    quint16 m_method = 0;
    qint64 m_total = 0;
};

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
    // Starts reading the part of that name; false when there is none or it cannot be read.
    bool open(const QString& name, EntryStream& out) const {
        for (const auto& e : m_entries) {
            if (e.name.compare(name, Qt::CaseInsensitive) != 0) continue;
            const qsizetype at = e.offset;
            if (!has(at, 30) || u32(at) != 0x04034b50) return false;
            const qsizetype start = at + 30 + u16(at + 26) + u16(at + 28);
            if (!has(start, e.compressed)) return false;
            return out.start(m_data.constData() + start, e.compressed, e.method);
        }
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

    QByteArray m_data;
    QVector<Entry> m_entries;
};

// The largest sheet a workbook can hold.
constexpr int kMaxSheetRows = 1048576;
constexpr int kMaxSheetCols = 16384;
constexpr qsizetype kMaxSharedStrings = 1'000'000;
// Real workbooks nest a handful of tags; the stream reader keeps every open one.
constexpr int kMaxDepth = 64;
// Old workbooks past this are refused unread.
constexpr qint64 kMaxXlsFileSize = qint64(256) * 1024 * 1024;

const QString& notAWorkbook() {
    static const QString s = QStringLiteral("文件不是Excel工作簿或已损坏");
    return s;
}

// UTF-16 units of UTF-8 bytes.
qsizetype utf16Length(QByteArrayView b) {
    qsizetype n = 0;
    for (const char c : b)
        n += ((uchar(c) & 0xC0) != 0x80) + (uchar(c) >= 0xF0);
    return n;
}

// The scanner over one part, refusing nesting past kMaxDepth and texts past the sheet's limit;
// `reason` keeps the Chinese text of the first refusal (none for plain damage).
class Xml {
public:
    Xml(EntryStream& source, QString& reason)
        : x([&source](char* p, qint64 n) { return source.read(p, n); }, kMaxDepth), m_source(source),
          m_reason(reason) {}
    XmlScanner x;
    // On to the next token; false at the end of the part or when it fails.
    bool next() {
        const XmlScanner::Token t = x.next();
        if (t == XmlScanner::Failed) {
            if (m_source.tooLarge())
                fail(QStringLiteral("工作簿的内容解压后超过%1MB,无法读取").arg(kMaxPartBytes >> 20));
            else if (x.error() == XmlScanner::Error::Depth)
                fail(QStringLiteral("工作簿的XML嵌套超过%1层,文件可能已损坏").arg(kMaxDepth));
            return false;
        }
        return t != XmlScanner::Done;
    }
    bool failed() const { return x.failed(); }
    // Nothing but blanks before the end: no document at all.
    bool empty() const { return x.error() == XmlScanner::Error::Empty; }
    bool start(QByteArrayView name) const { return x.isStart(name); }
    bool end(QByteArrayView name) const { return x.isEnd(name); }
    // On a start tag; reads to its end tag, adding the texts within to out. `chars` counts the
    // characters of out across calls that build one text.
    void text(QByteArray& out, qsizetype* chars = nullptr) {
        qsizetype n = chars ? *chars : utf16Length(out);
        const int depth = x.depth();
        while (next()) {
            if (x.token() == XmlScanner::Text) {
                n += utf16Length(x.text());
                if (n > Sheet::kMaxTextChars) {
                    fail(QStringLiteral("工作簿的文本超过%1个字符,无法读取").arg(Sheet::kMaxTextChars));
                    return;
                }
                out += x.text();
            } else if (x.token() == XmlScanner::End && x.depth() < depth) {
                break;
            }
        }
        if (chars) *chars = n;
    }
    QString attribute(QByteArrayView name) { return QString::fromUtf8(x.attribute(name)); }
    void fail(const QString& why) {
        if (m_reason.isEmpty()) m_reason = why;
        x.fail();
    }

private:
    EntryStream& m_source;
    QString& m_reason;
};

// Texts of the format write a character that XML cannot carry as _xHHHH_ (and an underscore
// that would read as one as _x005F_); the office program shows the character.
void decodeEscapes(QString& s) {
    qsizetype i = s.indexOf(QLatin1String("_x"));
    if (i < 0) return;
    QString out;
    out.reserve(s.size());
    qsizetype done = 0;
    auto hex = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
    };
    for (; i >= 0 && i + 7 <= s.size(); i = s.indexOf(QLatin1String("_x"), i)) {
        if (s[i + 6] == u'_' && hex(s[i + 2]) && hex(s[i + 3]) && hex(s[i + 4]) && hex(s[i + 5])) {
            out += QStringView(s).mid(done, i - done);
            out += QChar(char16_t(QStringView(s).mid(i + 2, 4).toUShort(nullptr, 16)));
            i += 7;
            done = i;
        } else {
            ++i;
        }
    }
    if (done == 0) return;
    out += QStringView(s).mid(done);
    s = out;
}

QString resolveTarget(const QString& target) {
    if (target.startsWith(QLatin1Char('/'))) return target.mid(1);
    if (target.startsWith(QLatin1String("xl/"))) return target;
    return QStringLiteral("xl/") + target;
}

// The worksheet part of the first sheet of the workbook.
QString firstSheetPart(const ZipArchive& zip, QString& reason) {
    QString rid;
    {
        EntryStream wb;
        if (zip.open(QStringLiteral("xl/workbook.xml"), wb)) {
            Xml x(wb, reason);
            while (x.next()) {
                if (x.start("sheet")) {
                    rid = x.attribute("id");
                    break;
                }
            }
        }
    }
    EntryStream rels;
    if (!rid.isEmpty() && zip.open(QStringLiteral("xl/_rels/workbook.xml.rels"), rels)) {
        Xml x(rels, reason);
        while (x.next()) {
            if (x.start("Relationship") && x.attribute("Id") == rid) return resolveTarget(x.attribute("Target"));
        }
    }
    return QStringLiteral("xl/worksheets/sheet1.xml");
}

// Text of an <si> or <is> element: all its <t> pieces (rich runs included), phonetic runs left out.
QString readStringItem(Xml& x) {
    QByteArray bytes;
    qsizetype chars = 0;
    const int depth = x.x.depth();
    int depthRph = 0;
    while (x.next()) {
        if (x.x.token() == XmlScanner::Start) {
            if (x.x.name() == "rPh")
                ++depthRph;
            else if (x.x.name() == "t" && depthRph == 0)
                x.text(bytes, &chars);
        } else if (x.x.token() == XmlScanner::End) {
            if (x.x.depth() < depth) break;
            if (x.x.name() == "rPh") --depthRph;
        }
    }
    QString text = QString::fromUtf8(bytes);
    decodeEscapes(text);
    return text;
}

// The shared texts go into the sheet's pool in their order, so a cell's index is its text.
bool readSharedStrings(const ZipArchive& zip, Sheet& sheet, QString& reason) {
    EntryStream data;
    if (!zip.open(QStringLiteral("xl/sharedStrings.xml"), data)) return true;
    Xml x(data, reason);
    while (x.next()) {
        if (x.start("si")) {
            if (sheet.textCount() >= kMaxSharedStrings) {
                x.fail(QStringLiteral("工作簿的文本超过%1条,无法读取").arg(kMaxSharedStrings));
                break;
            }
            quint32 index = 0;
            if (const QString t = readStringItem(x); !x.failed() && !sheet.addText(t, index, reason)) {
                x.fail(reason);
                break;
            }
        }
    }
    // An empty part holds no strings (sheets written row by row keep their texts inline).
    return !x.failed() || (sheet.textCount() == 0 && reason.isEmpty() && x.empty());
}

// "BC12" -> column 54 (0-based); -1 when there is no reference, -2 when it is no cell of a sheet.
int columnOfRef(QByteArrayView ref) {
    if (ref.isEmpty()) return -1;
    int col = 0;
    qsizetype i = 0;
    for (; i < ref.size(); ++i) {
        const char c = ref[i];
        int letter;
        if (c >= 'A' && c <= 'Z')
            letter = c - 'A' + 1;
        else if (c >= 'a' && c <= 'z')
            letter = c - 'a' + 1;
        else
            break;
        col = col * 26 + letter;
        if (col > kMaxSheetCols) return -2;
    }
    if (i == 0) return -2;
    for (; i < ref.size(); ++i)
        if (ref[i] < '0' || ref[i] > '9') return -2;
    return col - 1;
}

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
    {
        EntryStream wb;
        if (zip.open(QStringLiteral("xl/workbook.xml"), wb)) {
            Xml x(wb, reason);
            while (x.next()) {
                if (x.start("workbookPr")) {
                    const QByteArrayView v = x.x.attribute("date1904");
                    out.date1904 = v == "1" || v == "true";
                    break;
                }
            }
        }
    }
    EntryStream data;
    if (!zip.open(QStringLiteral("xl/styles.xml"), data)) return true;
    Xml x(data, reason);
    QHash<int, QString> codes;
    bool inCellXfs = false;
    while (x.next()) {
        if (x.x.token() == XmlScanner::Start) {
            if (x.x.name() == "numFmt") {
                if (codes.size() >= kMaxSharedStrings) {
                    x.fail(QStringLiteral("工作簿的单元格样式过多,无法读取"));
                    break;
                }
                const int id = x.x.attribute("numFmtId").toInt();
                codes.insert(id, x.attribute("formatCode"));
            } else if (x.x.name() == "cellXfs") {
                inCellXfs = true;
            } else if (inCellXfs && x.x.name() == "xf") {
                if (out.kinds.size() >= kMaxSharedStrings) {
                    x.fail(QStringLiteral("工作簿的单元格样式过多,无法读取"));
                    break;
                }
                const int id = x.x.attribute("numFmtId").toInt();
                out.kinds << numberKind(id, codes.value(id));
            }
        } else if (x.end("cellXfs")) {
            inCellXfs = false;
        }
    }
    return !x.failed();
}

} // namespace

Sheet readXlsx(const QString& path, bool* ok, QString* error) {
    setResult(ok, error, false, {});
    Sheet sheet;
    ZipArchive zip;
    QString reason;
    Styles styles;
    if (!zip.open(path) || !readSharedStrings(zip, sheet, reason) || !readStyles(zip, styles, reason)) {
        setResult(ok, error, false, reason);
        return {};
    }
    const quint32 shared = quint32(sheet.textCount());
    EntryStream part;
    const QString partName = firstSheetPart(zip, reason);
    if (!reason.isEmpty() || !zip.open(partName, part)) {
        setResult(ok, error, false, reason);
        return {};
    }

    Xml x(part, reason);
    int rowIndex = -1;
    int nextCol = 0;
    QByteArray raw;
    QString why;
    while (x.next()) {
        if (x.x.token() != XmlScanner::Start) continue;
        if (x.x.name() == "row") {
            const QByteArrayView r = x.x.attribute("r");
            if (r.isEmpty()) {
                ++rowIndex;
            } else {
                bool rok = false;
                const qlonglong n = r.toLongLong(&rok);
                if (!rok || n < 1 || n > kMaxSheetRows) {
                    x.fail(QStringLiteral("行号“%1”超出工作表的范围(1至%2)")
                               .arg(QString::fromUtf8(r).left(20))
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
        if (x.x.name() != "c" || rowIndex < 0) continue;
        enum class Type { Number, Shared, Text, Error, Bool, Inline };
        Type type = Type::Number;
        if (const QByteArrayView t = x.x.attribute("t"); !t.isNull()) {
            type = t == "s"           ? Type::Shared
                   : t == "str"       ? Type::Text
                   : t == "e"         ? Type::Error
                   : t == "b"         ? Type::Bool
                   : t == "inlineStr" ? Type::Inline
                                      : Type::Number;
        }
        const int style = x.x.attribute("s").toInt();
        int col = -1;
        if (const QByteArrayView ref = x.x.attribute("r"); !ref.isNull()) {
            col = columnOfRef(ref);
            if (col < 0) {
                x.fail(QStringLiteral("单元格引用“%1”不正确").arg(QString::fromUtf8(ref).left(20)));
                break;
            }
        }
        if (x.failed()) break;
        if (col == -1) {
            col = nextCol;
            if (col >= kMaxSheetCols) {
                x.fail(QStringLiteral("第%1行超过%2列").arg(rowIndex + 1).arg(kMaxSheetCols));
                break;
            }
        }
        nextCol = col + 1;
        raw.clear();
        QString inlineText;
        bool haveRaw = false, formula = false, haveInline = false;
        while (x.next()) {
            if (x.x.token() == XmlScanner::Start) {
                if (x.x.name() == "f") {
                    formula = true;
                    QByteArray skipped;
                    x.text(skipped);
                } else if (x.x.name() == "v") {
                    x.text(raw);
                    haveRaw = true;
                } else if (x.x.name() == "is") {
                    inlineText = readStringItem(x);
                    haveInline = true;
                }
            } else if (x.end("c")) {
                break;
            }
        }
        if (x.failed()) break;
        bool put = true;
        if (haveRaw) {
            switch (type) {
            case Type::Shared: {
                bool iok = false;
                const quint32 i = raw.toUInt(&iok);
                // A text the table does not hold shows nothing.
                if (iok && i < shared) put = sheet.putText(rowIndex, col, i, why);
                break;
            }
            case Type::Text: {
                QString text = QString::fromUtf8(raw);
                decodeEscapes(text);
                if (!text.isEmpty()) put = sheet.putNewText(rowIndex, col, text, why);
                break;
            }
            case Type::Error:
                if (!raw.isEmpty()) put = sheet.putError(rowIndex, col, QString::fromUtf8(raw), why);
                break;
            case Type::Bool:
                put = sheet.putBool(rowIndex, col, raw.trimmed() == "1", why);
                break;
            case Type::Inline:
            case Type::Number: {
                bool nok = false;
                const double d = raw.toDouble(&nok);
                if (nok)
                    put = sheet.putNumber(rowIndex, col, d, styles.kindOf(style), why);
                else if (!raw.isEmpty())
                    put = sheet.putNewText(rowIndex, col, QString::fromUtf8(raw), why);
                break;
            }
            }
        } else if (haveInline) {
            if (!inlineText.isEmpty()) put = sheet.putNewText(rowIndex, col, inlineText, why);
        } else if (formula) {
            // A formula without its saved result: an empty cell would be a wrong value.
            x.fail(QStringLiteral("单元格%1的公式没有保存计算结果,请在Excel中打开并保存后再导入")
                       .arg(cellName(rowIndex, col)));
            break;
        }
        // Formatted but empty cells (often far down or right) add no rows or columns.
        if (!put) {
            x.fail(why);
            break;
        }
    }
    if (x.failed()) {
        setResult(ok, error, false, reason);
        return {};
    }
    sheet.setDate1904(styles.date1904);
    sheet.finish();
    setResult(ok, error, true, {});
    return sheet;
}

Sheet readXls(const QString& path, bool* ok, QString* error) {
    setResult(ok, error, false, {});
    Sheet sheet;
    QFile f(path);
    if (f.size() > kMaxXlsFileSize) {
        setResult(ok, error, false, QStringLiteral("工作簿文件超过%1MB,无法读取").arg(kMaxXlsFileSize >> 20));
        return sheet;
    }
    // Unbuffered: the reader keeps its own window of the file.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return sheet;
    QString reason;
    const bool good = readXlsSheet(f, sheet, reason);
    setResult(ok, error, good, reason);
    return sheet;
}

Sheet readWorkbook(const QString& path, bool* ok, QString* error) {
    QFile f(path);
    QByteArray magic;
    if (f.open(QIODevice::ReadOnly)) magic = f.read(2);
    if (magic == "PK") return readXlsx(path, ok, error);
    return readXls(path, ok, error);
}

} // namespace office
