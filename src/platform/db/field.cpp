/*
 * Reads and writes one column of a dataset's current row through a small handle, and converts
 * dates to and from their stored text. The handle keeps no value or column settings of its own:
 * each getter asks the dataset again, so its result follows the current row. Typed getters start
 * from value() and convert what it returns, while setters pass straight to the dataset. An invalid
 * handle reads as empty, ignores a new format or label, and throws Error when a value is set.
 */
#include "platform/db/field.h"

#include "platform/db/dataset.h"
#include "platform/db/jet.h"

namespace db {

QDateTime parseDateTime(const QString& text) {
    // The fixed reader takes exactly 10 or 19 characters, untrimmed, so padded or looser text
    // falls through to the format list.
    if (QDateTime stored = jet::readDateText(text); stored.isValid()) return stored;
    const QString t = text.trimmed();
    if (t.isEmpty()) return {};
    static const char* formats[] = {"yyyy-MM-dd HH:mm:ss",
                                    "yyyy-MM-dd",
                                    "yyyy-MM-ddTHH:mm:ss",
                                    "yyyy-MM-dd HH:mm:ss.zzz",
                                    "yyyy-MM-dd HH:mm",
                                    "yyyy/MM/dd HH:mm:ss",
                                    "yyyy/MM/dd",
                                    "yyyy-M-d H:m:s",
                                    "yyyy-M-d",
                                    "yyyy/M/d",
                                    "yyyyMMdd"};
    // The whole text must match a format: "2024/3/5" fails the two-digit patterns and is read by
    // "yyyy/M/d" as midnight.
    for (const char* f : formats) {
        QDateTime dt = QDateTime::fromString(t, QLatin1String(f));
        if (dt.isValid()) return dt;
        QDate dd = QDate::fromString(t, QLatin1String(f));
        if (dd.isValid()) return QDateTime(dd, QTime(0, 0));
    }
    return {};
}

QString dateTimeText(const QDateTime& dt) {
    char buf[19];
    const int n = jet::writeDateText(dt, buf);
    // -1 means a year outside 1000 to 9999, left to Qt's formatter. An invalid date gives 0 and so
    // an empty string. The buffer has no terminator, hence the explicit length below.
    if (n < 0) return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return QString::fromLatin1(buf, n);
}

QString Field::fieldName() const { return isValid() ? m_ds->fieldDef(m_index).name : QString(); }

FieldType Field::dataType() const { return isValid() ? m_ds->fieldDef(m_index).type : FieldType::Text; }

QString Field::displayFormat() const { return isValid() ? m_ds->fieldDef(m_index).displayFormat : QString(); }

void Field::setDisplayFormat(const QString& mask) {
    if (isValid()) m_ds->setFieldFormat(m_index, mask);
}

QString Field::displayLabel() const {
    if (!isValid()) return {};
    const FieldDef& f = m_ds->fieldDef(m_index);
    return f.displayLabel.isEmpty() ? f.name : f.displayLabel;
}

void Field::setDisplayLabel(const QString& label) {
    if (isValid()) m_ds->setFieldLabel(m_index, label);
}

QVariant Field::value() const { return isValid() ? m_ds->currentValue(m_index) : QVariant(); }

bool Field::isNull() const {
    QVariant v = value();
    return !v.isValid() || v.isNull();
}

QString Field::asString() const {
    QVariant v = value();
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        // With an empty mask a midnight value loses its time part.
        return formatDateTime(v.toDateTime(), QString());
    case QMetaType::Double:
        return formatNumber(v.toDouble(), QString());
    default:
        return v.toString();
    }
}

double Field::asFloat() const {
    QVariant v = value();
    if (!v.isValid() || v.isNull()) return 0;
    bool ok = false;
    double x = v.toDouble(&ok);
    return ok ? x : 0;
}

qint64 Field::asInteger() const {
    QVariant v = value();
    if (!v.isValid() || v.isNull()) return 0;
    bool ok = false;
    // Going through double lets text such as "2.6" read as 3; whole numbers stay exact up to 2^53.
    double x = v.toDouble(&ok);
    return ok ? qRound64(x) : 0;
}

QDateTime Field::asDateTime() const {
    QVariant v = value();
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
    if (v.typeId() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    // Text that matches no known form gives an invalid QDateTime, the same as a null.
    return parseDateTime(v.toString());
}

// The db:: prefix is needed because this member hides the free function of the same name.
QString Field::displayText() const { return db::displayText(value(), dataType(), displayFormat()); }

namespace {
// Out of the way of the setters, which are called per value.
[[noreturn]] Q_NEVER_INLINE void invalidField() { throw Error(QStringLiteral("字段无效")); }
} // namespace

void Field::setValue(const QVariant& v) {
    if (!isValid()) invalidField();
    m_ds->setCurrentValue(m_index, v);
}

void Field::setAsString(const QString& v) {
    if (!isValid()) invalidField();
    m_ds->setCurrentText(m_index, v);
}

void Field::setAsFloat(double v) {
    if (!isValid()) invalidField();
    m_ds->setCurrentReal(m_index, v);
}

void Field::setAsInteger(qint64 v) {
    if (!isValid()) invalidField();
    m_ds->setCurrentInteger(m_index, v);
}

void Field::setAsDateTime(const QDateTime& v) {
    if (!isValid()) invalidField();
    m_ds->setCurrentDateTime(m_index, v);
}

} // namespace db
