#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>

#include "platform/db/podvector.h"

#include <cstdint>
#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace db {

// The cells of a dataset, one typed vector per column: opening allocates per column, not
// per cell, and a requery refills the same buffers. A cell keeps the exact value it was
// given: what does not fit a slot (blobs, null texts, zone-bound dates) is kept aside.
class ColumnStore {
public:
    enum Kind : std::uint8_t { Null, Int, Real, Text, Date, Other };

    struct Column {
        PodVector<std::uint8_t> kind; // per row
        PodVector<qint64> slot;       // per row: integer, double bits, text span, date, other index
        PodVector<char16_t> chars;    // the texts, end to end
        std::vector<QVariant> others;
        // Date cells: the moment in ms since 1970 UTC in the low bits, the zone in the top ones.
        struct Zone {
            Qt::TimeSpec zoneKind;
            int offset;
        };
        std::vector<Zone> zones;
        size_t deadChars = 0;
        size_t deadOthers = 0;
        // A column is mostly given one date for many rows, so the last conversion each way is
        // kept. Each answers only for the same slot (or, for lastStored, a date of the same
        // bits: it is held, so those bits cannot come to mean another date) under the same
        // jet::zoneGeneration(), a local date's meaning changing with the zone; a slot keeps its
        // meaning because zones are only appended, and clear() forgets all three.
        // The value made from a local slot (value).
        mutable qint64 lastLocalSlot = 0;
        mutable quint64 lastLocalZone = 0; // 0: none
        mutable QVariant lastLocal;
        // The slot a local date was stored as (setDate).
        QDateTime lastStored;
        qint64 lastStoredSlot = 0;
        quint64 lastStoredZone = 0; // 0: none
        // The text a slot was written as (dateText); the zone is ~0 for a date of a fixed offset.
        mutable qint64 lastTextSlot = 0;
        mutable quint64 lastTextZone = 0; // 0: none
        mutable char lastText[19] = {};

        static constexpr int kLenBits = 24;
        static constexpr qint64 kMaxLen = (qint64(1) << kLenBits) - 1;
        static constexpr int kZoneBits = 12;
        static constexpr int kMsBits = 64 - kZoneBits;

        static qint64 textSlot(size_t offset, qsizetype len) {
            return qint64((quint64(offset) << kLenBits) | quint64(len));
        }
        static size_t textOffset(qint64 s) { return size_t(quint64(s) >> kLenBits); }
        static qsizetype textLength(qint64 s) { return qsizetype(quint64(s) & quint64(kMaxLen)); }
        static qint64 dateMs(qint64 s) { return (s << kZoneBits) >> kZoneBits; }
        static int dateZone(qint64 s) { return int(quint64(s) >> kMsBits); }

        const char16_t* text(qint64 s) const { return chars.data() + textOffset(s); }
        // Index of a zone in this column; -1 when the column has no room for another.
        int zoneIndex(Qt::TimeSpec zoneKind, int offset);
        // A date slot for a moment and zone; false when it does not fit.
        bool dateSlot(qint64 ms, Qt::TimeSpec zoneKind, int offset, qint64* out);

