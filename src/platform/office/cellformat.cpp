#include "platform/office/cellformat.h"

#include "platform/db/format.h"

#include <QDateTime>

#include <charconv>
#include <cmath>

namespace office {

namespace {

NumberKind builtInKind(int id) {
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || id == 36 || (id >= 50 && id <= 54) || id == 57 ||
        id == 58)
        return NumberKind::Date;
    if ((id >= 18 && id <= 21) || (id >= 32 && id <= 35) || (id >= 45 && id <= 47) || id == 55 || id == 56)
        return NumberKind::Time;
    if (id == 22) return NumberKind::DateTime;
    return NumberKind::Number;
}

bool isNumberCell(int typeId) {
    return typeId == QMetaType::Double || typeId == QMetaType::Float || typeId == QMetaType::Int ||
           typeId == QMetaType::LongLong;
}

// v to the 15 significant digits a spreadsheet shows, read back: the same correctly rounded
// digits QString::number(v, 'g', 15) writes, without the string. False where reading them back
// is not plain (past the largest double).
bool shownNumber(double v, double& shown) {
    char buf[40];
    // Most numbers need 15 digits or fewer to read back exactly: they show as they are.
    const auto shortest = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    if (shortest.ec == std::errc()) {
        int digits = 0;
        for (const char* p = buf; p != shortest.ptr && *p != 'e'; ++p)
            digits += *p >= '0' && *p <= '9';
        if (digits <= 15) {
            shown = v;
            return true;
        }
    }
    const auto written = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    if (written.ec != std::errc()) return false;
    const auto read = std::from_chars(buf, written.ptr, shown);
    return read.ec == std::errc() && read.ptr == written.ptr;
}

double shownNumber(double v) {
    double shown = 0;
    return shownNumber(v, shown) ? shown : QString::number(v, 'g', 15).toDouble();
}

} // namespace

NumberKind numberKind(int formatId, const QString& formatCode) {
    if (formatCode.isEmpty()) return builtInKind(formatId);
    bool date = false, time = false, month = false;
    bool quoted = false;
    for (qsizetype i = 0; i < formatCode.size(); ++i) {
        const QChar c = formatCode[i];
        if (quoted) {
            if (c == u'"') quoted = false;
            continue;
        }
        if (c == u';') break; // the first section decides
        switch (c.unicode()) {
        case u'"':
            quoted = true;
            continue;
        case u'\\':
        case u'_':
        case u'*':
            ++i; // escaped, spacing or fill character
            continue;
        case u'[': {
            // [h], [mm], [ss] are elapsed times; colours and locales ([Red], [$-804]) are not.
            const qsizetype end = formatCode.indexOf(u']', i);
            if (end < 0) return NumberKind::Number;
            const QString inner = formatCode.mid(i + 1, end - i - 1).toLower();
            if (!inner.isEmpty() && (inner[0] == u'h' || inner[0] == u'm' || inner[0] == u's') &&
                inner.count(inner[0]) == inner.size())
                time = true;
            i = end;
            continue;
        }
        default:
            break;
        }
        if (formatCode.mid(i, 7).compare(QLatin1String("general"), Qt::CaseInsensitive) == 0) {
            i += 6;
            continue;
        }
        switch (c.toLower().unicode()) {
        case u'y':
        case u'd':
            date = true;
            break;
        case u'h':
        case u's':
            time = true;
            break;
        case u'm':
            month = true;
            break;
        default:
            break;
        }
    }
    if (month && !time) date = true;
    if (date && time) return NumberKind::DateTime;
    if (date) return NumberKind::Date;
    if (time) return NumberKind::Time;
    return NumberKind::Number;
}

QVariant serialToValue(double serial, NumberKind kind, bool date1904) {
    // Dates past 9999-12-31 or before the system's start are no days of the calendar.
    if (kind == NumberKind::Number || !std::isfinite(serial) || serial < 0 || serial >= 2958466) return serial;
    double days = std::floor(serial);
    qint64 seconds = std::llround((serial - days) * 86400.0);
    if (seconds >= 86400) {
        seconds -= 86400;
        days += 1;
    }
    const QTime time = QTime(0, 0).addSecs(int(seconds));
    if (kind == NumberKind::Time && serial < 1) return time;
    QDate date;
    if (date1904) {
        date = QDate(1904, 1, 1).addDays(qint64(days));
    } else {
        // The 1900 system counts a 29 February 1900 that never was; days before it start a day later.
        if (days < 1) return kind == NumberKind::Time ? QVariant(time) : QVariant(serial);
        date = QDate(1899, 12, 30).addDays(qint64(days) + (days < 61 ? 1 : 0));
    }
    switch (kind) {
    case NumberKind::Date:
        return seconds == 0 ? QVariant(date) : QVariant(QDateTime(date, time));
    case NumberKind::Time:
        return time;
    default:
        return QDateTime(date, time);
    }
}

QString cellText(const QVariant& value) {
    if (value.isNull() || !value.isValid()) return {};
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong: {
        const double v = value.toDouble();
        if (!std::isfinite(v)) return value.toString();
        // A spreadsheet shows 15 significant digits: what it shows is what the user typed.
        const double shown = shownNumber(v);
        // Up to 20 digits a whole number is a code (a long bar code, an id): its 15 digits
        // padded with zeros, as the cell shows it when widened, not an exponent.
        if (std::fabs(shown) >= 1e15 && std::fabs(shown) < 1e20) {
            const QString e = QString::number(std::fabs(shown), 'e', 14); // "d.dddddddddddddde+NN"
            const int exponent = e.mid(e.indexOf(u'e') + 1).toInt();
            const QString digits = (e.left(1) + e.mid(2, 14)).leftJustified(exponent + 1, u'0');
            return shown < 0 ? QLatin1Char('-') + digits : digits;
        }
        static const db::DisplayMask plain;
        return db::formatNumber(shown == 0 ? 0.0 : shown, plain);
    }
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    default:
        return value.toString();
    }
}

std::optional<double> cellNumber(const QVariant& value) {
    if (!isNumberCell(value.typeId())) return std::nullopt;
    const double v = value.toDouble();
    double shown = 0;
    if (!std::isfinite(v) || !shownNumber(v, shown) || !std::isfinite(shown)) return std::nullopt;
    // cellText writes a code of 15 to 20 digits out whole and reads the same; below that a
    // number within 1e-9 of a whole one is written whole.
    if (std::fabs(shown) < 1e15 && std::fabs(shown - std::round(shown)) < 1e-9) return double(std::llround(shown));
    return shown == 0 ? 0.0 : shown;
}

} // namespace office
