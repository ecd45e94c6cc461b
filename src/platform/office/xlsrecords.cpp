#include "platform/office/xlsrecords.h"

#include "platform/office/cellformat.h"

#include <QIODevice>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace office {

namespace {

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

private:
    const uchar* m_data;
    qsizetype m_size;
};

// A stream of the compound file, read from the file (or from the stream that holds its small
// pieces) a window at a time: neither the file nor the stream is held whole. Reads past its end,
// or that the file no longer gives, give 0; the latter mark the stream failed.
class Stream {
public:
    Stream() = default;
    // Pieces of pieceSize bytes: piece i lies at (pieces[i] + base) * pieceSize of the source,
    // the file or the parent stream.
    Stream(QIODevice* file, const Stream* parent, QVector<quint32> pieces, qsizetype pieceSize, int base,
           qint64 size)
        : m_file(file), m_parent(parent), m_pieces(std::move(pieces)), m_pieceSize(pieceSize), m_base(base),
          m_size(size) {}

    qsizetype size() const { return m_size; }
    bool failed() const { return m_failed || (m_parent && m_parent->failed()); }
    bool has(qsizetype at, qsizetype n) const { return at >= 0 && n >= 0 && at <= m_size && n <= m_size - at; }
    quint8 u8(qsizetype at) const {
        const char* p = fetch(at, 1);
        return p ? uchar(p[0]) : 0;
    }
    quint16 u16(qsizetype at) const {
        const char* p = fetch(at, 2);
        return p ? quint16(uchar(p[0]) | (uchar(p[1]) << 8)) : 0;
    }
    quint32 u32(qsizetype at) const { return quint32(u16(at)) | (quint32(u16(at + 2)) << 16); }
    double f64(qsizetype at) const {
        double d = 0;
        if (const char* p = fetch(at, 8)) std::memcpy(&d, p, 8);
        return d;
    }
    // n bytes at `at` (all of them, or none past the end); good until the next read.
    QByteArrayView view(qsizetype at, qsizetype n) const {
        const char* p = fetch(at, n);
        return p ? QByteArrayView(p, n) : QByteArrayView();
    }

private:
    // A record is at most 64 KB: a window always holds a whole one.
    static constexpr qsizetype kWindow = qsizetype(1) << 20;

    const char* fetch(qsizetype at, qsizetype n) const {
        if (!has(at, n) || n > kWindow) return nullptr;
        if (at < m_begin || at + n > m_begin + m_window.size()) {
            if (m_failed || !load(at, n)) return nullptr;
        }
        return m_window.constData() + (at - m_begin);
    }
    // Reads the pieces around [at, at + n), a run of pieces that lie one after another at a time.
    bool load(qsizetype at, qsizetype n) const {
        const qsizetype first = at / m_pieceSize;
        const qsizetype end = std::min<qsizetype>(std::max(at + n, first * m_pieceSize + kWindow), m_size);
        const qsizetype last = (end - 1) / m_pieceSize;
        m_begin = first * m_pieceSize;
        m_window.resize((last - first + 1) * m_pieceSize);
        for (qsizetype i = first; i <= last;) {
            qsizetype run = 1;
            while (i + run <= last && m_pieces[i + run] == m_pieces[i] + run)
                ++run;
            const qint64 from = (qint64(m_pieces[i]) + m_base) * m_pieceSize;
            char* to = m_window.data() + (i - first) * m_pieceSize;
            if (!read(from, to, run * m_pieceSize)) {
                m_failed = true;
                m_window.clear();
                return false;
            }
            i += run;
        }
        return true;
    }
    bool read(qint64 from, char* to, qsizetype n) const {
        if (m_parent) {
            for (qsizetype done = 0; done < n;) {
                const qsizetype k = std::min(n - done, kWindow);
                const QByteArrayView v = m_parent->view(qsizetype(from + done), k);
                if (v.size() != k) return false;
                std::memcpy(to + done, v.data(), size_t(k));
                done += k;
            }
            return true;
        }
        return m_file->seek(from) && m_file->read(to, n) == n;
    }

