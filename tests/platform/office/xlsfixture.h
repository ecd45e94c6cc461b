/*
 * Turns a grid of QVariants into the bytes of a BIFF workbook stream and wraps that stream in a
 * compound file. workbookStream() builds the stream in memory as a run of type-length-body
 * records, choosing the record for a cell by the variant's type, and fills in the sheet's offset
 * once the globals are complete. writeStreamed() puts the stream on disk first and then works out
 * the directory, sector tables and header from the length it got. write() joins the two steps,
 * while writeStream() takes ready bytes, so a test can also store a stream it has altered.
 */
#pragma once

// Writes a small old-style binary workbook (one sheet of texts, numbers, dates, booleans,
// errors and formulas with their saved results) for the reader's tests: no program here can
// make one.

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

namespace xlsfixture {

// An error value of a cell (0x07 is #DIV/0!).
struct Error {
    quint8 code = 0x07;
};
// A formula cell with the result the office program saved: a double, QString, bool, QDate or Error.
struct Formula {
    QVariant result;
    bool dropText = false; // a damaged file: the text result's record is missing
};

} // namespace xlsfixture

// The macro specialises a global Qt template, so it has to stand outside the namespace and use
// full names.
Q_DECLARE_METATYPE(xlsfixture::Error)
Q_DECLARE_METATYPE(xlsfixture::Formula)

