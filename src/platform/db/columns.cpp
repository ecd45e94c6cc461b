#include "platform/db/columns.h"

#include <QStringDecoder>

#include <algorithm>

namespace db {

using Column = ColumnStore::Column;

int Column::zoneIndex(Qt::TimeSpec zoneKind, int offset) {
    if (zoneKind != Qt::OffsetFromUTC) offset = 0;
    for (size_t i = 0; i < zones.size(); ++i)
        if (zones[i].zoneKind == zoneKind && zones[i].offset == offset) return int(i);
    if (zones.size() >= (size_t(1) << kZoneBits)) return -1;
    zones.push_back({zoneKind, offset});
    return int(zones.size()) - 1;
}

bool Column::dateSlot(qint64 ms, Qt::TimeSpec zoneKind, int offset, qint64* out) {
    constexpr qint64 limit = qint64(1) << (kMsBits - 1);
    if (ms >= limit || ms < -limit) return false;
    const int z = zoneIndex(zoneKind, offset);
    if (z < 0) return false;
    *out = qint64((quint64(z) << kMsBits) | (quint64(ms) & ((quint64(1) << kMsBits) - 1)));
    return true;
}

void Column::pushUtf8(const char* utf8, int bytes) {
    if (bytes > kMaxLen) {
        push(QString::fromUtf8(utf8, bytes));
        return;
    }
    const size_t at = chars.size();
    // A UTF-8 text never has more UTF-16 units than bytes.
    chars.resize(at + size_t(bytes));
    char16_t* out = chars.data() + at;
    int i = 0;
    // Codes and numbers are ASCII: eight bytes at a time while no high bit is set.
    for (; i + 8 <= bytes; i += 8) {
        quint64 w;
        std::memcpy(&w, utf8 + i, sizeof w);
        if (w & 0x8080808080808080ull) break;
        for (int k = 0; k < 8; ++k)
            out[i + k] = char16_t(uchar(utf8[i + k]));
    }
    for (; i < bytes && uchar(utf8[i]) < 0x80; ++i)
        out[i] = char16_t(uchar(utf8[i]));
    qsizetype len = i;
    if (i < bytes) {
        // A byte-order mark inside a text is a character of it, as a whole read keeps it.
        QStringDecoder dec(QStringDecoder::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        QChar* end = dec.appendToBuffer(reinterpret_cast<QChar*>(out + i), QByteArrayView(utf8 + i, bytes - i));
        len = reinterpret_cast<char16_t*>(end) - out;
    }
    chars.resize(at + size_t(len));
    kind.push_back(Text);
    slot.push_back(textSlot(at, len));
}

void Column::pushText(const QChar* p, qsizetype len) {
    const size_t at = chars.size();
    chars.insert(chars.end(), reinterpret_cast<const char16_t*>(p), reinterpret_cast<const char16_t*>(p) + len);
    kind.push_back(Text);
    slot.push_back(textSlot(at, len));
}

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
        qint64 s = 0;
        if (dt->isValid() && zoneKind != Qt::TimeZone &&
            dateSlot(dt->toMSecsSinceEpoch(), zoneKind, zoneKind == Qt::OffsetFromUTC ? dt->offsetFromUtc() : 0, &s)) {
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
        if (n == 0) return QVariant(QStringLiteral(""));
        return QVariant(QString(reinterpret_cast<const QChar*>(text(s)), n));
    }
    case Date: {
        const Zone& z = zones[size_t(dateZone(s))];
        return QVariant(QDateTime::fromMSecsSinceEpoch(dateMs(s), z.zoneKind, z.offset));
    }
    default:
        return others[size_t(s)];
    }
}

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
    if (deadChars > 4096 && deadChars > chars.size() / 2) compact();
    if (deadOthers > 64 && deadOthers > others.size() / 2) compact();
}

void Column::compact() {
    std::vector<char16_t> text;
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

void Column::clear(bool keepCapacity) {
    if (keepCapacity) {
        kind.clear();
        slot.clear();
        chars.clear();
        others.clear();
    } else {
        std::vector<std::uint8_t>().swap(kind);
        std::vector<qint64>().swap(slot);
        std::vector<char16_t>().swap(chars);
        std::vector<QVariant>().swap(others);
    }
    zones.clear();
    deadChars = 0;
    deadOthers = 0;
}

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

void ColumnStore::reserve(size_t rows) {
    for (auto& c : m_cols) {
        c.kind.reserve(rows);
        c.slot.reserve(rows);
    }
}

void ColumnStore::shrinkToFit() {
    // A refill that came out much smaller gives the rest back.
    auto fit = [](auto& v) {
        if (v.capacity() > 2 * v.size() + 1024) v.shrink_to_fit();
    };
    for (auto& c : m_cols) {
        fit(c.kind);
        fit(c.slot);
        fit(c.chars);
        fit(c.others);
    }
}

QVector<QVariant> ColumnStore::row(size_t row) const {
    QVector<QVariant> out(qsizetype(m_cols.size()));
    QVariant* p = out.data();
    for (size_t c = 0; c < m_cols.size(); ++c)
        p[c] = m_cols[c].value(row);
    return out;
}

void ColumnStore::setRow(size_t row, const QVector<QVariant>& values) {
    for (size_t c = 0; c < m_cols.size(); ++c)
        m_cols[c].set(row, qsizetype(c) < values.size() ? values[qsizetype(c)] : QVariant());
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

} // namespace db
