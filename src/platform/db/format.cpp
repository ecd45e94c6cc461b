#include "platform/db/format.h"

#include "platform/db/field.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>

namespace db {

namespace {

bool isDigitMark(QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#'); }

// Room for the longest fixed text of a double (309 digits) with nine decimals and a carry.
constexpr int kDigitsRoom = 400;

// The digits of one number: on the stack, unless a mask asks for more decimals than it holds.
class DigitBuffer {
public:
    explicit DigitBuffer(const DisplayMask& m) {
        const int need = kDigitsRoom + m.required + m.optional;
        if (need > int(sizeof m_stack)) {
            m_heap = std::make_unique<char[]>(size_t(need));
            m_data = m_heap.get();
        }
    }
    char* data() { return m_data; }

private:
    char m_stack[kDigitsRoom + 16];
    std::unique_ptr<char[]> m_heap;
    char* m_data = m_stack;
};

// |v| rounded to the mask's decimals into buf (a DigitBuffer for m), half away from zero on the decimal text of
// the value (the digits a user typed or a sum shows), not on its binary neighbour: 1.005 with "0.00" gives 1.01.
// Trailing optional zeros are dropped; no sign, no grouping. v is finite.
int roundedDigits(double v, const DisplayMask& m, char* buf) {
    const int decimals = m.required + m.optional;
    const double a = std::fabs(v);
    int n = 0;
    if (a < 1e16) {
        n = int(std::to_chars(buf, buf + kDigitsRoom - 16, a, std::chars_format::fixed).ptr - buf);
    } else {
        // Past 17 digits the fixed form above spells out the binary value; the shortest digits
        // padded with zeros are what the number was.
        const QByteArray t = QByteArray::number(a, 'f', QLocale::FloatingPointShortest);
        n = int(std::min<qsizetype>(t.size(), kDigitsRoom - 16));
        std::memcpy(buf, t.constData(), size_t(n));
    }
    int point = int(std::find(buf, buf + n, '.') - buf);
    if (point == n) buf[n++] = '.';
    const int keep = point + 1 + decimals;
    const bool up = n > keep && buf[keep] >= '5';
    if (n > keep) n = keep;
    while (n < keep)
        buf[n++] = '0';
    if (up) {
        int i = n - 1;
        for (; i >= 0; --i) {
            if (buf[i] == '.') continue;
            if (buf[i] == '9') {
                buf[i] = '0';
                continue;
            }
            ++buf[i];
            break;
        }
        if (i < 0) {
            std::memmove(buf + 1, buf, size_t(n));
            buf[0] = '1';
            ++n;
        }
    }
    if (buf[n - 1] == '.') --n;
    if (m.optional > 0 && std::find(buf, buf + n, '.') != buf + n) {
        const int least = n - m.optional;
        while (n > least && buf[n - 1] == '0')
            --n;
        if (buf[n - 1] == '.') --n;
    }
    return n;
}

bool isZeroText(const char* digits, int n) {
    for (int i = 0; i < n; ++i)
        if (digits[i] != '0' && digits[i] != '.') return false;
    return true;
}

QString plainNumber(double v) {
    if (std::fabs(v - std::round(v)) < 1e-9 && std::fabs(v) < 1e15)
        return QString::number(qint64(std::llround(v)));
    return QString::number(v, 'g', 15);
}

bool isWholeNumberType(int typeId) {
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
        return true;
    default:
        return false;
    }
}

QString numberText(const QVariant& v, const DisplayMask& mask) {
    if (mask.isEmpty() && isWholeNumberType(v.typeId())) return v.toString();
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? formatNumber(d, mask) : v.toString();
}

QString otherText(const QVariant& v, FieldType type, const QString& mask) {
    const int id = v.typeId();
    if (type == FieldType::DateTime || id == QMetaType::QDateTime || id == QMetaType::QDate) {
        const QDateTime dt = id == QMetaType::QDateTime ? v.toDateTime()
                             : id == QMetaType::QDate   ? QDateTime(v.toDate(), QTime(0, 0))
                                                        : parseDateTime(v.toString());
        if (dt.isValid()) return formatDateTime(dt, mask);
    }
    return v.toString();
}

} // namespace

bool withinFigureLimit(double v) { return std::isfinite(v) && std::fabs(v) <= kFigureLimit; }

DisplayMask parseMask(const QString& mask) {
    DisplayMask m;
    m.text = mask;
    if (mask.isEmpty()) return m;
    const qsizetype semi = mask.indexOf(QLatin1Char(';'));
    const QStringView s = QStringView(mask).left(semi < 0 ? mask.size() : semi);
    const qsizetype dot = s.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        // A "0" after a "#" makes the "#" before it shown as well.
        for (qsizetype i = dot + 1; i < s.size() && isDigitMark(s[i]); ++i) {
            if (s[i] == QLatin1Char('0'))
                m.required += 1 + m.optional, m.optional = 0;
            else
                ++m.optional;
        }
    }
    m.thousands = s.left(dot < 0 ? s.size() : dot).contains(QLatin1Char(','));
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (isDigitMark(s[i])) {
            if (first < 0) first = i;
            last = i;
        }
    }
    if (first > 0) m.prefix = s.left(first).toString();
    if (last >= 0 && last + 1 < s.size()) m.suffix = s.mid(last + 1).toString();
    return m;
}

