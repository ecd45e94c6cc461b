#include "platform/db/field.h"

#include "platform/db/dataset.h"
#include "platform/db/jet.h"

#include <QLocale>

#include <cmath>

namespace db {

QString formatNumber(double v, const QString& mask) {
    if (mask.isEmpty()) {
        if (std::fabs(v - std::round(v)) < 1e-9 && std::fabs(v) < 1e15)
            return QString::number(qint64(std::llround(v)));
        return QString::number(v, 'g', 15);
    }
    // Only the first section of a "pos;neg;zero" mask is used.
    QString m = mask.section(QLatin1Char(';'), 0, 0);
    const int dot = int(m.indexOf(QLatin1Char('.')));
    int required = 0, optional = 0;
    if (dot >= 0) {
        for (int i = dot + 1; i < m.size(); ++i) {
            if (m[i] == QLatin1Char('0'))
                ++required, required += optional, optional = 0;
            else if (m[i] == QLatin1Char('#'))
                ++optional;
            else
                break;
        }
    }
    const bool thousands = m.left(dot < 0 ? m.size() : dot).contains(QLatin1Char(','));
    QString prefix, suffix;
    {
        auto isDigit = [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#'); };
        int firstDigit = -1, lastDigit = -1;
        for (int i = 0; i < m.size(); ++i) {
            if (isDigit(m[i])) {
                if (firstDigit < 0)
                    firstDigit = i;
                lastDigit = i;
            }
        }
        if (firstDigit > 0)
            prefix = m.left(firstDigit);
        if (lastDigit >= 0 && lastDigit + 1 < m.size())
            suffix = m.mid(lastDigit + 1);
    }
    const int decimals = required + optional;
    if (!std::isfinite(v))
        return QString::number(v);
    // Round half away from zero on the decimal text of the value (the digits a user typed
    // or a sum shows), not on its binary neighbour: 1.005 with "0.00" gives 1.01.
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
    bool zero = true;
    for (const QChar c : std::as_const(text))
        zero = zero && (c == QLatin1Char('0') || c == QLatin1Char('.'));
    if (optional > 0 && text.contains(QLatin1Char('.'))) {
        int keep = int(text.size()) - optional;
        while (text.size() > keep && text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (thousands) {
        int point = int(text.indexOf(QLatin1Char('.')));
        int intEnd = point < 0 ? int(text.size()) : point;
        for (int i = intEnd - 3; i > 0; i -= 3)
            text.insert(i, QLatin1Char(','));
    }
    bool negative = v < 0 && !zero;
    return (negative ? QStringLiteral("-") : QString()) + prefix + text + suffix;
}

QDateTime parseDateTime(const QString& text) {
    if (QDateTime stored = jet::readDateText(text); stored.isValid())
        return stored;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    static const char* formats[] = {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd", "yyyy-MM-ddTHH:mm:ss",
                                    "yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm", "yyyy/MM/dd HH:mm:ss",
                                    "yyyy/MM/dd", "yyyy-M-d H:m:s", "yyyy-M-d", "yyyy/M/d", "yyyyMMdd"};
    for (const char* f : formats) {
        QDateTime dt = QDateTime::fromString(t, QLatin1String(f));
        if (dt.isValid())
            return dt;
        QDate dd = QDate::fromString(t, QLatin1String(f));
        if (dd.isValid())
            return QDateTime(dd, QTime(0, 0));
    }
    return {};
}

QString dateTimeText(const QDateTime& dt) {
    char buf[19];
    const int n = jet::writeDateText(dt, buf);
    if (n < 0)
        return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return QString::fromLatin1(buf, n);
}

QString Field::fieldName() const { return isValid() ? m_ds->fieldDef(m_index).name : QString(); }

FieldType Field::dataType() const { return isValid() ? m_ds->fieldDef(m_index).type : FieldType::Text; }

QString Field::displayFormat() const { return isValid() ? m_ds->fieldDef(m_index).displayFormat : QString(); }

void Field::setDisplayFormat(const QString& mask) {
    if (isValid())
        const_cast<FieldDef&>(m_ds->fieldDef(m_index)).displayFormat = mask;
}

QString Field::displayLabel() const {
    if (!isValid())
        return {};
    const FieldDef& f = m_ds->fieldDef(m_index);
    return f.displayLabel.isEmpty() ? f.name : f.displayLabel;
}

void Field::setDisplayLabel(const QString& label) {
    if (isValid())
        const_cast<FieldDef&>(m_ds->fieldDef(m_index)).displayLabel = label;
}

QVariant Field::value() const { return isValid() ? m_ds->currentValue(m_index) : QVariant(); }

bool Field::isNull() const {
    QVariant v = value();
    return !v.isValid() || v.isNull();
}

QString Field::asString() const {
    QVariant v = value();
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDateTime: {
        QDateTime dt = v.toDateTime();
        return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("yyyy-MM-dd")) : dateTimeText(dt);
    }
    case QMetaType::Double: {
        double x = v.toDouble();
        return formatNumber(x, QString());
    }
    default:
        return v.toString();
    }
}

double Field::asFloat() const {
    QVariant v = value();
    if (!v.isValid() || v.isNull())
        return 0;
    bool ok = false;
    double x = v.toDouble(&ok);
    return ok ? x : 0;
}

qint64 Field::asInteger() const {
    QVariant v = value();
    if (!v.isValid() || v.isNull())
        return 0;
    bool ok = false;
    double x = v.toDouble(&ok);
    return ok ? qRound64(x) : 0;
}

QDateTime Field::asDateTime() const {
    QVariant v = value();
    if (!v.isValid() || v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    return parseDateTime(v.toString());
}

QString Field::displayText() const {
    QVariant v = value();
    if (!v.isValid() || v.isNull())
        return {};
    const QString mask = displayFormat();
    switch (dataType()) {
    case FieldType::Float:
    case FieldType::Integer:
        return formatNumber(v.toDouble(), mask);
    case FieldType::DateTime: {
        QDateTime dt = asDateTime();
        if (!mask.isEmpty())
            return dt.toString(mask);
        return asString();
    }
    case FieldType::Text:
        break;
    }
    return v.toString();
}

void Field::setValue(const QVariant& v) {
    if (!isValid())
        throw Error(QStringLiteral("字段无效"));
    m_ds->setCurrentValue(m_index, v);
}

} // namespace db
