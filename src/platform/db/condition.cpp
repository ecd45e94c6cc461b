#include "platform/db/condition.h"

#include "platform/db/query.h"

namespace db {

Condition::Condition(const QString& prefix) : m_prefix(prefix) {}

QString Condition::nextName() { return m_prefix + QString::number(++m_counter); }

Condition& Condition::add(const QString& piece, const QVariantList& values) {
    QString out;
    int next = 0;
    QChar quote;
    for (const QChar ch : piece) {
        if (!quote.isNull()) {
            if (ch == quote)
                quote = QChar();
            out += ch;
        } else if (ch == QLatin1Char('\'') || ch == QLatin1Char('"')) {
            quote = ch;
            out += ch;
        } else if (ch == QLatin1Char('?') && next < values.size()) {
            const QString name = nextName();
            m_params.push_back({name, values[next++]});
            out += QLatin1Char(':') + name;
        } else {
            out += ch;
        }
    }
    m_pieces << out;
    return *this;
}

Condition& Condition::equals(const QString& column, const QVariant& value) {
    if (!value.isValid() || value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty()))
        return *this;
    return add(column + QStringLiteral("=?"), {value});
}

Condition& Condition::like(const QString& column, const QString& text, Like mode) {
    if (text.isEmpty())
        return *this;
    QString pattern = escapeLike(text) + QLatin1Char('%');
    if (mode == Like::Contains)
        pattern.prepend(QLatin1Char('%'));
    return add(column + QStringLiteral(" like ? escape '\\'"), {pattern});
}

Condition& Condition::dateRange(const QString& column, const QDate& from, const QDate& to) {
    if (from.isValid())
        add(column + QStringLiteral(">=?"), {QDateTime(from, QTime(0, 0))});
    if (to.isValid())
        add(column + QStringLiteral("<?"), {QDateTime(to.addDays(1), QTime(0, 0))});
    return *this;
}

QString Condition::where() const {
    return m_pieces.isEmpty() ? QString() : QStringLiteral(" where ") + m_pieces.join(QStringLiteral(" and "));
}

QString Condition::andText() const {
    return m_pieces.isEmpty() ? QString() : QStringLiteral(" and ") + m_pieces.join(QStringLiteral(" and "));
}

void Condition::bind(Query& q) const {
    for (const auto& p : m_params)
        q.paramByName(p.first).setValue(p.second);
}

QString Condition::escapeLike(const QString& text) {
    QString out;
    out.reserve(text.size() + 4);
    for (const QChar ch : text) {
        if (ch == QLatin1Char('%') || ch == QLatin1Char('_') || ch == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += ch;
    }
    return out;
}

} // namespace db