QString formatNumber(double v, const DisplayMask& m) {
    if (m.isEmpty()) return plainNumber(v);
    if (!std::isfinite(v)) return QString::number(v);
    DigitBuffer digits(m);
    char* buf = digits.data();
    const int n = roundedDigits(v, m, buf);
    const bool negative = v < 0 && !isZeroText(buf, n);
    const int intEnd = int(std::find(buf, buf + n, '.') - buf);
    const int groups = m.thousands ? (intEnd - 1) / 3 : 0;
    // One allocation, the digits written straight in.
    QString text(qsizetype(negative) + m.prefix.size() + n + groups + m.suffix.size(), Qt::Uninitialized);
    QChar* out = text.data();
    if (negative) *out++ = QLatin1Char('-');
    out = std::copy(m.prefix.cbegin(), m.prefix.cend(), out);
    auto digitsFrom = [&](int from, int to) {
        for (int i = from; i < to; ++i)
            *out++ = QLatin1Char(buf[i]);
    };
    const int lead = intEnd - 3 * groups;
    digitsFrom(0, lead);
    for (int i = lead; i < intEnd; i += 3) {
        *out++ = QLatin1Char(',');
        digitsFrom(i, i + 3);
    }
    digitsFrom(intEnd, n);
    std::copy(m.suffix.cbegin(), m.suffix.cend(), out);
    return text;
}

QString formatNumber(double v, const QString& mask) { return formatNumber(v, parseMask(mask)); }

double roundToMask(double v, const DisplayMask& m) {
    if (m.isEmpty() || !std::isfinite(v)) return v;
    if (v == 0) return 0.0;
    // A value that is already the double nearest to a number of at most the mask's decimals
    // shows as that number (its shortest digits have no more decimals) and reads back as itself.
    const int decimals = m.required + m.optional;
    if (decimals <= 15) {
        static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const double a = std::fabs(v), p = kPow10[decimals];
        const double k = std::nearbyint(a * p);
        if (a < 1e15 && k < 9007199254740992.0 && k / p == a) return v;
    }
    DigitBuffer digits(m);
    char* buf = digits.data();
    const int n = roundedDigits(v, m, buf);
    double r = 0;
    std::from_chars(buf, buf + n, r);
    return v < 0 && r != 0 ? -r : r;
}

QString formatDateTime(const QDateTime& dt, const QString& mask) {
    if (!mask.isEmpty()) return dt.toString(mask);
    const QString full = dateTimeText(dt);
    return dt.time() == QTime(0, 0) ? full.left(full.lastIndexOf(QLatin1Char(' '))) : full;
}

QString displayText(const QVariant& v, FieldType type, const DisplayMask& mask) {
    if (!v.isValid() || v.isNull()) return {};
    if (isNumberType(type)) return numberText(v, mask);
    return otherText(v, type, mask.text);
}

QString displayText(const QVariant& v, FieldType type, const DisplayMask& mask, NullShows null) {
    if ((!v.isValid() || v.isNull()) && null == NullShows::Zero && !mask.isEmpty())
        return numberText(QVariant(0.0), mask);
    return displayText(v, type, mask);
}

// Parses the mask only for numbers: the grid asks for every cell on every paint.
QString displayText(const QVariant& v, FieldType type, const QString& mask) {
    if (!v.isValid() || v.isNull()) return {};
    if (isNumberType(type)) return numberText(v, parseMask(mask));
    return otherText(v, type, mask);
}

} // namespace db
