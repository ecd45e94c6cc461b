#include "platform/db/sqltext.h"

#include <initializer_list>

namespace db {

namespace {

// The text is read as the pattern syntax reads it by default: spaces, digits and word
// characters are ASCII only; letters match in either case, and so do the two letters outside
// ASCII whose case folds onto an ASCII one (the long s, the Kelvin sign).
bool isSpace(char16_t c) { return c == u' ' || (c >= 0x09 && c <= 0x0d); }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isWord(char16_t c) { return isDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_'; }
char16_t folded(char16_t c) {
    if (c >= u'A' && c <= u'Z') return char16_t(c + 32);
    if (c == 0x017f) return u's';
    if (c == 0x212a) return u'k';
    return c;
}

// A text with a broken surrogate pair matches no pattern.
bool validUtf16(const QString& s) {
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return false;
    }
    return true;
}

class Reader {
public:
    explicit Reader(const QString& s) : m_s(s), m_n(s.size()) {}

    QString singleTable() const {
        const qsizetype select = skipSpaces(0);
        if (!wordAt(select, u"select")) return {};
        const qsizetype afterSelect = select + 6;
        if (!isSpace(at(afterSelect))) return {};
        // Only a single space before "distinct" refuses it: after more, a space stands where
        // distinct is looked for.
        if (keywordAt(afterSelect + 1, u"distinct")) return {};
        // The statement's own "from" stands outside brackets, quotes and comments: one inside
        // a subquery of the column list names a table whose rows these are not.
        int depth = 0;
        for (qsizetype f = afterSelect + 1; f + 4 <= m_n; f = skipQuoted(f), ++f) {
            const char16_t c = at(f);
            if (c == u'(') ++depth;
            if (c == u')') --depth;
            if (depth != 0 || isWord(at(f - 1)) || !wordAt(f, u"from")) continue;
            const qsizetype name = skipSpaces(f + 4);
            if (name == f + 4 || !startsName(at(name))) continue;
            // The longest name the rest of the text allows: "from tableorder by x" reads t "table".
            for (qsizetype end = wordEnd(name + 1); end > name; --end)
                if (restAfterTable(end)) return m_s.mid(name, end - name);
        }
        return {};
    }

    bool rejected() const {
        for (qsizetype i = 0; i < m_n; ++i) {
            if (isWord(at(i - 1))) continue;
            for (const char16_t* w : {u"join", u"group", u"union", u"except", u"intersect", u"having"})
                if (keywordAt(i, w)) return true;
        }
        return false;
    }

private:
    char16_t at(qsizetype i) const { return i >= 0 && i < m_n ? m_s[i].unicode() : u'\0'; }
    qsizetype skipSpaces(qsizetype i) const {
        while (i < m_n && isSpace(at(i)))
            ++i;
        return i;
    }
    // The last character of a quoted name, a string or a comment starting at i; i itself otherwise.
    qsizetype skipQuoted(qsizetype i) const {
        const char16_t c = at(i);
        char16_t close = 0;
        if (c == u'\'' || c == u'"' || c == u'`') close = c;
        if (c == u'[') close = u']';
        if (close) {
            qsizetype j = i + 1;
            while (j < m_n && at(j) != close)
                ++j;
            return j;
        }
        if (c == u'-' && at(i + 1) == u'-') {
            qsizetype j = i + 2;
            while (j < m_n && at(j) != u'\n')
                ++j;
            return j;
        }
        if (c == u'/' && at(i + 1) == u'*') {
            qsizetype j = i + 2;
            while (j < m_n && !(at(j) == u'*' && at(j + 1) == u'/'))
                ++j;
            return j + 1;
        }
        return i;
    }
    qsizetype wordEnd(qsizetype i) const {
        while (i < m_n && isWord(at(i)))
            ++i;
        return i;
    }
    bool startsName(char16_t c) const {
        const char16_t f = folded(c);
        return (f >= u'a' && f <= u'z') || f == u'_';
    }
    // The letters of w at i, in either case.
    bool wordAt(qsizetype i, const char16_t* w) const {
        for (; *w; ++w, ++i)
            if (i >= m_n || folded(at(i)) != *w) return false;
        return true;
    }
    // w at i and ending there as a word.
    bool keywordAt(qsizetype i, const char16_t* w) const {
        qsizetype len = 0;
        while (w[len])
            ++len;
        return wordAt(i, w) && !isWord(at(i + len));
    }
    bool clauseAt(qsizetype i) const {
        return keywordAt(i, u"where") || keywordAt(i, u"order") || keywordAt(i, u"limit");
    }
    // After the table and its alias: spaces, then a where, order or limit clause running to
    // the end, or an optional ";" and spaces to the end.
    bool tail(qsizetype i) const {
        i = skipSpaces(i);
        if (clauseAt(i)) return true;
        if (at(i) == u';') i = skipSpaces(i + 1);
        return i == m_n;
    }
    bool restAfterTable(qsizetype i) const {
        if (tail(i)) return true;
        if (!isSpace(at(i))) return false;
        const qsizetype a = skipSpaces(i);
        if (wordAt(a, u"as") && isSpace(at(a + 2)) && alias(skipSpaces(a + 2))) return true;
        return alias(a);
    }
    bool alias(qsizetype i) const {
        if (clauseAt(i) || !startsName(at(i))) return false;
        for (qsizetype end = wordEnd(i + 1); end > i; --end)
            if (tail(end)) return true;
        return false;
    }

    const QString& m_s;
    const qsizetype m_n;
};

} // namespace

QString singleTableOf(const QString& sql) {
    if (!validUtf16(sql)) return {};
    const Reader r(sql);
    const QString table = r.singleTable();
    return table.isEmpty() || r.rejected() ? QString() : table;
}

int declaredSize(const QString& decl) {
    if (!validUtf16(decl)) return 0;
    for (qsizetype i = 0; i < decl.size(); ++i) {
        if (decl[i] != QLatin1Char('(')) continue;
        qsizetype j = i + 1;
        while (j < decl.size() && isDigit(decl[j].unicode()))
            ++j;
        if (j > i + 1 && j < decl.size() && decl[j] == QLatin1Char(')')) return decl.mid(i + 1, j - i - 1).toInt();
    }
    return 0;
}

} // namespace db
