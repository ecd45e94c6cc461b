#pragma once

#include "platform/db/field.h"
#include "platform/db/memtable.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <ostream>

// A value of a column type under a display mask and the text every place that shows it
// (a field, the grid, a report memo, the workbook export) must give.
struct FormatCase {
    db::FieldType type;
    QVariant value;
    QString mask;
    QString text;
};

inline void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << '{' << c.value.toString().toStdString() << " | " << c.mask.toStdString() << " -> "
        << c.text.toStdString() << '}';
}

inline QList<FormatCase> formatCases() {
    using T = db::FieldType;
    auto num = [](double v, const char* mask, const char* text) {
        return FormatCase{T::Float, v, QString::fromUtf8(mask), QString::fromUtf8(text)};
    };
    auto whole = [](qint64 v, const char* mask, const char* text) {
        return FormatCase{T::Integer, v, QString::fromUtf8(mask), QString::fromUtf8(text)};
    };
    auto date = [](const QDateTime& v, const char* mask, const char* text) {
        return FormatCase{T::DateTime, v, QString::fromUtf8(mask), QString::fromUtf8(text)};
    };
    const QDateTime midnight(QDate(2024, 3, 5), QTime(0, 0));
    const QDateTime afternoon(QDate(2024, 3, 5), QTime(14, 7, 9));
    const QDateTime lastSecond(QDate(2026, 12, 31), QTime(23, 59, 59));
    return {
        // Decimal masks of the settings: at most that many decimals, no trailing zeros.
        num(3.456, "0", "3"),
        num(3.456, "0.#", "3.5"),
        num(3.456, "0.##", "3.46"),
        num(2.5, "0.##", "2.5"),
        num(2.0, "0.###", "2"),
        num(1.23456789, "0.####", "1.2346"),
        num(1.23456789, "0.#####", "1.23457"),
        num(1.23456789, "0.######", "1.234568"),
        num(1.23456789, "0.#######", "1.2345679"),
        num(1.23456789, "0.########", "1.23456789"),
        num(1.0000000005, "0.#########", "1.000000001"),
        // Fixed decimals, grouping, words around the digits.
        num(1234.5, "0.00", "1234.50"),
        num(1234.5, "#,##0.00", "1,234.50"),
        num(1234567.891, "#,##0.0", "1,234,567.9"),
        num(-1234567.5, "#,##0", "-1,234,568"),
        num(123456, "#,##0", "123,456"),
        num(-123, "#,##0.00", "-123.00"),
        num(-999.5, "#,##0", "-1,000"),
        num(0.5, "#,##0.00", "0.50"),
        num(-1234.5, "￥#,##0.00元", "-￥1,234.50元"),
        num(5, "￥0.00元", "￥5.00元"),
        num(60, "0.00;-0.00", "60.00"),
        // Halves go away from zero on the decimal digits.
        num(0.125, "0.##", "0.13"),
        num(-0.125, "0.##", "-0.13"),
        num(0.0149999999, "0.##", "0.01"),
        num(1.005, "0.00", "1.01"),
        num(2.675, "0.##", "2.68"),
        num(2.5, "0", "3"),
        num(-2.5, "0", "-3"),
        num(9.995, "0.00", "10.00"),
        num(999999.995, "#,##0.00", "1,000,000.00"),
        // What rounds to zero shows no sign.
        num(-0.004, "0.##", "0"),
        num(-0.001, "0.00", "0.00"),
        num(0, "0.00", "0.00"),
        // Big numbers keep their digits.
        num(123456789012.345, "0.##", "123456789012.35"),
        num(98765432109.5, "#,##0", "98,765,432,110"),
        num(845189486419337200.0, "#,##0", "845,189,486,419,337,200"),
        // No mask: the plain value, without trailing noise.
        num(12, "", "12"),
        num(0.1 + 0.2, "", "0.3"),
        num(-7.25, "", "-7.25"),
        num(1e12, "", "1000000000000"),
        whole(42, "", "42"),
        whole(42, "0.00", "42.00"),
        whole(123456789012, "#,##0", "123,456,789,012"),
        whole(-3, "0.##", "-3"),
        // Dates and date-times.
        date(midnight, "yyyy年MM月", "2024年03月"),
        date(midnight, "yyyy-MM-dd", "2024-03-05"),
        date(midnight, "", "2024-03-05"),
        date(afternoon, "", "2024-03-05 14:07:09"),
        date(afternoon, "yyyy-MM-dd", "2024-03-05"),
        date(afternoon, "yyyy-MM-dd hh:mm:ss", "2024-03-05 14:07:09"),
        date(afternoon, "yyyy年M月d日", "2024年3月5日"),
        date(lastSecond, "yyyy/MM/dd HH:mm", "2026/12/31 23:59"),
        date(lastSecond, "yyyyMMdd", "20261231"),
        // Texts stand as they are.
        {T::Text, QStringLiteral("P001"), {}, QStringLiteral("P001")},
        {T::Text, QStringLiteral("螺丝 M6"), QStringLiteral("0.00"), QStringLiteral("螺丝 M6")},
        // Nulls are empty under any mask.
        {T::Float, QVariant(), QStringLiteral("0.00"), {}},
        {T::Float, QVariant(), {}, {}},
        {T::Integer, QVariant(), QStringLiteral("0"), {}},
        {T::DateTime, QVariant(), QStringLiteral("yyyy-MM-dd"), {}},
        {T::Text, QVariant(), {}, {}},
    };
}

// A one-column table (field "v") holding the case's value in its one row.
inline std::unique_ptr<db::MemTable> formatCaseTable(const FormatCase& c, const QString& fieldMask = {}) {
    auto t = std::make_unique<db::MemTable>();
    t->addField(QStringLiteral("v"), c.type, 0, QStringLiteral("值"));
    t->createDataSet();
    t->append();
    t->fieldByName(QStringLiteral("v")).setValue(c.value);
    t->post();
    t->mergeChangeLog();
    t->first();
    t->fieldByName(QStringLiteral("v")).setDisplayFormat(fieldMask);
    return t;
}
