#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace db {

class Query;

// Builds a WHERE text from what the user typed, with every value bound as a parameter,
// so that user text never becomes SQL. Each piece is put in parentheses and the pieces are
// joined with " and ", so a piece with "or" cannot widen the others.
//
//   Condition c;
//   c.equals("a.spbh", Edit1->text());          // skipped when the text is empty
//   c.like("a.spmc", Edit2->text());            // contains; a typed % or _ is literal
//   c.dateRange("a.kdrq", from, to);            // from 0:00 to before the day after `to`
//   q.sql().add(c.where());                     // " where (a.spbh=:c1) and ..."
//   c.bind(q);
class Condition {
public:
    // Contains and Prefix find the typed text as it is; ContainsWildcards lets a typed % or _
    // act as a wildcard (the text is still bound, so a quote stays literal).
    enum class Like { Contains, Prefix, ContainsWildcards };

    // Parameter names are prefix + a number drawn for the whole program, so two conditions
    // in one statement never share a name whatever their prefixes.
    explicit Condition(const QString& prefix = QStringLiteral("c"));

    // A piece of fixed SQL with "?" marks, one per value (values are bound in order).
    Condition& add(const QString& piece, const QVariantList& values = {});
    // column = value; an empty text adds nothing.
    Condition& equals(const QString& column, const QVariant& value);
    // column like the value (escaped unless ContainsWildcards); an empty text adds nothing, and
    // NUL characters are dropped (SQLite would end the pattern there). A literal text past
    // SQLite's pattern limit is compared with instr; a wildcard one throws Error.
    Condition& like(const QString& column, const QString& text, Like mode = Like::Contains);
    // column >= from 0:00 and column < the day after to; an invalid day leaves its side open.
    Condition& dateRange(const QString& column, const QDate& from, const QDate& to);

    bool isEmpty() const { return m_pieces.isEmpty(); }
    // " where (a) and (b)", or "" when empty.
    QString where() const;
    // " and (a) and (b)", or "" when empty: for appending to a statement that has a where.
    QString andText() const;
    QVector<QPair<QString, QVariant>> params() const { return m_params; }
    // Sets the parameters on a query (names without the colon).
    void bind(Query& q) const;

    // Escapes % _ and the escape character itself for a like pattern with ESCAPE '\'.
    static QString escapeLike(const QString& text);

private:
    QString nextName();

    QString joined() const;

    QString m_prefix;
    QStringList m_pieces;
    QVector<QPair<QString, QVariant>> m_params;
};

} // namespace db