        // Appends UTF-8 as a text cell. Plain text and two- and three-byte sequences are read
        // here, in the loader's own loop; the rest from the first other byte on out of line.
        void pushUtf8(const char* utf8, int bytes) {
            if (bytes > kMaxLen) return pushLongUtf8(utf8, bytes);
            const qint64 s = appendUtf8(utf8, bytes);
            kind.push_back(Text);
            slot.push_back(s);
        }
        // The text of a cell appended to the column's texts, for a loader that places its kind
        // and slot itself; returns the slot. At most kMaxLen bytes.
        qint64 appendUtf8(const char* utf8, int bytes) {
            const size_t at = chars.size();
            // A UTF-8 text never has more UTF-16 units than bytes.
            char16_t* out = chars.room(size_t(bytes));
            int i = widenAscii(utf8, bytes, out);
            qsizetype len = i;
            while (i < bytes) {
                const unsigned b = uchar(utf8[i]);
                if (b < 0x80) {
                    out[len++] = char16_t(b);
                    ++i;
                    continue;
                }
                if (b < 0xE0 || b >= 0xF0 || i + 2 >= bytes) break;
                const unsigned b1 = uchar(utf8[i + 1]), b2 = uchar(utf8[i + 2]);
                if ((b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) break;
                const unsigned u = (b & 0x0Fu) << 12 | (b1 & 0x3Fu) << 6 | (b2 & 0x3Fu);
                if (u < 0x800 || (u >= 0xD800 && u <= 0xDFFF)) break;
                out[len++] = char16_t(u);
                i += 3;
            }
            if (i < bytes) len = decodeUtf8Rest(utf8, i, bytes, out, len);
            chars.setSize(at + size_t(len));
            return textSlot(at, len);
        }
        void pushText(const QChar* p, qsizetype len);
        void push(const QVariant& v);
        void pushNull() {
            kind.push_back(Null);
            slot.push_back(0);
        }
        void pushInt(qint64 x) {
            kind.push_back(Int);
            slot.push_back(x);
        }
        void pushReal(double x) {
            qint64 bits;
            std::memcpy(&bits, &x, sizeof bits);
            kind.push_back(Real);
            slot.push_back(bits);
        }

        QVariant value(size_t row) const;
        // The value of a local date slot under zone, the jet::zoneGeneration() just read.
        QVariant localValue(qint64 s, quint64 zone) const;
        double real(size_t row) const {
            double x;
            std::memcpy(&x, &slot[row], sizeof x);
            return x;
        }
        void set(size_t row, const QVariant& v);
        // As set(row, QVariant(v)), for values a slot holds: a non-null text that fits, a
        // valid date of a zone kind kept here; false (nothing done) for anything else.
        bool setText(size_t row, const QString& v);
        bool setDate(size_t row, const QDateTime& v);
        void setReal(size_t row, double x) {
            qint64 bits;
            std::memcpy(&bits, &x, sizeof bits);
            place(row, Real, bits);
        }
        void setInt(size_t row, qint64 x) { place(row, Int, x); }
        // A date cell as a statement binds it (jet::writeDateText of value(row)).
        int dateText(size_t row, char* out) const;
        void release(size_t row); // marks what the cell held as unused
        void clear(bool keepCapacity) {
            // A reopen empties columns of plain cells: the counts and the kept conversions.
            if (keepCapacity && others.empty() && zones.empty() && lastLocalZone == 0) {
                kind.clear();
                slot.clear();
                chars.clear();
                forgetCounts();
                return;
            }
            clearAll(keepCapacity);
        }
        // What was stored and converted last, and the cells released: nothing, after a clear.
        void forgetCounts() {
            lastStoredZone = 0;
            lastTextZone = 0;
            deadChars = 0;
            deadOthers = 0;
        }
        void compact();
        void erase(size_t row);

    private:
        // The leading ASCII bytes widened into out; returns how many.
        static int widenAscii(const char* utf8, int bytes, char16_t* out) {
            int i = 0;
            // Codes and numbers are ASCII: widened sixteen bytes at a time while no high bit is set.
#ifdef __SSE2__
            const __m128i zero = _mm_setzero_si128();
            for (; i + 16 <= bytes; i += 16) {
                const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(utf8 + i));
                if (_mm_movemask_epi8(b)) break;
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(b, zero));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(b, zero));
            }
            // Then eight at a time: most codes are shorter than sixteen.
            for (; i + 8 <= bytes; i += 8) {
                const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(utf8 + i));
                if (_mm_movemask_epi8(b)) break;
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(b, zero));
            }
#else
            for (; i + 8 <= bytes; i += 8) {
                quint64 w;
                std::memcpy(&w, utf8 + i, sizeof w);
                if (w & 0x8080808080808080ull) break;
                for (int k = 0; k < 8; ++k)
                    out[i + k] = char16_t(uchar(utf8[i + k]));
            }
#endif
            for (; i < bytes && uchar(utf8[i]) < 0x80; ++i)
                out[i] = char16_t(uchar(utf8[i]));
            return i;
        }
        // pushUtf8 of a text longer than a slot holds.
        void pushLongUtf8(const char* utf8, int bytes);
        // The rest of a text from byte i on, after len units already in out; returns the units.
        static qsizetype decodeUtf8Rest(const char* utf8, int i, int bytes, char16_t* out, qsizetype len);
        // What a cell held is released; it takes the new kind and slot.
        void place(size_t row, Kind k, qint64 s) {
            if (kind[row] == Text || kind[row] == Other) return placeReleasing(row, k, s);
            kind[row] = k;
            slot[row] = s;
        }
        void placeReleasing(size_t row, Kind k, qint64 s);
        void clearAll(bool keepCapacity);
    };

    int columnCount() const { return int(m_cols.size()); }
    size_t rowCount() const { return m_rows; }
    Column& column(int c) { return m_cols[size_t(c)]; }
    const Column& column(int c) const { return m_cols[size_t(c)]; }

    // Empties the store for ncol columns; buffers are kept for a refill when asked.
    void reset(int ncol, bool keepCapacity);
    void reserve(size_t rows);
    // After a loader pushed one cell per column for each of count rows.
    void rowsPushed(size_t count) { m_rows += count; }
    void shrinkToFit();

    QVariant value(size_t row, int c) const { return m_cols[size_t(c)].value(row); }
    void setValue(size_t row, int c, const QVariant& v) { m_cols[size_t(c)].set(row, v); }
    QVector<QVariant> row(size_t row) const;
    // As row, with the texts pointing into the store, without copies: for reading until
    // the store next changes, and for setChangedCells.
    QVector<QVariant> rowView(size_t row) const;
    void setRow(size_t row, const QVector<QVariant>& values);
    // As setRow, for values that began as row(row): only the cells given another value are stored.
    void setChangedCells(size_t row, const QVector<QVariant>& read, const QVector<QVariant>& values);
    void appendRow(const QVector<QVariant>& values);
    void appendNullRow();
    void removeRow(size_t row);
    // The last row, pushed by a loader, moved to row (the rows from there move down one).
    void moveLastRowTo(size_t row);
    // The last row, pushed by a loader, put in the place of row.
    void replaceWithLastRow(size_t row);

private:
    std::vector<Column> m_cols;
    size_t m_rows = 0;
};

class Statement;

// Binds one stored cell as it is (no QVariant, texts in place); dates and the other rare
// kinds go through the value, with their kept text and zone rules.
void bindStoredCell(Statement& st, int index, const ColumnStore::Column& col, size_t row);

} // namespace db