namespace xlsfixture {

// Low byte first, whatever the machine's own order; put32() builds on this by sending its low half
// first.
inline void put16(QByteArray& b, quint16 v) {
    b.append(char(v & 0xff));
    b.append(char(v >> 8));
}
inline void put32(QByteArray& b, quint32 v) {
    put16(b, quint16(v & 0xffff));
    put16(b, quint16(v >> 16));
}
// The length field has 16 bits and counts the body without the four header bytes, so a body must
// stay under 65536 bytes.
inline void record(QByteArray& b, quint16 type, const QByteArray& body) {
    put16(b, type);
    put16(b, quint16(body.size()));
    b.append(body);
}
inline QByteArray utf16(const QString& s) {
    QByteArray out;
    for (QChar c : s)
        put16(out, c.unicode());
    return out;
}

// The Workbook stream: globals (codepage, cell formats, the sheet, the shared texts), then the sheet.
inline QByteArray workbookStream(const QVector<QVector<QVariant>>& cells) {
    auto bof = [](quint16 kind) {
        QByteArray b;
        put16(b, 0x0600);
        put16(b, kind);
        put16(b, 0x0DBB);
        put16(b, 0x07CC);
        put32(b, 0);
        put32(b, 0x06);
        return b;
    };
    // Distinct non-empty texts in order of first appearance; a text cell stores its index in this
    // list. Cells "a", "b", "a" give two texts and the indexes 0, 1, 0. Text results of formulas
    // stay out, since they travel in a record of their own.
    QStringList texts;
    for (const auto& row : cells)
        for (const auto& v : row)
            if (v.typeId() == QMetaType::QString && !v.toString().isEmpty() && !texts.contains(v.toString()))
                texts << v.toString();

    QByteArray g;
    record(g, 0x0809, bof(0x0005));
    {
        QByteArray cp;
        put16(cp, 1200);
        record(g, 0x0042, cp);
    }
    // Cell style 16 shows its number as a date (built-in format 14).
    for (int i = 0; i < 17; ++i) {
        // Cells refer to these records by position: 0 to 14 are styles, 15 is the general cell
        // format and 16 the date one. Adding or removing one shifts the 15 and 16 used below.
        QByteArray xf;
        put16(xf, 0);                        // font
        put16(xf, i == 16 ? 14 : 0);         // number format: general or date
        put16(xf, i < 15 ? 0xFFF5 : 0x0001); // style or cell
        xf.append(QByteArray(14, '\0'));
        record(g, 0x00E0, xf);
    }
    // Remembers where this record starts, because the sheet's offset is not known until the
    // globals end.
    const int boundSheetAt = int(g.size());
    {
        QByteArray bs;
        put32(bs, 0); // the sheet's place, set below
        bs.append(char(0));
        bs.append(char(0));
        // The name's length in characters; it must agree with the name appended below.
        bs.append(char(6));
        bs.append(char(1));
        bs.append(utf16(QStringLiteral("Sheet1")));
        record(g, 0x0085, bs);
    }
    {
        QByteArray sst;
        put32(sst, quint32(texts.size()));
        put32(sst, quint32(texts.size()));
        for (const QString& t : texts) {
            // Counts UTF-16 units, not bytes; the 1 after it says that each unit takes two bytes,
            // as utf16() writes them.
            put16(sst, quint16(t.size()));
            sst.append(char(1));
            sst.append(utf16(t));
        }
        record(g, 0x00FC, sst);
    }
    record(g, 0x000A, {});

    // Taken right after the globals' closing record, so it is the offset of the sheet's opening
    // record. The loop skips the four header bytes of the sheet entry and overwrites its first
    // field, low byte first: 0x0123 becomes 23 01 00 00.
    const quint32 sheetAt = quint32(g.size());
    for (int i = 0; i < 4; ++i)
        g[boundSheetAt + 4 + i] = char((sheetAt >> (8 * i)) & 0xff);

    // Rows may differ in length, so the widest one sets the sheet's width.
    int width = 0;
    for (const auto& row : cells)
        width = std::max(width, int(row.size()));
    record(g, 0x0809, bof(0x0010));
    {
        QByteArray dim;
        put32(dim, 0);
        // The ends lie one past the last row and column: three rows give 0 and 3.
        put32(dim, quint32(cells.size()));
        put16(dim, 0);
        put16(dim, quint16(width));
        put16(dim, 0);
        record(g, 0x0200, dim);
    }
    for (int r = 0; r < cells.size(); ++r) {
        for (int c = 0; c < cells[r].size(); ++c) {
            const QVariant& v = cells[r][c];
            // An office program writes no empty texts: such a cell is empty.
            if (!v.isValid() || (v.typeId() == QMetaType::QString && v.toString().isEmpty())) continue;
            // Row, column and general style, the common start of the error, boolean, text and
            // number records. Formulas and dates build their own start because their style can be
            // 16.
            QByteArray cell;
            put16(cell, quint16(r));
            put16(cell, quint16(c));
            put16(cell, 15);
            // Copies the double in the machine's own byte order, which matches the file's on a
            // little-endian machine.
            auto number = [](double d) { return QByteArray(reinterpret_cast<const char*>(&d), 8); };
            // Days since 30 December 1899, which gives Excel's date numbers from 1 March 1900 (61)
            // onwards; 1 January 2000 becomes 36526.
            auto serial = [](const QDate& d) { return double(QDate(1899, 12, 30).daysTo(d)); };
            if (v.typeId() == qMetaTypeId<Formula>()) {
                const QVariant res = v.value<Formula>().result;
                // The eight bytes hold either a plain double or a tagged value: byte 0 tells the
                // kind, byte 2 the boolean or error code, and the last two bytes are FF. A text
                // leaves byte 0 at zero and follows in the next record.
                QByteArray result(8, '\0');
                QString text;
                bool isText = false;
                if (res.typeId() == qMetaTypeId<Error>()) {
                    result[0] = 2;
                    result[2] = char(res.value<Error>().code);
                } else if (res.typeId() == QMetaType::Bool) {
                    result[0] = 1;
                    result[2] = char(res.toBool() ? 1 : 0);
                } else if (res.typeId() == QMetaType::QString) {
                    text = res.toString();
                    isText = true;
                } else if (res.typeId() == QMetaType::QDate) {
                    result = number(serial(res.toDate()));
                } else {
                    result = number(res.toDouble());
                }
                // The FF FF pair marks a result that is not a number, so a numeric result has to
                // be held as a double; any other type gets the mark.
                if (res.typeId() != QMetaType::Double && res.typeId() != QMetaType::QDate) {
                    result[6] = char(0xFF);
                    result[7] = char(0xFF);
                }
                QByteArray f;
                put16(f, quint16(r));
                put16(f, quint16(c));
                put16(f, res.typeId() == QMetaType::QDate ? 16 : 15);
                f.append(result);
                put16(f, 0);
                put32(f, 0);
                // The length covers the token byte and its 16-bit operand. The formula is the same
                // whatever the result, so only a reader that takes the saved result sees the value
                // the test put in; recalculating would give 1.
                put16(f, 3); // the formula: the whole number 1
                f.append(char(0x1E));
                put16(f, 1);
                record(g, 0x0006, f);
                // The text has to come directly after its formula record, which does not name it.
                // With dropText the formula still announces a text, but none follows.
                if (isText && !v.value<Formula>().dropText) {
                    QByteArray str;
                    put16(str, quint16(text.size()));
                    str.append(char(1));
                    str.append(utf16(text));
                    record(g, 0x0207, str);
                }
                continue;
            }
            if (v.typeId() == qMetaTypeId<Error>() || v.typeId() == QMetaType::Bool) {
                const bool error = v.typeId() == qMetaTypeId<Error>();
                // Booleans and errors share one record: the value comes first, then a flag that
                // tells them apart. True is written as 1, 0 and #DIV/0! as 7, 1.
                cell.append(char(error ? v.value<Error>().code : (v.toBool() ? 1 : 0)));
                cell.append(char(error ? 1 : 0));
                record(g, 0x0205, cell);
                continue;
            }
            if (v.typeId() == QMetaType::QString) {
                // Always found, because the first pass collected the non-empty text cells of the
                // same grid.
                put32(cell, quint32(texts.indexOf(v.toString())));
                record(g, 0x00FD, cell);
            } else if (v.typeId() == QMetaType::QDate) {
                QByteArray dated;
                put16(dated, quint16(r));
                put16(dated, quint16(c));
                put16(dated, 16);
                dated.append(number(serial(v.toDate())));
                record(g, 0x0203, dated);
            } else {
                cell.append(number(v.toDouble()));
                record(g, 0x0203, cell);
            }
        }
    }
    record(g, 0x000A, {});
    return g;
}

// A compound file of 512-byte sectors around the one stream that `stream` writes: the header,
// the stream, then the directory and the sector tables (with DIFAT sectors once the header
// cannot list them all), so a stream of any size is written as it is made. The stream is
// padded to 4096 bytes so it lies in ordinary sectors.
inline bool writeStreamed(const QString& path, const std::function<bool(QIODevice&)>& stream) {
    QFile f(path);
    // The blank 512 bytes keep the header's place until the table sizes are known. The callback
    // must leave the file position at the end of what it wrote, as the size is read from there.
    if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(512, '\0')) != 512 || !stream(f)) return false;
    // A shorter stream is recorded as 4096 bytes, since readers look for anything below the cutoff
    // in the mini stream, which this file lacks. A stream of 5000 bytes takes 10 sectors.
    const quint32 streamSize = quint32(std::max<qint64>(f.pos() - 512, 4096));
    const quint32 streamSectors = (streamSize + 511) / 512;
    // Growing the file fills the last sector with zeros, and the seek puts the tail right behind
    // it.
    if (!f.resize(512 + qint64(streamSectors) * 512) || !f.seek(f.size())) return false;

    const quint32 dirSector = streamSectors;
    quint32 fatSectors = 1, difatSectors = 0;
    // The sector table also has to list the directory, itself and the DIFAT sectors, so its size
    // depends on itself and is raised until it fits. One table sector has 128 slots: 126 stream
    // sectors still fit with it and the directory, 127 need a second one.
    for (;;) {
        difatSectors = fatSectors > 109 ? (fatSectors - 109 + 126) / 127 : 0;
        if (fatSectors * 128 >= streamSectors + 1 + fatSectors + difatSectors) break;
        ++fatSectors;
    }
    // Sector numbers leave the header out, so the stream starts at sector 0. The tail must be
    // appended in the order used here: directory, FAT, DIFAT.
    const quint32 firstFat = dirSector + 1, firstDifat = firstFat + fatSectors;

    // Builds one directory entry of exactly 128 bytes. The name's size is in bytes with its
    // closing zero, 18 for "Workbook", and may not exceed 64.
    auto entry = [](const QString& name, quint8 type, quint32 child, quint32 start, quint32 size) {
        QByteArray e;
        QByteArray n = utf16(name);
        if (!name.isEmpty()) put16(n, 0);
        e.append(n);
        e.append(QByteArray(64 - n.size(), '\0'));
        put16(e, quint16(n.size()));
        e.append(char(type));
        e.append(char(1));
        put32(e, 0xFFFFFFFF);
        put32(e, 0xFFFFFFFF);
        put32(e, child);
        e.append(QByteArray(16 + 4 + 16, '\0'));
        put32(e, start);
        put32(e, size);
        put32(e, 0);
        return e;
    };
    QByteArray tail;
    // Child 1 is the index of the Workbook entry below, so the order of these entries matters.
    tail.append(entry(QStringLiteral("Root Entry"), 5, 1, 0xFFFFFFFE, 0));
    tail.append(entry(QStringLiteral("Workbook"), 2, 0xFFFFFFFF, 0, streamSize));
    // Two unused entries fill the directory up to one full sector, 4 times 128 bytes.
    tail.append(entry(QString(), 0, 0xFFFFFFFF, 0, 0));
    tail.append(entry(QString(), 0, 0xFFFFFFFF, 0, 0));
    for (quint32 s = 0; s < fatSectors * 128; ++s) {
        // Slots that match no case stay free. Each stream sector points to the next and the last
        // one ends the chain; the directory is a chain of one, and the table sectors carry marks
        // of their own.
        quint32 next = 0xFFFFFFFF;
        if (s < streamSectors)
            next = s + 1 < streamSectors ? s + 1 : 0xFFFFFFFE;
        else if (s == dirSector)
            next = 0xFFFFFFFE;
        else if (s >= firstFat && s < firstDifat)
            next = 0xFFFFFFFD;
        else if (s >= firstDifat && s < firstDifat + difatSectors)
            next = 0xFFFFFFFC;
        put32(tail, next);
    }
    for (quint32 d = 0; d < difatSectors; ++d) {
        for (quint32 i = 0; i < 127; ++i) {
            // The header lists tables 0 to 108, so the first DIFAT sector starts at 109 and the
            // second at 236. Its 127 numbers and the link to the next sector make 512 bytes.
            const quint32 fat = 109 + d * 127 + i;
            put32(tail, fat < fatSectors ? firstFat + fat : 0xFFFFFFFF);
        }
        put32(tail, d + 1 < difatSectors ? firstDifat + d + 1 : 0xFFFFFFFE);
    }

    QByteArray header;
    header.append(QByteArray::fromHex("D0CF11E0A1B11AE1"));
    header.append(QByteArray(16, '\0'));
    put16(header, 0x003E);
    put16(header, 0x0003);
    put16(header, 0xFFFE);
    // Sector size as a power of two: 2 to the 9th is 512.
    put16(header, 9);
    put16(header, 6);
    header.append(QByteArray(6, '\0'));
    put32(header, 0); // directory sectors (always 0 here)
    put32(header, fatSectors);
    put32(header, dirSector);
    put32(header, 0);
    put32(header, 4096);       // mini stream cutoff
    put32(header, 0xFFFFFFFE); // no mini FAT
    put32(header, 0);
    put32(header, difatSectors ? firstDifat : 0xFFFFFFFE);
    put32(header, difatSectors);
    // These 109 slots bring the header to exactly 512 bytes, so it covers the blank block and
    // nothing of the stream.
    for (quint32 i = 0; i < 109; ++i)
        put32(header, i < fatSectors ? firstFat + i : 0xFFFFFFFF);

    // The tail goes first, while the position is still at the end of the file. The flush brings
    // out write errors that buffering would otherwise hide from the result.
    return f.write(tail) == tail.size() && f.seek(0) && f.write(header) == header.size() && f.flush();
}

inline bool writeStream(const QString& path, const QByteArray& stream) {
    return writeStreamed(path, [&](QIODevice& out) { return out.write(stream) == stream.size(); });
}

inline bool write(const QString& path, const QVector<QVector<QVariant>>& cells) {
    return writeStream(path, workbookStream(cells));
}

} // namespace xlsfixture
