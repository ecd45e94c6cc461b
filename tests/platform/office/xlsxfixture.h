/*
 * Packs named byte arrays into a zip archive and reads single entries back out of one. writeZip()
 * grows the local entries and the central directory side by side in memory, then joins them and
 * writes the file in one go. writeSheet() wraps row markup into the XML parts and passes them to
 * it, and writeLargest() feeds writeSheet() with generated rows. entry() goes the other way: from
 * the end record to the directory, then to the local header and the data.
 */
#pragma once

// Writes small hand-made .xlsx archives (deflated zip entries) so that the reader's tests
// can build the odd or hostile workbooks no writer produces.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>

#include <zlib.h>

namespace xlsxfixture {

inline void put16(QByteArray& b, quint16 v) {
    b.append(char(v & 0xff));
    b.append(char(v >> 8));
}
inline void put32(QByteArray& b, quint32 v) {
    put16(b, quint16(v & 0xffff));
    put16(b, quint16(v >> 16));
}

inline QByteArray deflateRaw(const QByteArray& data) {
    z_stream z{};
    // Negative window bits give a raw deflate stream without zlib's header and checksum, which is
    // the form a zip entry holds.
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound() gives room for the worst case, so a single deflate() call with Z_FINISH can
    // complete; the spare room is cut off afterwards.
    QByteArray out(qsizetype(deflateBound(&z, uLong(data.size()))), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

using Entries = QList<QPair<QString, QByteArray>>;

// Names and contents are stored as given, in the given order and without a check for duplicates,
// so a test can build odd archives. Sizes and offsets have 32 bits, the entry count 16.
inline bool writeZip(const QString& path, const Entries& entries) {
    QByteArray zip, dir;
    for (const auto& [name, data] : entries) {
        const QByteArray n = name.toUtf8();
        const QByteArray packed = deflateRaw(data);
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
        // Must be taken before the local header is appended, because the directory points to the
        // start of that header.
        const quint32 offset = quint32(zip.size());
        // Writes both kinds of header, whose middle fields are the same. The local one has 30
        // bytes before the name, the central one 46; entry() steps by the same numbers.
        auto header = [&](QByteArray& b, bool central) {
            put32(b, central ? 0x02014b50 : 0x04034b50);
            if (central) put16(b, 20);
            put16(b, 20);
            put16(b, 0);
            // Method 8 is deflate, used even where packing makes the data longer, as with an empty
            // entry.
            put16(b, 8);
            put32(b, 0);
            put32(b, crc);
            put32(b, quint32(packed.size()));
            put32(b, quint32(data.size()));
            put16(b, quint16(n.size()));
            put16(b, 0);
            if (central) {
                put16(b, 0);
                put16(b, 0);
                put16(b, 0);
                put32(b, 0);
                put32(b, offset);
            }
            b.append(n);
        };
        header(zip, false);
        zip.append(packed);
        header(dir, true);
    }
    // The directory starts where the local entries end, so this is read before it is appended.
    const quint32 dirAt = quint32(zip.size());
    zip.append(dir);
    put32(zip, 0x06054b50);
    put16(zip, 0);
    put16(zip, 0);
    put16(zip, quint16(entries.size()));
    put16(zip, quint16(entries.size()));
    put32(zip, quint32(dir.size()));
    put32(zip, dirAt);
    put16(zip, 0);
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(zip) == zip.size();
}

// A workbook whose first sheet's <sheetData> holds `rows` (the <row> elements as text).
inline bool writeSheet(const QString& path, const QByteArray& rows, const QByteArray& sharedStrings = {}) {
    // The markup goes in unescaped, so broken XML reaches the reader as written. Only the sheet
    // part is stored, plus the shared strings when there are some; an empty argument leaves that
    // part out altogether.
    Entries e;
    e << qMakePair(QStringLiteral("xl/worksheets/sheet1.xml"),
                   QByteArray("<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/"
                              "spreadsheetml/2006/main\"><sheetData>") +
                       rows + "</sheetData></worksheet>");
    if (!sharedStrings.isEmpty())
        e << qMakePair(QStringLiteral("xl/sharedStrings.xml"),
                       QByteArray("<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/"
                                  "spreadsheetml/2006/main\">") +
                           sharedStrings + "</sst>");
    return writeZip(path, e);
}

// 4,000 rows of 1,000 cells, texts and numbers by turns: the most cells a sheet may hold.
inline bool writeLargest(const QString& path) {
    QByteArray rows, shared;
    for (int i = 0; i < 1000; ++i)
        shared += "<si><t>商品" + QByteArray::number(i) + "</t></si>";
    for (int r = 0; r < 4000; ++r) {
        // Rows and cells carry no references, so their place follows from their order alone.
        rows += "<row>";
        // Even columns hold a shared text, odd ones a number. The remainder keeps the index within
        // the 1000 texts: row 3999, column 998 gives 4997 and so text 997.
        for (int c = 0; c < 1000; ++c)
            rows += (c % 2) ? "<c><v>" + QByteArray::number(r + c) + "</v></c>"
                            : "<c t=\"s\"><v>" + QByteArray::number((r + c) % 1000) + "</v></c>";
        rows += "</row>";
    }
    return writeSheet(path, rows, shared);
}

inline quint32 get32(const QByteArray& b, qsizetype at) {
    // Read as unsigned bytes, since a char of 0x80 or more could be negative and spoil the higher
    // bits. The caller makes sure that four bytes follow.
    const auto* p = reinterpret_cast<const uchar*>(b.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}
inline quint16 get16(const QByteArray& b, qsizetype at) {
    const auto* p = reinterpret_cast<const uchar*>(b.constData() + at);
    return quint16(p[0] | p[1] << 8);
}

// One entry of a written workbook, unpacked; empty when it is missing.
inline QByteArray entry(const QString& path, const QString& name) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray zip = f.readAll();
    // Searched from the back, because the end record closes the archive and the same bytes might
    // turn up earlier in packed data.
    const qsizetype eocd = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (eocd < 0) return {};
    qsizetype at = get32(zip, eocd + 16);
    for (int i = 0, n = get16(zip, eocd + 10); i < n; ++i) {
        const quint16 method = get16(zip, at + 10);
        // Sizes come from the directory, as other zip writers may leave them zero in the local
        // header.
        const quint32 packed = get32(zip, at + 20), size = get32(zip, at + 24);
        const int nameLen = get16(zip, at + 28);
        const qsizetype local = get32(zip, at + 42);
        if (QString::fromUtf8(zip.mid(at + 46, nameLen)) == name) {
            // The local header has its own name and extra lengths, and the extra field may differ
            // from the directory's, so the data's start is worked out from the local ones.
            const qsizetype start = local + 30 + get16(zip, local + 26) + get16(zip, local + 28);
            if (method == 0) return zip.mid(start, packed);
            QByteArray out(qsizetype(size), '\0');
            z_stream z{};
            inflateInit2(&z, -MAX_WBITS);
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.constData() + start));
            z.avail_in = packed;
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = size;
            inflate(&z, Z_FINISH);
            inflateEnd(&z);
            return out;
        }
        // Name, extra field and comment follow the 46 fixed bytes, and all three have to be
        // skipped to reach the next entry.
        at += 46 + nameLen + get16(zip, at + 30) + get16(zip, at + 32);
    }
    // An entry without data also comes back empty, so the result does not tell it from a missing
    // one.
    return {};
}

} // namespace xlsxfixture
