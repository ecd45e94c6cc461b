/*
 * Keeps table rows column by column: each cell is a kind byte and a 64-bit slot. Integers, the
 * bits of reals and packed dates sit in the slot itself, while a text slot locates units in the
 * column's chars and an Other slot indexes a QVariant in others. Values come in through push, set,
 * setText or setDate and leave through value, rowView, dateText or bindStoredCell. Replaced or
 * erased payloads leave dead space that is counted by release and squeezed out by compact. The
 * store's row operations go through the columns together, so that one row number means the same
 * row in each.
 */
#include "platform/db/columns.h"

#include "platform/db/jet.h"
#include "platform/db/statement.h"

#include <QStringDecoder>

#include <algorithm>


namespace db {

using Column = ColumnStore::Column;

// Finds or adds the zone in the column's small table and returns its index. The offset counts only
// for OffsetFromUTC and is zeroed otherwise, so UTC or local time takes one entry. In an empty
// table, UTC gets 0 and then an offset of 28800 gets 1. Entries are only appended until clearAll,
// because stored date slots hold these indexes. A full table gives -1.
int Column::zoneIndex(Qt::TimeSpec zoneKind, int offset) {
    if (zoneKind != Qt::OffsetFromUTC) offset = 0;
    for (size_t i = 0; i < zones.size(); ++i)
        if (zones[i].zoneKind == zoneKind && zones[i].offset == offset) return int(i);
    if (zones.size() >= (size_t(1) << kZoneBits)) return -1;
    zones.push_back({zoneKind, offset});
    return int(zones.size()) - 1;
}

// Packs a date into one slot: the zone index above, the milliseconds in the low kMsBits bits as
// two's complement. For ms = -1 the low bits are all ones, and the mask keeps its sign bits out of
// the zone part. Returns false, leaving out untouched, when the time is out of range or the zone
// table is full; the value must then be stored another way.
bool Column::dateSlot(qint64 ms, Qt::TimeSpec zoneKind, int offset, qint64* out) {
    constexpr qint64 limit = qint64(1) << (kMsBits - 1);
    if (ms >= limit || ms < -limit) return false;
    const int z = zoneIndex(zoneKind, offset);
    if (z < 0) return false;
    *out = qint64((quint64(z) << kMsBits) | (quint64(ms) & ((quint64(1) << kMsBits) - 1)));
    return true;
}

// Goes through push so that a text above kMaxLen, whose length a text slot cannot take, ends up
// among the others.
void Column::pushLongUtf8(const char* utf8, int bytes) { push(QString::fromUtf8(utf8, bytes)); }

// Decodes from byte i on, writing after the len units already in out, and returns the total
// length. A well-formed sequence never gives more units than it has bytes.
qsizetype Column::decodeUtf8Rest(const char* utf8, int i, int bytes, char16_t* out, qsizetype len) {
    // Well-formed sequences decoded here; from the first malformed one on, the rest goes to
    // the converter, which marks what it cannot read as a whole read would.
    auto cont = [&](int k) { return (uchar(utf8[k]) & 0xC0) == 0x80; };
    while (i < bytes) {
        const uchar b = uchar(utf8[i]);
        if (b < 0x80) {
            out[len++] = b;
            ++i;
        } else if (b >= 0xC2 && b < 0xE0 && i + 1 < bytes && cont(i + 1)) {
            out[len++] = char16_t((b & 0x1F) << 6 | (uchar(utf8[i + 1]) & 0x3F));
            i += 2;
        } else if (b >= 0xE0 && b < 0xF0 && i + 2 < bytes && cont(i + 1) && cont(i + 2)) {
            const unsigned u = (b & 0x0Fu) << 12 | (uchar(utf8[i + 1]) & 0x3Fu) << 6 |
                               (uchar(utf8[i + 2]) & 0x3Fu);
            // Overlong forms and surrogates pass the byte tests above but are malformed. The break
            // leaves the loop with i still on the first byte, so the converter sees the whole
            // sequence.
            if (u < 0x800 || (u >= 0xD800 && u <= 0xDFFF)) break;
            out[len++] = char16_t(u);
            i += 3;
        } else if (b >= 0xF0 && b < 0xF5 && i + 3 < bytes && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
            const unsigned u = (b & 0x07u) << 18 | (uchar(utf8[i + 1]) & 0x3Fu) << 12 |
                               (uchar(utf8[i + 2]) & 0x3Fu) << 6 | (uchar(utf8[i + 3]) & 0x3Fu);
            if (u < 0x10000 || u > 0x10FFFF) break;
            // D7C0 is D800 less 40 hex, which takes off the 10000 hex a surrogate pair does not
            // encode. Example: U+1F600 gives D7C0 + 7D = D83D, then DC00 | 200 = DE00.
            out[len++] = char16_t(0xD7C0 + (u >> 10));
            out[len++] = char16_t(0xDC00 | (u & 0x3FF));
            i += 4;
        } else {
            break;
        }
    }
    if (i < bytes) {
        // A byte-order mark inside a text is a character of it, as a whole read keeps it.
        QStringDecoder dec(QStringDecoder::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        QChar* end = dec.appendToBuffer(reinterpret_cast<QChar*>(out + len), QByteArrayView(utf8 + i, bytes - i));
        len = reinterpret_cast<char16_t*>(end) - out;
    }
    return len;
}

void Column::pushText(const QChar* p, qsizetype len) {
    const size_t at = chars.size();
    chars.insert(chars.end(), reinterpret_cast<const char16_t*>(p), reinterpret_cast<const char16_t*>(p) + len);
    kind.push_back(Text);
    slot.push_back(textSlot(at, len));
}

// Appends one cell, choosing the most compact form that gives the same value back. Only LongLong,
// Double, QString and QDateTime have a form of their own; another type, such as a plain int or a
// bool, is kept whole as a QVariant.
void Column::push(const QVariant& v) {
    if (!v.isValid()) {
        pushNull();
        return;
    }
    switch (v.typeId()) {
    case QMetaType::LongLong:
        pushInt(v.toLongLong());
        return;
    case QMetaType::Double:
        pushReal(v.toDouble());
        return;
    case QMetaType::QString: {
        const QString* s = static_cast<const QString*>(v.constData());
        // A null text stays null (not ""), as it was given.
        if (!s->isNull() && s->size() <= kMaxLen) {
            pushText(s->constData(), s->size());
            return;
        }
        break;
    }
    case QMetaType::QDateTime: {
        const QDateTime* dt = static_cast<const QDateTime*>(v.constData());
        const Qt::TimeSpec zoneKind = dt->timeSpec();
        // A named time zone cannot be expressed by a kind and an offset, so such a date is kept
        // whole, as is an invalid one.
        if (!dt->isValid() || zoneKind == Qt::TimeZone) break;
        qint64 ms = 0, s = 0;
        int offset = 0;
        if (zoneKind == Qt::LocalTime) {
            // Through the learnt offsets: Qt would ask the system for the zone.
            int localOffset = 0;
            jet::localStamp(dt->date(), dt->time(), &ms, &localOffset);
        } else {
            ms = dt->toMSecsSinceEpoch();
            offset = zoneKind == Qt::OffsetFromUTC ? dt->offsetFromUtc() : 0;
        }
        if (dateSlot(ms, zoneKind, offset, &s)) {
            kind.push_back(Date);
            slot.push_back(s);
            return;
        }
        break;
    }
    default:
        break;
    }
    kind.push_back(Other);
    slot.push_back(qint64(others.size()));
    others.push_back(v);
}

QVariant Column::value(size_t row) const {
    const qint64 s = slot[row];
    switch (kind[row]) {
    case Null:
        return {};
    case Int:
        return QVariant(s);
    case Real: {
        double x;
        std::memcpy(&x, &s, sizeof x);
        return QVariant(x);
    }
    case Text: {
        const qsizetype n = textLength(s);
        // A stored text is never null, so an empty one must come back as an empty string rather
        // than a null one.
        if (n == 0) return QVariant(QStringLiteral(""));
        return QVariant(QString(reinterpret_cast<const QChar*>(text(s)), n));
    }
    case Date: {
        const Zone& z = zones[size_t(dateZone(s))];
        if (z.zoneKind != Qt::LocalTime)
            return QVariant(QDateTime::fromMSecsSinceEpoch(dateMs(s), z.zoneKind, z.offset));
        return localValue(s, jet::zoneGeneration());
    }
    default:
        return others[size_t(s)];
    }
}

// Holds one made value, keyed by slot and zone generation. Reading therefore changes members
// although the method is const. A new generation makes the value afresh, since the same
// milliseconds may then read as another local time.
QVariant Column::localValue(qint64 s, quint64 zone) const {
    // Making a local value asks the system for the zone; a column's local values are
    // mostly one date given to many rows.
    if (s != lastLocalSlot || zone != lastLocalZone || !lastLocal.isValid()) {
        lastLocal = QVariant(QDateTime::fromMSecsSinceEpoch(dateMs(s), Qt::LocalTime));
        lastLocalSlot = s;
        lastLocalZone = zone;
    }
    return lastLocal;
}

// Gives up the cell's payload but leaves kind and slot as they were. The caller must overwrite or
// remove the cell at once, or the same payload would be counted dead twice.
void Column::release(size_t row) {
    if (kind[row] == Text) {
        deadChars += size_t(textLength(slot[row]));
    } else if (kind[row] == Other) {
        others[size_t(slot[row])] = QVariant();
        ++deadOthers;
    }
}

void Column::set(size_t row, const QVariant& v) {
    // The same text again (a post writes the whole row back) costs nothing.
    if (kind[row] == Text && v.typeId() == QMetaType::QString) {
        const QString* s = static_cast<const QString*>(v.constData());
        const qsizetype n = textLength(slot[row]);
        if (!s->isNull() && s->size() == n &&
            std::equal(text(slot[row]), text(slot[row]) + n, reinterpret_cast<const char16_t*>(s->constData())))
            return;
    }
    release(row);
    // Pushed at the end, then moved into place.
    push(v);
    kind[row] = kind.back();
    slot[row] = slot.back();
    kind.pop_back();
    slot.pop_back();
    // Both conditions matter: the fixed floor spares small columns, the half keeps the copying in
    // proportion to what is freed. With 10000 units held, 5001 dead ones trigger it and 5000 do
    // not. It runs after the temporary last cell is gone, so kind and slot hold real rows only.
    if (deadChars > 4096 && deadChars > chars.size() / 2) compact();
    if (deadOthers > 64 && deadOthers > others.size() / 2) compact();
}

void Column::placeReleasing(size_t row, Kind k, qint64 s) {
    release(row);
    kind[row] = k;
    slot[row] = s;
    if (deadChars > 4096 && deadChars > chars.size() / 2) compact();
    if (deadOthers > 64 && deadOthers > others.size() / 2) compact();
}

// Stores a text without making a QVariant. False means nothing was changed and the text, null or
// too long for a slot, has to go in through set.
bool Column::setText(size_t row, const QString& v) {
    const qsizetype n = v.size();
    if (v.isNull() || n > kMaxLen) return false;
    const auto* p = reinterpret_cast<const char16_t*>(v.constData());
    if (kind[row] == Text && textLength(slot[row]) == n && std::equal(text(slot[row]), text(slot[row]) + n, p))
        return true;
    const size_t at = chars.size();
    // The source may lie in this very buffer, and making room could move the buffer from under it.
    if (p >= chars.begin() && p < chars.end()) {
        chars.insert(chars.end(), p, p + n); // a text read in place: insert reads it where it moves
    } else {
        // Codes and names are short: copied four units at a time (the last four overlapping)
        // rather than through a call.
        char16_t* out = chars.room(size_t(n));
        if (n >= 4) {
            for (qsizetype i = 0; i + 4 <= n; i += 4)
                std::memcpy(out + i, p + i, 8);
            // For n = 6 the loop copies units 0 to 3 and this copies 2 to 5; for n = 8 it repeats
            // 4 to 7. Nothing is read or written beyond n.
            std::memcpy(out + n - 4, p + n - 4, 8);
        } else {
            for (qsizetype i = 0; i < n; ++i)
                out[i] = p[i];
        }
        chars.setSize(at + size_t(n));
    }
    place(row, Text, textSlot(at, n));
    return true;
}

// Remembers the last local date stored, so that one date given to many rows is converted once per
// zone generation. False leaves the cell as it was, for a date that is invalid, in a named zone or
// does not fit a slot.
bool Column::setDate(size_t row, const QDateTime& dt) {
    // The bits of the held date are a valid local date.
    const bool held = lastStoredZone != 0 && std::memcmp(&dt, &lastStored, sizeof dt) == 0;
    const Qt::TimeSpec zoneKind = held ? Qt::LocalTime : dt.timeSpec();
    if (!held && (!dt.isValid() || zoneKind == Qt::TimeZone)) return false;
    qint64 s = 0;
    if (zoneKind == Qt::LocalTime) {
        const quint64 zone = jet::zoneGeneration();
        if (!held || zone != lastStoredZone) {
            qint64 ms = 0;
            int localOffset = 0;
            jet::localStampInZone(dt.date(), dt.time(), &ms, &localOffset);
            if (!dateSlot(ms, zoneKind, 0, &s)) return false;
            lastStored = dt;
            lastStoredSlot = s;
            lastStoredZone = zone;
        }
        s = lastStoredSlot;
    } else if (!dateSlot(dt.toMSecsSinceEpoch(), zoneKind, zoneKind == Qt::OffsetFromUTC ? dt.offsetFromUtc() : 0,
                         &s)) {
        return false;
    }
    place(row, Date, s);
    return true;
}

// Writes the date's text to out and returns its length, or the writer's 0 or -1 with out
// untouched. The cell must be of kind Date, since its slot is read as a packed one. The last text
// is kept by slot and zone generation, with all ones standing for zones whose text does not depend
// on the system.
int Column::dateText(size_t row, char* out) const {
    const qint64 s = slot[row];
    // A local date's text depends on the zone; the others' do not.
    const bool local = zones[size_t(dateZone(s))].zoneKind == Qt::LocalTime;
    const quint64 zone = local ? jet::zoneGeneration() : ~quint64(0);
    if (lastTextZone != zone || lastTextSlot != s) {
        // A local value made under the zone just noticed, without looking at it again.
        const QVariant v = local ? localValue(s, zone) : value(row);
        const int n = jet::writeDateText(v.toDateTime(), lastText);
        if (n != int(sizeof lastText)) {
            // The failed attempt may have written over lastText, so the kept text is dropped.
            lastTextZone = 0;
            return n; // 0: invalid, -1: not a four-digit year
        }
        lastTextSlot = s;
        lastTextZone = zone;
    }
    std::memcpy(out, lastText, sizeof lastText);
    return int(sizeof lastText);
}

// Copies the live texts and values into new buffers in row order and rewrites their slots.
// Pointers into the old chars, such as the texts of a rowView, are invalid afterwards.
void Column::compact() {
    PodVector<char16_t> text;
    text.reserve(chars.size() - deadChars);
    std::vector<QVariant> kept;
    for (size_t r = 0; r < kind.size(); ++r) {
        if (kind[r] == Text) {
            const qsizetype n = textLength(slot[r]);
            const char16_t* p = this->text(slot[r]);
            const size_t at = text.size();
            text.insert(text.end(), p, p + n);
            slot[r] = textSlot(at, n);
        } else if (kind[r] == Other) {
            kept.push_back(std::move(others[size_t(slot[r])]));
            slot[r] = qint64(kept.size()) - 1;
        }
    }
    chars = std::move(text);
    others = std::move(kept);
    deadChars = 0;
    deadOthers = 0;
}

void Column::clearAll(bool keepCapacity) {
    // Clearing keeps the blocks for the next fill; swapping with an empty temporary gives the
    // memory back.
    if (keepCapacity) {
        kind.clear();
        slot.clear();
        chars.clear();
        others.clear();
    } else {
        PodVector<std::uint8_t>().swap(kind);
        PodVector<qint64>().swap(slot);
        PodVector<char16_t>().swap(chars);
        std::vector<QVariant>().swap(others);
    }
    zones.clear();
    // A made value is kept only with its zone's generation, which is never 0.
    if (lastLocalZone != 0) {
        lastLocal = QVariant();
        lastLocalZone = 0;
    }
    forgetCounts();
}

// Later rows move down by one. The text stays behind as dead units until a later write to the
// column compacts it.
void Column::erase(size_t row) {
    release(row);
    kind.erase(kind.begin() + qsizetype(row));
    slot.erase(slot.begin() + qsizetype(row));
}

void ColumnStore::reset(int ncol, bool keepCapacity) {
    if (!keepCapacity) {
        std::vector<Column>().swap(m_cols);
    } else {
        for (auto& c : m_cols)
            c.clear(true);
    }
    m_cols.resize(size_t(std::max(ncol, 0)));
    m_rows = 0;
}

// Only the per-row parts are reserved; how much text or how many odd values will come is not known
// from the row count.
void ColumnStore::reserve(size_t rows) {
    for (auto& c : m_cols) {
        c.kind.reserve(rows);
        c.slot.reserve(rows);
    }
}

void ColumnStore::shrinkToFit() {
    // What the growth left over is given back: shrinking a block in place costs no copy.
    auto fit = [](auto& v) {
        // Slack of an eighth plus 1024 is tolerated: with 8000 elements, a capacity up to 10024 is
        // left alone.
        if (v.capacity() > v.size() + v.size() / 8 + 1024) v.shrink_to_fit();
    };
    for (auto& c : m_cols) {
        // Mostly nothing holds more than that slack: one test for the column.
        if (std::max({c.kind.capacity(), c.slot.capacity(), c.chars.capacity(), c.others.capacity()}) <= 1024)
            continue;
        fit(c.kind);
        fit(c.slot);
        fit(c.chars);
        // A vector of values copies them to shrink: only when much is unused.
        if (c.others.capacity() > 2 * c.others.size() + 1024) c.others.shrink_to_fit();
    }
}

QVector<QVariant> ColumnStore::row(size_t row) const {
    QVector<QVariant> out(qsizetype(m_cols.size()));
    QVariant* p = out.data();
    for (size_t c = 0; c < m_cols.size(); ++c)
        p[c] = m_cols[c].value(row);
    return out;
}

// Like row, but non-empty texts point straight into the column's chars instead of being copied.
// They hold only until that column is next changed. Unedited cells keep these addresses, which is
// how setChangedCells recognises them.
QVector<QVariant> ColumnStore::rowView(size_t row) const {
    QVector<QVariant> out(qsizetype(m_cols.size()));
    QVariant* p = out.data();
    for (size_t c = 0; c < m_cols.size(); ++c) {
        const Column& col = m_cols[c];
        const qint64 s = col.slot[row];
        const qsizetype n = Column::textLength(s);
        if (col.kind[row] == Text && n > 0)
            p[c] = QString::fromRawData(reinterpret_cast<const QChar*>(col.text(s)), n);
        else
            p[c] = col.value(row);
    }
    return out;
}

// Values missing at the end are stored as null, and those beyond the columns are ignored.
void ColumnStore::setRow(size_t row, const QVector<QVariant>& values) {
    for (size_t c = 0; c < m_cols.size(); ++c)
        m_cols[c].set(row, qsizetype(c) < values.size() ? values[qsizetype(c)] : QVariant());
}


// Binds straight from the slot where it can, without making a QVariant; the text view points into
// the column's chars. Dates and odd values take the general way.
void bindStoredCell(Statement& st, int index, const ColumnStore::Column& col, size_t row) {
    switch (col.kind[row]) {
    case ColumnStore::Null:
        return st.bindNull(index);
    case ColumnStore::Int:
        return st.bindInteger(index, col.slot[row]);
    case ColumnStore::Real:
        return st.bindReal(index, col.real(row));
    case ColumnStore::Text:
        return st.bindText(index,
                           QStringView(col.text(col.slot[row]), ColumnStore::Column::textLength(col.slot[row])));
    default:
        return st.bind(index, col.value(row));
    }
}

namespace {
// The very value read (the same text, bits or date), not merely an equal one.
bool sameCell(const QVariant& a, const QVariant& b) {
    const int type = a.typeId();
    if (type != b.typeId()) return false;
    switch (type) {
    case QMetaType::UnknownType:
        return true;
    case QMetaType::QString: {
        const QString* x = static_cast<const QString*>(a.constData());
        const QString* y = static_cast<const QString*>(b.constData());
        // Addresses are compared, not contents. An equal text held elsewhere counts as changed,
        // which costs little because set compares the contents again.
        return x->constData() == y->constData() && x->size() == y->size() && x->isNull() == y->isNull();
    }
    case QMetaType::Double:
    case QMetaType::LongLong:
        // Bits tell 0.0 from -0.0 and find a NaN equal to itself, where == would do neither.
        return std::memcmp(a.constData(), b.constData(), 8) == 0;
    case QMetaType::QDateTime:
        return std::memcmp(a.constData(), b.constData(), sizeof(QDateTime)) == 0;
    default:
        return false;
    }
}
} // namespace

// Writes only the cells that differ from read, which must be what rowView gave for this same row
// with no change to it since; a cell judged unchanged is skipped whatever the store now holds.
void ColumnStore::setChangedCells(size_t row, const QVector<QVariant>& read, const QVector<QVariant>& values) {
    // Both vectors still share one buffer, so no value was edited.
    if (values.constData() == read.constData()) return;
    if (read.size() != qsizetype(m_cols.size()) || values.size() != read.size()) {
        setRow(row, values);
        return;
    }
    for (size_t c = 0; c < m_cols.size(); ++c) {
        const QVariant& v = values[qsizetype(c)];
        if (!sameCell(read[qsizetype(c)], v)) m_cols[c].set(row, v);
    }
}

void ColumnStore::appendRow(const QVector<QVariant>& values) {
    for (size_t c = 0; c < m_cols.size(); ++c)
        m_cols[c].push(qsizetype(c) < values.size() ? values[qsizetype(c)] : QVariant());
    ++m_rows;
}

void ColumnStore::appendNullRow() {
    for (auto& c : m_cols)
        c.pushNull();
    ++m_rows;
}

void ColumnStore::removeRow(size_t row) {
    for (auto& c : m_cols)
        c.erase(row);
    --m_rows;
}

// Puts an appended row in its place and shifts the rows from there on by one: a b c d with row 1
// becomes a d b c. Only kinds and slots move; texts and other values stay where they are.
void ColumnStore::moveLastRowTo(size_t row) {
    for (auto& c : m_cols) {
        std::rotate(c.kind.begin() + row, c.kind.end() - 1, c.kind.end());
        std::rotate(c.slot.begin() + row, c.slot.end() - 1, c.slot.end());
    }
}

void ColumnStore::replaceWithLastRow(size_t row) {
    const size_t last = m_rows - 1;
    if (row == last) return;
    for (auto& c : m_cols) {
        c.release(row);
        c.kind[row] = c.kind[last];
        c.slot[row] = c.slot[last];
        // The tail is cut without a release because its payload now belongs to the row it was
        // copied to.
        c.kind.resize(last);
        c.slot.resize(last);
    }
    --m_rows;
}

} // namespace db
