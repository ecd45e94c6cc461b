#include "platform/db/jet.h"

#include "platform/db/field.h"

#include <sqlite3.h>

#include <QHash>
#include <QVector>

#include <algorithm>
#include <array>
#include <limits>

namespace db::jet {

namespace {

struct Token {
    enum Kind { Space, Word, Number, String, Punct } kind;
    QString text;
    QString prefix; // inserted before the token when joining
    QString suffix; // inserted after it
};

bool isWordStart(QChar c) { return c.isLetter() || c == QLatin1Char('_') || c.unicode() >= 0x80; }
bool isWordChar(QChar c) { return isWordStart(c) || c.isDigit() || c == QLatin1Char('$'); }

QVector<Token> tokenize(const QString& s) {
    QVector<Token> out;
    const int n = int(s.size());
    int i = 0;
    while (i < n) {
        const QChar c = s[i];
        int j = i + 1;
        Token::Kind kind = Token::Punct;
        if (c.isSpace()) {
            while (j < n && s[j].isSpace())
                ++j;
            kind = Token::Space;
        } else if (c == QLatin1Char('-') && j < n && s[j] == QLatin1Char('-')) {
            while (j < n && s[j] != QLatin1Char('\n'))
                ++j;
            kind = Token::Space;
        } else if (c == QLatin1Char('/') && j < n && s[j] == QLatin1Char('*')) {
            int e = int(s.indexOf(QLatin1String("*/"), j + 1));
            j = e < 0 ? n : e + 2;
            kind = Token::Space;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') ||
                   c == QLatin1Char('[')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            while (j < n) {
                if (s[j] == close) {
                    if (close != QLatin1Char(']') && j + 1 < n && s[j + 1] == close) {
                        j += 2; // doubled quote inside the literal
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
            kind = Token::String;
        } else if (c.isDigit()) {
            while (j < n && (s[j].isDigit() || s[j] == QLatin1Char('.')))
                ++j;
            kind = Token::Number;
        } else if (isWordStart(c)) {
            while (j < n && isWordChar(s[j]))
                ++j;
            kind = Token::Word;
        }
        out.push_back({kind, s.mid(i, j - i), {}, {}});
        i = j;
    }
    return out;
}

bool isWord(const Token& t, const char* w) {
    return t.kind == Token::Word && t.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
}
bool isPunct(const Token& t, char c) { return t.kind == Token::Punct && t.text == QLatin1Char(c); }
bool isCompoundWord(const Token& t) { return isWord(t, "union") || isWord(t, "except") || isWord(t, "intersect"); }

int nextSolid(const QVector<Token>& t, int i) {
    while (i < t.size() && t[i].kind == Token::Space)
        ++i;
    return i;
}
int prevSolid(const QVector<Token>& t, int i) {
    while (i >= 0 && t[i].kind == Token::Space)
        --i;
    return i;
}

// Turns "select [distinct] top N ..." into "select [distinct] ... limit N" for the select at s.
void rewriteTop(QVector<Token>& t, int s) {
    int k = nextSolid(t, s + 1);
    if (k < t.size() && (isWord(t[k], "distinct") || isWord(t[k], "all"))) k = nextSolid(t, k + 1);
    if (k >= t.size() || !isWord(t[k], "top")) return;
    int num = nextSolid(t, k + 1);
    if (num >= t.size() || t[num].kind != Token::Number) return;
    const QString count = t[num].text;
    t[k].text.clear();
    t[num].text.clear();

    // The member ends at the closing parenthesis of its level, a compound keyword, ';' or the end.
    bool compound = false;
    int end = int(t.size());
    int depth = 0;
    for (int j = num + 1; j < t.size(); ++j) {
        if (isPunct(t[j], '(')) {
            ++depth;
        } else if (isPunct(t[j], ')')) {
            if (depth == 0) {
                end = j;
                break;
            }
            --depth;
        } else if (depth == 0 && (isCompoundWord(t[j]) || isPunct(t[j], ';'))) {
            compound = isCompoundWord(t[j]);
            end = j;
            break;
        }
    }
    depth = 0;
    for (int j = s - 1; j >= 0 && !compound; --j) {
        if (isPunct(t[j], ')')) {
            ++depth;
        } else if (isPunct(t[j], '(')) {
            if (depth == 0) break;
            --depth;
        } else if (depth == 0 && isCompoundWord(t[j])) {
            compound = true;
        }
    }
    const QString limit = QStringLiteral(" limit ") + count;
    if (compound) {
        // One member of a union keeps its own limit only inside a sub-select.
        t[s].prefix = QStringLiteral("select * from (") + t[s].prefix;
        if (end < t.size())
            t[end].prefix += limit + QStringLiteral(") ");
        else
            t.last().suffix += limit + QLatin1Char(')');
    } else if (end < t.size()) {
        t[end].prefix += limit + QLatin1Char(' ');
    } else {
        t.last().suffix += limit;
    }
}

int utf8Length(const unsigned char* s, int bytes) {
    int n = 0;
    for (int i = 0; i < bytes; ++i)
        if ((s[i] & 0xC0) != 0x80) ++n;
    return n;
}

// Byte offset of the character numbered chars (0-based) in a UTF-8 text.
int utf8Offset(const unsigned char* s, int bytes, int chars) {
    int i = 0;
    for (int seen = 0; i < bytes; ++i) {
        if ((s[i] & 0xC0) != 0x80) {
            if (seen == chars) return i;
            ++seen;
        }
    }
    return bytes;
}

void fnLen(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const unsigned char* s = sqlite3_value_text(argv[0]);
    sqlite3_result_int(ctx, utf8Length(s, sqlite3_value_bytes(argv[0])));
}

void fnLeft(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const unsigned char* s = sqlite3_value_text(argv[0]);
    int bytes = sqlite3_value_bytes(argv[0]);
    int n = std::max(0, sqlite3_value_int(argv[1]));
    sqlite3_result_text(ctx, reinterpret_cast<const char*>(s), utf8Offset(s, bytes, n), SQLITE_TRANSIENT);
}

void fnRight(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const unsigned char* s = sqlite3_value_text(argv[0]);
    int bytes = sqlite3_value_bytes(argv[0]);
    int total = utf8Length(s, bytes);
    int n = std::clamp(sqlite3_value_int(argv[1]), 0, total);
    int from = utf8Offset(s, bytes, total - n);
    sqlite3_result_text(ctx, reinterpret_cast<const char*>(s) + from, bytes - from, SQLITE_TRANSIENT);
}

// A local date-time without asking the system for the zone rules of every row: the
// offset is looked up once per date and hour and the value carries it.
int localOffset(const QDate& d, const QTime& t) {
    static thread_local QHash<qint64, int> offsets;
    // The hours a result reads again and again answer from a small table before the hash.
    struct Recent {
        qint64 key = std::numeric_limits<qint64>::min();
        int offset = 0;
    };
    static thread_local std::array<Recent, 4096> recent;
    const qint64 key = d.toJulianDay() * 24 + t.hour();
    Recent& r = recent[size_t(quint64(key) % recent.size())];
    if (r.key == key) return r.offset;
    auto it = offsets.constFind(key);
    if (it != offsets.constEnd()) {
        r = {key, *it};
        return *it;
    }
    const QDateTime local(d, t);
    // A time the clocks skipped (summer time began) still names a moment: read it with the
    // offset in force before the change, as the clock would have shown without the jump.
    const int offset = local.isValid() ? local.offsetFromUtc()
                                       : QDateTime(d, t, Qt::UTC).addDays(-1).toLocalTime().offsetFromUtc();
    if (offsets.size() > 100000) offsets.clear();
    offsets.insert(key, offset);
    r = {key, offset};
    return offset;
}

QDateTime localDateTime(const QDate& d, const QTime& t) {
    return QDateTime(d, t, Qt::OffsetFromUTC, localOffset(d, t));
}

template <typename Ch>
int twoDigits(const Ch* p) {
    const unsigned a = unsigned(p[0]) - '0', b = unsigned(p[1]) - '0';
    if (a > 9 || b > 9) return -1;
    return int(a * 10 + b);
}

// "yyyy-MM-dd HH:mm:ss" or "yyyy-MM-dd" in 8- or 16-bit characters; false for anything else.
template <typename Ch>
bool readFixedParts(const Ch* p, int n, QDate& date, QTime& time) {
    if ((n != 19 && n != 10) || p[4] != '-' || p[7] != '-') return false;
    const int y1 = twoDigits(p), y2 = twoDigits(p + 2), mo = twoDigits(p + 5), d = twoDigits(p + 8);
    if (y1 < 0 || y2 < 0 || mo < 0 || d < 0) return false;
    date = QDate(y1 * 100 + y2, mo, d);
    if (!date.isValid()) return false;
    if (n == 10) {
        time = QTime(0, 0);
        return true;
    }
    if (p[10] != ' ' || p[13] != ':' || p[16] != ':') return false;
    const int h = twoDigits(p + 11), mi = twoDigits(p + 14), sec = twoDigits(p + 17);
    if (h < 0 || mi < 0 || sec < 0) return false;
    time = QTime(h, mi, sec);
    return time.isValid();
}

template <typename Ch>
QDateTime readFixedDate(const Ch* p, int n) {
    QDate date;
    QTime time;
    return readFixedParts(p, n, date, time) ? localDateTime(date, time) : QDateTime();
}

} // namespace

QString translate(const QString& sql) {
    QVector<Token> t = tokenize(sql);
    bool changed = false;
    for (int i = 0; i < t.size(); ++i) {
        if (t[i].kind != Token::Word) continue;
        if (isWord(t[i], "left") || isWord(t[i], "right")) {
            int n = nextSolid(t, i + 1);
            int p = prevSolid(t, i - 1);
            if (n < t.size() && isPunct(t[n], '(') && !(p >= 0 && isPunct(t[p], '.'))) {
                t[i].text = QStringLiteral("jet_") + t[i].text.toLower();
                changed = true;
            }
        }
    }
    // Later selects first, so that the positions of earlier ones stay valid.
    for (int i = int(t.size()) - 1; i >= 0; --i) {
        if (isWord(t[i], "select")) {
            int k = nextSolid(t, i + 1);
            if (k < t.size() && (isWord(t[k], "top") || isWord(t[k], "distinct") || isWord(t[k], "all"))) {
                rewriteTop(t, i);
                changed = true;
            }
        }
    }
    if (!changed) return sql;
    QString out;
    out.reserve(sql.size() + 32);
    for (const Token& k : t)
        out += k.prefix + k.text + k.suffix;
    return out;
}

void registerFunctions(sqlite3* handle) {
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function_v2(handle, "len", 1, flags, nullptr, fnLen, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(handle, "jet_left", 2, flags, nullptr, fnLeft, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(handle, "jet_right", 2, flags, nullptr, fnRight, nullptr, nullptr, nullptr);
}

int writeDateText(const QDateTime& dt, char* out) {
    if (!dt.isValid()) return 0;
    // Written by hand: the general formatter is a large part of the cost of an append.
    const QDate d = dt.date();
    const QTime t = dt.time();
    const int y = d.year();
    if (y < 1000 || y > 9999) return -1;
    auto put = [&](int pos, int v) {
        out[pos] = char('0' + v / 10);
        out[pos + 1] = char('0' + v % 10);
    };
    put(0, y / 100);
    put(2, y % 100);
    out[4] = '-';
    put(5, d.month());
    out[7] = '-';
    put(8, d.day());
    out[10] = ' ';
    put(11, t.hour());
    out[13] = ':';
    put(14, t.minute());
    out[16] = ':';
    put(17, t.second());
    return 19;
}

QDateTime readDateText(const QString& text) {
    return readFixedDate(reinterpret_cast<const char16_t*>(text.constData()), int(text.size()));
}

QDateTime readDateText(const char* utf8, int bytes) { return readFixedDate(utf8, bytes); }

bool readDateStamp(const char* utf8, int bytes, qint64* utcMsecs, int* offsetSeconds) {
    QDate date;
    QTime time;
    if (!readFixedParts(utf8, bytes, date, time)) return false;
    const int offset = localOffset(date, time);
    constexpr qint64 unixEpochDay = 2440588;
    *utcMsecs = (date.toJulianDay() - unixEpochDay) * 86400000 + time.msecsSinceStartOfDay() - qint64(offset) * 1000;
    *offsetSeconds = offset;
    return true;
}

QVariant bindable(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return dateTimeText(v.toDateTime());
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
    case QMetaType::Bool:
        return qint64(v.toBool() ? 1 : 0);
    default:
        return v;
    }
}

} // namespace db::jet
