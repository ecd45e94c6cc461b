#pragma once

#include "platform/db/format.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace db {

class DataSet;

// Dates travel as "yyyy-MM-dd HH:mm:ss"; this reads that form and the usual variants.
QDateTime parseDateTime(const QString& text);
QString dateTimeText(const QDateTime& dt);

enum class FieldType { Text, Integer, Float, DateTime };

// The types a grid aligns right, sums and exports as numbers.
constexpr bool isNumberType(FieldType t) { return t == FieldType::Integer || t == FieldType::Float; }

struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int size = 0;          // text length, informational
    QString displayLabel;  // caption a grid may take as its title
    QString displayFormat; // number mask ("0.00") or date format
    QString invalidText;   // the message when a value set does not read as the type; empty: a generic one
};

// A handle on one column of a dataset's current row (cheap to copy).
// Reading a null gives "" / 0; setting needs the dataset in edit or insert state.
class Field {
public:
    Field() = default;
    Field(DataSet* ds, int index) : m_ds(ds), m_index(index) {}

    bool isValid() const { return m_ds && m_index >= 0; }
    int index() const { return m_index; }
    QString fieldName() const;
    FieldType dataType() const;
    QString displayFormat() const;
    void setDisplayFormat(const QString& mask);
    QString displayLabel() const;
    void setDisplayLabel(const QString& label);

    QVariant value() const;
    bool isNull() const;
    QString asString() const;
    double asFloat() const;
    qint64 asInteger() const;
    QDateTime asDateTime() const;
    // The value as a grid shows it, through the display mask.
    QString displayText() const;

    void setValue(const QVariant& v);
    void setAsString(const QString& v);
    void setAsFloat(double v);
    void setAsInteger(qint64 v);
    void setAsDateTime(const QDateTime& v);
    void clear() { setValue(QVariant()); }

private:
    DataSet* m_ds = nullptr;
    int m_index = -1;
};

} // namespace db