    QIODevice* m_file = nullptr;
    const Stream* m_parent = nullptr;
    QVector<quint32> m_pieces;
    qsizetype m_pieceSize = 512;
    int m_base = 0;
    qsizetype m_size = 0;
    mutable QByteArray m_window;
    mutable qsizetype m_begin = 0;
    mutable bool m_failed = false;
};

// The compound file around a binary workbook: sector tables, directory and streams. Only the
// sector table is held; streams are read from the file as they are read.
class CompoundFile {
public:
    explicit CompoundFile(QIODevice& file) : m_file(file) {}

    bool open() {
        const qint64 fileSize = m_file.size();
        QByteArray header;
        if (!readAt(0, 512, header)) return false;
        const Bytes b(header);
        if (std::memcmp(header.constData(), "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) != 0) return false;
        const int shift = b.u16(0x1E);
        if ((shift != 9 && shift != 12) || b.u16(0x20) != 6) return false;
        m_sector = qsizetype(1) << shift;
        m_sectors = quint32((fileSize - m_sector + m_sector - 1) / m_sector);
        m_wholeSectors = quint32(fileSize / m_sector);
        m_miniCutoff = b.u32(0x38);

        // The sector table's own sectors: 109 in the header, the rest in a chain of their own.
        // Entries past the file's sectors lead nowhere, so no more are read than cover the file.
        const qsizetype perSector = m_sector / 4;
        const qsizetype enough = (qsizetype(m_sectors) + perSector - 1) / perSector;
        QVector<quint32> fatSectors;
        for (int i = 0; i < 109 && fatSectors.size() < enough; ++i) {
            const quint32 s = b.u32(0x4C + 4 * i);
            if (s < m_sectors) fatSectors << s;
        }
        quint32 difat = b.u32(0x44);
        QByteArray sector;
        for (quint32 n = 0; difat < m_sectors && n < b.u32(0x48) && n <= m_sectors && fatSectors.size() < enough;
             ++n) {
            if (!readSector(difat, sector)) return false;
            const Bytes d(sector);
            for (qsizetype i = 0; i + 1 < perSector && fatSectors.size() < enough; ++i) {
                const quint32 s = d.u32(4 * i);
                if (s < m_sectors) fatSectors << s;
            }
            difat = d.u32(4 * (perSector - 1));
        }
        m_fat.reserve(fatSectors.size() * perSector);
        for (quint32 s : fatSectors) {
            if (!readSector(s, sector)) return false;
            const Bytes f(sector);
            for (qsizetype i = 0; i < perSector; ++i)
                m_fat << f.u32(4 * i);
        }
        if (!fileStream(b.u32(0x30), -1, m_dir)) return false;
        if (b.u32(0x3C) < m_sectors && !fileStream(b.u32(0x3C), -1, m_miniFat)) return false;
        return m_dir.size() >= 128;
    }

    // The first stream of one of these names (the workbook has one of them).
    bool stream(const QStringList& names, Stream& out) {
        const Stream& d = m_dir;
        for (const QString& wanted : names) {
            for (qsizetype e = 0; e + 128 <= d.size(); e += 128) {
                const int nameBytes = d.u16(e + 64);
                if (d.u8(e + 66) != 2 || nameBytes < 2 || nameBytes > 64) continue;
                char16_t name[32];
                const QByteArrayView raw = d.view(e, nameBytes);
                if (raw.size() != nameBytes) return false;
                std::memcpy(name, raw.data(), size_t(nameBytes));
                if (QStringView(name, nameBytes / 2 - 1).compare(wanted, Qt::CaseInsensitive) != 0) continue;
                const quint32 start = d.u32(e + 116);
                const qint64 size = d.u32(e + 120);
                if (size > m_file.size()) return false;
                if (size >= m_miniCutoff) return fileStream(start, size, out);
                // Small streams live in 64-byte pieces of the root entry's stream.
                const quint32 rootStart = d.u32(116);
                const qint64 rootSize = d.u32(120);
                if (!fileStream(rootStart, rootSize, m_mini)) return false;
                const quint32 miniPieces = quint32(m_mini.size() / 64);
                QVector<quint32> pieces;
                const auto next = [this](quint32 s) { return m_miniFat.u32(qsizetype(s) * 4); };
                if (!chain(next, quint32(m_miniFat.size() / 4), start, size, 64, miniPieces, pieces)) return false;
                out = Stream(nullptr, &m_mini, std::move(pieces), 64, 0, size);
                return true;
            }
        }
        return false;
    }

private:
    bool readAt(qint64 at, qsizetype n, QByteArray& out) {
        out.resize(n);
        return m_file.seek(at) && m_file.read(out.data(), n) == n;
    }
    bool readSector(quint32 s, QByteArray& out) { return readAt((qint64(s) + 1) * m_sector, m_sector, out); }

    // Follows a chain of a table (next gives the link of a piece); size -1 follows it to its end.
    // Loops and stray links fail: a chain longer than its source has pieces goes round, and
    // would grow without end.
    template <class Next>
    static bool chain(const Next& next, quint32 tableSize, quint32 start, qint64 size, qsizetype pieceSize,
                      quint32 sourcePieces, QVector<quint32>& out) {
        out.clear();
        const quint32 steps = std::min(tableSize, sourcePieces);
        for (quint32 s = start; s != kEndOfChain && (size < 0 || qint64(out.size()) * pieceSize < size);) {
            if (s >= tableSize || s >= sourcePieces || quint32(out.size()) >= steps) return false;
            out << s;
            s = next(s);
        }
        return size < 0 || qint64(out.size()) * pieceSize >= size;
    }

    // A stream in the file's own sectors; size -1 is the chain's whole length.
    bool fileStream(quint32 start, qint64 size, Stream& out) {
        QVector<quint32> pieces;
        // The header's sector is no sector of the chains.
        const quint32 sourcePieces = m_wholeSectors > 0 ? m_wholeSectors - 1 : 0;
        const auto next = [this](quint32 s) { return m_fat[s]; };
        if (!chain(next, quint32(m_fat.size()), start, size, m_sector, sourcePieces, pieces)) return false;
        const qint64 length = size < 0 ? qint64(pieces.size()) * m_sector : size;
        out = Stream(&m_file, nullptr, std::move(pieces), m_sector, 1, length);
        return true;
    }

    QIODevice& m_file;
    qsizetype m_sector = 512;
    quint32 m_sectors = 0, m_wholeSectors = 0;
    quint32 m_miniCutoff = 4096;
    QVector<quint32> m_fat;
    Stream m_dir, m_miniFat, m_mini;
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
bool recordAt(const Stream& s, qsizetype at, Record& r) {
    if (!s.has(at, 4)) return false;
    r.type = s.u16(at);
    r.length = s.u16(at + 2);
    r.body = at + 4;
    return s.has(r.body, r.length);
}

constexpr quint16 kContinue = 0x003C;

// Reads a record's body and the CONTINUE records after it as one run of bytes. Characters of
// a BIFF8 text that go on in a CONTINUE record start there with a flags byte of their own.
class Continued {
public:
    Continued(const Stream& s, const Record& r, qsizetype at) : m_s(s), m_at(at), m_end(r.body + r.length) {}
    bool u8(quint8& v) {
        if (!ensure()) return false;
        v = m_s.u8(m_at++);
        return true;
    }
    bool u16(quint16& v) {
        quint8 a = 0, b = 0;
        if (!u8(a) || !u8(b)) return false;
        v = quint16(a | (b << 8));
        return true;
    }
    bool u32(quint32& v) {
        quint16 a = 0, b = 0;
        if (!u16(a) || !u16(b)) return false;
        v = quint32(a) | (quint32(b) << 16);
        return true;
    }
    bool skip(qint64 n) {
        while (n > 0) {
            if (!ensure()) return false;
            const qsizetype k = qsizetype(std::min<qint64>(n, m_end - m_at));
            m_at += k;
            n -= k;
        }
        return true;
    }
    // count characters, one or two bytes each as `wide` says; appended to out.
    bool chars(qsizetype count, bool wide, QString& out) {
        while (count > 0) {
            if (m_at >= m_end) {
                if (!nextRecord() || m_at >= m_end) return false;
                wide = m_s.u8(m_at++) & 1;
                continue;
            }
            if (wide) {
                const qsizetype n = std::min<qsizetype>(count, (m_end - m_at) / 2);
                if (n == 0) return false; // a character cut between records
                for (qsizetype i = 0; i < n; ++i)
                    out += QChar(m_s.u16(m_at + 2 * i));
                m_at += 2 * n;
                count -= n;
            } else {
                const qsizetype n = std::min<qsizetype>(count, m_end - m_at);
                out += QLatin1StringView(m_s.view(m_at, n));
                m_at += n;
                count -= n;
            }
        }
        return true;
    }
    // A BIFF8 text: count, flags, runs and extended data left out.
    bool unicodeString(qsizetype count, QString& out) {
        quint8 flags = 0;
        quint16 runs = 0;
        quint32 ext = 0;
        if (!u8(flags)) return false;
        if ((flags & 0x08) && !u16(runs)) return false;
        if ((flags & 0x04) && !u32(ext)) return false;
        return chars(count, flags & 1, out) && skip(qint64(runs) * 4) && skip(ext);
    }

private:
    bool nextRecord() {
        Record n;
        if (!recordAt(m_s, m_end, n) || n.type != kContinue) return false;
        m_at = n.body;
        m_end = n.body + n.length;
        return true;
    }
    bool ensure() {
        while (m_at >= m_end)
            if (!nextRecord()) return false;
        return true;
    }
    const Stream& m_s;
    qsizetype m_at, m_end;
};

struct Globals {
    bool biff8 = true;
    bool date1904 = false;
    quint16 codepage = 1252;
    qsizetype firstSheet = -1;
    QVector<quint16> xfFormats;
    QHash<quint16, QString> formats;

    NumberKind kindOfXf(quint16 xf) const {
        if (xf >= xfFormats.size()) return NumberKind::Number;
        const quint16 id = xfFormats[xf];
        return numberKind(id, formats.value(id));
    }
    // An 8-bit text of an old workbook in the workbook's code page.
    QString decode(QByteArrayView bytes) const {
        if (codepage != 1252 && codepage != 0x8000 && codepage != 1200) {
            QStringDecoder d(QByteArray("CP") + QByteArray::number(codepage));
            if (d.isValid()) return d.decode(bytes);
        }
        return QString::fromLatin1(bytes);
    }
};

// A text of a cell record: BIFF8 with its flags, older ones as bytes in the code page.
bool cellString(const Stream& s, const Record& r, qsizetype at, const Globals& g, QString& out) {
    const qsizetype count = s.u16(at);
    if (!s.has(at, 2)) return false;
    if (g.biff8) {
        Continued c(s, r, at + 2);
        return c.unicodeString(count, out);
    }
    if (!s.has(at + 2, count) || at + 2 + count > r.body + r.length) return false;
    out = g.decode(s.view(at + 2, count));
    return true;
}

const QString& brokenStructure() {
    static const QString s = QStringLiteral("工作簿的结构不完整,文件可能已损坏");
    return s;
}

// The shared texts go into the sheet's pool in their order, so a cell's index is its text.
bool readSharedStrings(const Stream& s, const Record& r, Sheet& sheet, QString& reason) {
    Continued c(s, r, r.body);
    quint32 total = 0, unique = 0;
    if (!c.u32(total) || !c.u32(unique)) return true; // an empty table
    QString text;
    for (quint32 i = 0; i < unique; ++i) {
        quint16 count = 0;
        text.clear();
        if (!c.u16(count) || !c.unicodeString(count, text)) {
            reason = brokenStructure();
            return false;
        }
        quint32 index = 0;
        if (!sheet.addText(text, index, reason)) return false;
    }
    return true;
}

bool readGlobals(const Stream& s, Globals& g, Sheet& sheet, QString& reason) {
    Record r;
    if (!recordAt(s, 0, r) || r.type != 0x0809) {
        reason = QStringLiteral("不支持此版本的Excel工作簿,请在Excel中另存为.xls或.xlsx格式后再导入");
        return false;
    }
    g.biff8 = s.u16(r.body) == 0x0600;
    bool sharedRead = false;
    for (qsizetype at = r.body + r.length; recordAt(s, at, r); at = r.body + r.length) {
        switch (r.type) {
        case 0x000A:
            if (g.firstSheet < 0) reason = QStringLiteral("工作簿中没有工作表");
            return g.firstSheet >= 0;
        case 0x002F:
            reason = QStringLiteral("工作簿设置了密码保护,请取消密码后再导入");
            return false;
        case 0x0022:
            g.date1904 = s.u16(r.body) == 1;
            break;
        case 0x0042:
            g.codepage = s.u16(r.body);
            break;
        case 0x0085:
            if (g.firstSheet < 0) g.firstSheet = s.u32(r.body);
            break;
        case 0x00E0:
            if (g.xfFormats.size() < 65536) g.xfFormats << s.u16(r.body + 2);
            break;
        case 0x041E: {
            const quint16 id = s.u16(r.body);
            QString code;
            if (g.biff8) {
                Continued c(s, r, r.body + 4);
                if (!c.unicodeString(s.u16(r.body + 2), code)) break;
            } else {
                const int n = s.u8(r.body + 2);
                if (s.has(r.body + 3, n) && 3 + n <= r.length) code = g.decode(s.view(r.body + 3, n));
            }
            g.formats.insert(id, code);
            break;
        }
        case 0x00FC:
            if (sharedRead) break;
            sharedRead = true;
            if (!readSharedStrings(s, r, sheet, reason)) return false;
            break;
        default:
            break;
        }
    }
    reason = brokenStructure();
    return false;
}

// The number an RK value holds: a 30-bit integer or the high bits of a double, either
// perhaps divided by 100.
double rkValue(quint32 rk) {
    double v;
    if (rk & 0x02) {
        v = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&v, &bits, 8);
    }
    return (rk & 0x01) ? v / 100 : v;
}

// The shortest body of the records read from a sheet; a shorter one is damaged.
qsizetype minimumLength(quint16 type, bool biff8) {
    switch (type) {
    case 0x0200:
        return biff8 ? 14 : 10;
    case 0x0203:
    case 0x0006:
    case 0x0206:
    case 0x0406:
        return 14;
    case 0x027E:
    case 0x00FD:
        return 10;
    case 0x00BD:
        return 12;
    case 0x0204:
    case 0x00D6:
    case 0x0205:
        return 8;
    case 0x0207:
        return 2;
    default:
        return 0;
    }
}

// The largest sheet of the format.
constexpr qint64 kMaxXlsRows = 65536;
constexpr qint64 kMaxXlsCols = 256;

bool readFirstSheet(const Stream& s, const Globals& g, Sheet& sheet, QString& reason) {
    Record r;
    if (!recordAt(s, g.firstSheet, r) || r.type != 0x0809) {
        reason = QStringLiteral("工作簿的第一个工作表无法找到,文件可能已损坏");
        return false;
    }
    const quint32 texts = quint32(sheet.textCount());
    int depth = 1;
    int pendingRow = -1, pendingCol = -1; // a formula whose text result follows
    auto number = [&](int row, int col, quint16 xf, double v) {
        return sheet.putNumber(row, col, v, g.kindOfXf(xf), reason);
    };
    auto textFailed = [&](int row, int col) {
        reason = QStringLiteral("单元格%1的文本无法读取,文件可能已损坏").arg(cellName(row, col));
        return false;
    };
    for (qsizetype at = r.body + r.length; depth > 0; at = r.body + r.length) {
        if (!recordAt(s, at, r)) {
            reason = QStringLiteral("工作表的数据不完整,文件可能已损坏");
            return false;
        }
        if (r.type == 0x0809) {
            ++depth; // an embedded chart's own stream
            continue;
        }
        if (r.type == 0x000A) {
            --depth;
            continue;
        }
        if (depth != 1) continue;
        if (r.length < minimumLength(r.type, g.biff8)) {
            reason = brokenStructure();
            return false;
        }
        const int row = s.u16(r.body), col = s.u16(r.body + 2);
        const quint16 xf = s.u16(r.body + 4);
        // A formula's text result follows it, after its shared, array or table formula if any;
        // any other record between means the result is lost.
        if (pendingRow >= 0 && r.type != 0x0207 && r.type != 0x04BC && r.type != 0x0221 && r.type != 0x0236 &&
            r.type != kContinue) {
            reason = QStringLiteral("单元格%1的公式结果无法读取").arg(cellName(pendingRow, pendingCol));
            return false;
        }
        switch (r.type) {
        case 0x0200: {
            const qint64 rows = g.biff8 ? s.u32(r.body + 4) : s.u16(r.body + 2);
            const qint64 cols = g.biff8 ? s.u16(r.body + 10) : s.u16(r.body + 6);
            if (rows > kMaxXlsRows || cols > kMaxXlsCols) {
                reason = QStringLiteral("工作簿的工作表声明的单元格范围过大,文件可能已损坏");
                return false;
            }
            break;
        }
        case 0x0203:
            if (!number(row, col, xf, s.f64(r.body + 6))) return false;
            break;
        case 0x027E:
            if (!number(row, col, xf, rkValue(s.u32(r.body + 6)))) return false;
            break;
        case 0x00BD: {
            const qsizetype n = (r.length - 6) / 6;
            for (qsizetype i = 0; i < n; ++i) {
                const qsizetype p = r.body + 4 + 6 * i;
                if (col + i >= kMaxXlsCols) break;
                if (!number(row, int(col + i), s.u16(p), rkValue(s.u32(p + 2)))) return false;
            }
            break;
        }
        case 0x00FD: {
            const quint32 index = s.u32(r.body + 6);
            if (index >= texts) {
                reason = QStringLiteral("单元格%1引用的文本不存在,文件可能已损坏").arg(cellName(row, col));
                return false;
            }
            if (!sheet.putText(row, col, index, reason)) return false;
            break;
        }
        case 0x0204:
        case 0x00D6: {
            QString text;
            if (!cellString(s, r, r.body + 6, g, text)) return textFailed(row, col);
            // An office program writes no empty text: such a cell shows nothing.
            if (!text.isEmpty() && !sheet.putNewText(row, col, text, reason)) return false;
            break;
        }
        case 0x0205: {
            const quint8 value = s.u8(r.body + 6);
            const bool ok = s.u8(r.body + 7) ? sheet.putError(row, col, errorText(value), reason)
                                             : sheet.putBool(row, col, value != 0, reason);
            if (!ok) return false;
            break;
        }
        case 0x0006:
        case 0x0206:
        case 0x0406: {
            if (s.u16(r.body + 12) != 0xFFFF) {
                if (!number(row, col, xf, s.f64(r.body + 6))) return false;
                break;
            }
            bool ok = true;
            switch (s.u8(r.body + 6)) {
            case 0:
                pendingRow = row, pendingCol = col;
                break;
            case 1:
                ok = sheet.putBool(row, col, s.u8(r.body + 8) != 0, reason);
                break;
            case 2:
                ok = sheet.putError(row, col, errorText(s.u8(r.body + 8)), reason);
                break;
            default:
                break; // an empty text: the cell shows nothing
            }
            if (!ok) return false;
            break;
        }
        case 0x0207: {
            if (pendingRow < 0) break;
            QString text;
            if (!cellString(s, r, r.body, g, text)) {
                reason = QStringLiteral("单元格%1的公式结果无法读取").arg(cellName(pendingRow, pendingCol));
                return false;
            }
            if (!text.isEmpty() && !sheet.putNewText(pendingRow, pendingCol, text, reason)) return false;
            pendingRow = -1;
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

} // namespace

QString cellName(int row, int col) {
    QString letters;
    for (int c = col + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row + 1);
}

bool readXlsSheet(QIODevice& file, Sheet& sheet, QString& reason) {
    sheet.clear();
    const QString broken = QStringLiteral("文件不是Excel工作簿或已损坏");
    CompoundFile cf(file);
    Stream s;
    if (!cf.open() || !cf.stream({QStringLiteral("Workbook"), QStringLiteral("Book")}, s)) {
        reason = broken;
        return false;
    }
    // The sheet is read twice: counted first, so that one past the limits is refused before
    // its cells take room, then built in exactly the room it needs.
    auto read = [&](Sheet& into, Globals& g) {
        const bool done = readGlobals(s, g, into, reason) && readFirstSheet(s, g, into, reason);
        if (s.failed()) reason = broken;
        return done && !s.failed();
    };
    Globals g;
    Sheet counted = Sheet::counting();
    if (!read(counted, g)) return false;
    sheet.reserve(counted);
    g = Globals();
    if (!read(sheet, g)) {
        sheet.clear();
        return false;
    }
    sheet.setDate1904(g.date1904);
    sheet.finish();
    return true;
}

} // namespace office
