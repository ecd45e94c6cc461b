/*
 * Collects search conditions as SQL pieces with named parameters and later hands out the text and
 * the values separately. The column helpers all end in add, which swaps each mark for a fresh name
 * and stores the value under it. Names are fixed at that moment, so the text and the bound values
 * must come from the same object. Columns and pieces go into the SQL as given; only values are
 * bound.
 */
#include "platform/db/condition.h"

#include "platform/db/error.h"
#include "platform/db/query.h"

#include <atomic>

namespace db {

namespace {

std::atomic<quint64> nameCounter{0};

// SQLite's default SQLITE_MAX_LIKE_PATTERN_LENGTH, in bytes of UTF-8.
constexpr qsizetype likePatternLimit = 50000;

} // namespace

Condition::Condition(const QString& prefix) : m_prefix(prefix) {}

QString Condition::nextName() { return m_prefix + QString::number(++nameCounter); }

// The quote state keeps a ? inside a literal or quoted name as text. A doubled quote closes and
// reopens at once, so 'it''s ?' stays quoted to its end.
Condition& Condition::add(const QString& piece, const QVariantList& values) {
    QString out;
    int next = 0;
    QChar quote;
    for (const QChar ch : piece) {
        if (!quote.isNull()) {
            if (ch == quote) quote = QChar();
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
    // Only null and empty text are skipped: a number 0 or a text of blanks still makes a
    // condition.
    if (!value.isValid() || value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty()))
        return *this;
    return add(column + QStringLiteral("=?"), {value});
}

Condition& Condition::like(const QString& column, const QString& typed, Like mode) {
    QString text = typed;
    text.remove(QChar(0));
    if (text.isEmpty()) return *this;
    if (mode == Like::ContainsWildcards) {
        const QString pattern = QLatin1Char('%') + text + QLatin1Char('%');
        // The limit counts bytes, not characters: 16666 Chinese characters of three bytes plus the
        // two % signs make exactly 50000 and still pass.
        if (pattern.toUtf8().size() > likePatternLimit)
            throw Error(QStringLiteral("查询文字太长 (超过 %1 字节), 请缩短后再查询。").arg(likePatternLimit));
        return add(column + QStringLiteral(" like ?"), {pattern});
    }
    // Escaping comes before the outer % is added, or that wildcard would turn literal: 5% becomes
    // %5\%% under Contains.
    QString pattern = escapeLike(text) + QLatin1Char('%');
    if (mode == Like::Contains) pattern.prepend(QLatin1Char('%'));
    if (pattern.toUtf8().size() <= likePatternLimit)
        return add(column + QStringLiteral(" like ? escape '\\'"), {pattern});
    // Like ignores the case of ASCII letters only, and so does lower().
    if (mode == Like::Contains)
        return add(QStringLiteral("instr(lower(") + column + QStringLiteral("), lower(?))>0"), {text});
    // The text is passed twice because each mark takes its own value.
    return add(QStringLiteral("substr(lower(") + column + QStringLiteral("), 1, length(?))=lower(?)"),
               {text, text});
}

Condition& Condition::dateRange(const QString& column, const QDate& from, const QDate& to) {
    if (from.isValid()) add(column + QStringLiteral(">=?"), {QDateTime(from, QTime(0, 0))});
    // An exclusive bound on the next midnight keeps the whole last day: to = 31 March gives < 1
    // April 0:00, so 23:59:59 still matches.
    if (to.isValid()) add(column + QStringLiteral("<?"), {QDateTime(to.addDays(1), QTime(0, 0))});
    return *this;
}

QString Condition::joined() const {
    QString out;
    for (const QString& piece : m_pieces) {
        if (!out.isEmpty()) out += QStringLiteral(" and ");
        out += QLatin1Char('(') + piece + QLatin1Char(')');
    }
    return out;
}

QString Condition::where() const { return m_pieces.isEmpty() ? QString() : QStringLiteral(" where ") + joined(); }

QString Condition::andText() const { return m_pieces.isEmpty() ? QString() : QStringLiteral(" and ") + joined(); }

void Condition::bind(Query& q) const {
    for (const auto& p : m_params)
        q.paramByName(p.first).setValue(p.second);
}

QString Condition::escapeLike(const QString& text) {
    QString out;
    out.reserve(text.size() + 4);
    for (const QChar ch : text) {
        if (ch == QLatin1Char('%') || ch == QLatin1Char('_') || ch == QLatin1Char('\\')) out += QLatin1Char('\\');
        out += ch;
    }
    return out;
}

} // namespace db
