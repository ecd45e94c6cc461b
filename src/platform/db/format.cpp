#include "platform/db/format.h"

#include "platform/db/field.h"

#include <QLocale>

#include <cmath>

namespace db {

namespace {

bool isDigitMark(QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#'); }

// |v| rounded to the mask's decimals, half away from zero on the decimal text of the value
// (the digits a user typed or a sum shows), not on its binary neighbour: 1.005 with "0.00"
// gives 1.01. Trailing optional zeros are dropped; no sign, no grouping.
QString roundedDigits(double v, const DisplayMask& m) {
    const int decimals = m.required + m.optional;
    QString text = QString::number(std::fabs(v), 'f', QLocale::FloatingPointShortest);
    qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0) {
        point = text.size();
        text += QLatin1Char('.');
    }
    const qsizetype keep = point + 1 + decimals;
    const bool up = text.size() > keep && text[keep] >= QLatin1Char('5');
    if (text.size() > keep)
        text.truncate(keep);
    while (text.size() < keep)
        text += QLatin1Char('0');
    if (up) {
        qsizetype i = text.size() - 1;
        for (; i >= 0; --i) {
            if (text[i] == QLatin1Char('.'))
                continue;
            if (text[i] == QLatin1Char('9')) {
                text[i] = QLatin1Char('0');
                continue;
            }
            text[i] = QChar(text[i].unicode() + 1);
            break;
        }
        if (i < 0)
            text.prepend(QLatin1Char('1'));
    }
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (m.optional > 0 && text.contains(QLatin1Char('.'))) {
        const qsizetype least = text.size() - m.optional;
        while (text.size() > least && text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

bool isZeroText(const QString& digits) {
    for (const QChar c : digits)
        if (c != QLatin1Char('0') && c != QLatin1Char('.'))
            return false;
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
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
        return true;
    default:
        return false;
    }
}

} // namespace

DisplayMask parseMask(const QString& mask) {
    DisplayMask m;
    m.text = mask;
    if (mask.isEmpty())
        return m;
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
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first > 0)
        m.prefix = s.left(first).toString();
    if (last >= 0 && last + 1 < s.size())
        m.suffix = s.mid(last + 1).toString();
    return m;
}

QString formatNumber(double v, const DisplayMask& m) {
    if (m.isEmpty())
        return plainNumber(v);
    if (!std::isfinite(v))
        return QString::number(v);
    QString text = roundedDigits(v, m);
    const bool negative = v < 0 && !isZeroText(text);
    if (m.thousands) {
        const qsizetype point = text.indexOf(QLatin1Char('.'));
        const qsizetype intEnd = point < 0 ? text.size() : point;
        for (qsizetype i = intEnd - 3; i > 0; i -= 3)
            text.insert(i, QLatin1Char(','));
    }
    if (!negative && m.prefix.isEmpty() && m.suffix.isEmpty())
        return text;
    return (negative ? QStringLiteral("-") : QString()) + m.prefix + text + m.suffix;
}

QString formatNumber(double v, const QString& mask) { return formatNumber(v, parseMask(mask)); }

double roundToMask(double v, const DisplayMask& m) {
    if (m.isEmpty() || !std::isfinite(v))
        return v;
    const double r = roundedDigits(v, m).toDouble();
    return v < 0 && r != 0 ? -r : r;
}

QString formatDateTime(const QDateTime& dt, const QString& mask) {
    if (!mask.isEmpty())
        return dt.toString(mask);
    const QString full = dateTimeText(dt);
    return dt.time() == QTime(0, 0) ? full.left(10) : full;
}

QString displayText(const QVariant& v, FieldType type, const DisplayMask& mask) {
    if (!v.isValid() || v.isNull())
        return {};
    const int id = v.typeId();
    switch (type) {
    case FieldType::Integer:
    case FieldType::Float: {
        if (mask.isEmpty() && isWholeNumberType(id))
            return v.toString();
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? formatNumber(d, mask) : v.toString();
    }
    case FieldType::DateTime:
    case FieldType::Text:
        break;
    }
    if (type == FieldType::DateTime || id == QMetaType::QDateTime || id == QMetaType::QDate) {
        const QDateTime dt = id == QMetaType::QDateTime ? v.toDateTime()
                             : id == QMetaType::QDate   ? QDateTime(v.toDate(), QTime(0, 0))
                                                        : parseDateTime(v.toString());
        if (dt.isValid())
            return formatDateTime(dt, mask.text);
    }
    return v.toString();
}

QString displayText(const QVariant& v, FieldType type, const QString& mask) {
    return displayText(v, type, parseMask(mask));
}

} // namespace db
