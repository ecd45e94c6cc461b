#include "platform/db/jet.h"

#include "platform/db/field.h"

#include <sqlite3.h>

#include <QHash>
#include <QTimeZone>
#include <QVector>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#ifdef __GLIBC__
#include <unistd.h> // environ
#endif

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

constexpr qint64 unixEpochDay = 2440588;

int systemOffset(const QDate& d, const QTime& t) {
    const QDateTime local(d, t);
    // A time the clocks skipped (summer time began) still names a moment: read it with the
    // offset in force before the change, as the clock would have shown without the jump.
    return local.isValid() ? local.offsetFromUtc()
                           : QDateTime(d, t, Qt::UTC).addDays(-1).toLocalTime().offsetFromUtc();
}

// The local zone's offsets as the system gives them, learnt as dates are read (again when
// TZ changes). Away from a change of the clocks every local time of a stretch has the same
// offset: such a stretch, up to half a year either side of a date read, kept two days clear
// of every change the zone's list names and checked against the system every fifteen days
// and at both ends, answers a look-up with two comparisons. Near a change, where the checks
// disagree (a change the list lacks), before 1900 and after 2200, the offset is asked of the
// system once per date and hour (the first time seen in an hour answers for the whole hour).
struct LocalZone {
    struct Span {
        qint64 lo, hi; // local hours since the start of the calendar, both included
        int offset;
        bool exact; // false: asked per hour
    };
    struct Entry {
        qint32 key;
        qint32 offset;
    };
    static constexpr int kBits = 16;
    static constexpr qint64 kEpochHours = unixEpochDay * 24;
    static constexpr qint64 kClear = 48, kReach = 183 * 24, kStep = 15 * 24;

#ifdef __GLIBC__
    // The first entry that begins "TZ=", four entries a step: while TZ is unset this runs at
    // every date.
    static char** tzEntry(char** e) {
        for (;; e += 4) {
            for (int k = 0; k < 4; ++k) {
                const char* s = e[k];
                if (!s) return nullptr;
                if (s[0] == 'T' && s[1] == 'Z' && s[2] == '=') return e + k;
            }
        }
    }
#endif
    // Where TZ stood in the environment when last found: while that place holds the same entry
    // the look-up is not repeated (setting, replacing or removing it changes the entry there;
    // its text is compared by the caller). Without TZ the environment is looked through each
    // time: TZ set with other variables removed and put back can leave its length and its end
    // as they were, so nothing short of looking tells that it came.
    struct Seen {
        char** env = nullptr;
        size_t at = 0;
        const char* entry = nullptr; // the TZ entry; null when there was none
    } seen;
    const char* tzVariable() {
#ifdef __GLIBC__
        char** env = environ;
        if (env && env == seen.env && seen.entry) {
            const char* e = env[seen.at];
            if (e == seen.entry && e[0] == 'T' && e[1] == 'Z' && e[2] == '=') return e + 3;
        }
        seen = {};
        seen.env = env;
        char** found = env ? tzEntry(env) : nullptr;
        if (!found) return nullptr;
        seen.at = size_t(found - env);
        seen.entry = *found;
        return *found + 3;
#else
        return std::getenv("TZ");
#endif
    }

    std::string tz;
    quint64 generation = 1;
    bool hasTz = false;
    bool built = false;
    qint64 first = 0, end = 0; // the hours spans may cover
    std::vector<qint64> cuts;  // the listed changes, as local hours (within a day)
    std::vector<Span> spans;   // ordered, apart
    size_t last = 0;
    // The offset of each run of 256 hours from first on that one exact span holds whole.
    static constexpr int kBucketBits = 8;
    static constexpr qint32 kUnknown = std::numeric_limits<qint32>::min();
    std::vector<qint32> byBucket;
    std::unique_ptr<Entry[]> recent;
    QHash<qint64, int> offsets;

    static int slowAtHour(qint64 hourKey) {
        return systemOffset(QDate::fromJulianDay(hourKey / 24), QTime(int(hourKey % 24), 0));
    }

    void build() {
        built = true;
        cuts.clear();
        spans.clear();
        byBucket.clear();
        last = 0;
        recent.reset();
        offsets.clear();
        const QDateTime from(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC), to(QDate(2200, 1, 1), QTime(0, 0), Qt::UTC);
        first = from.toMSecsSinceEpoch() / 3600000 + kEpochHours + kClear;
        end = to.toMSecsSinceEpoch() / 3600000 + kEpochHours - kClear;
        const QTimeZone zone = QTimeZone::systemTimeZone();
        if (!zone.isValid()) {
            end = first - 1; // nothing known: every hour is asked
            return;
        }
        byBucket.assign(size_t((end - first) >> kBucketBits) + 1, kUnknown);
        for (const QTimeZone::OffsetData& t : zone.transitions(from, to)) {
            const qint64 ms = t.atUtc.toMSecsSinceEpoch();
            cuts.push_back(ms / 3600000 - (ms % 3600000 < 0) + kEpochHours);
        }
        std::sort(cuts.begin(), cuts.end());
    }

    // The stretch around an hour no span holds, added to the spans.
    const Span* learn(qint64 key, size_t at) {
        if (key < first || key > end) return nullptr;
        qint64 lo = std::max(key - kReach, first), hi = std::min(key + kReach, end);
        if (at > 0) lo = std::max(lo, spans[at - 1].hi + 1);
        if (at < spans.size()) hi = std::min(hi, spans[at].lo - 1);
        auto next = std::upper_bound(cuts.begin(), cuts.end(), key);
        bool exact = true;
        if (next != cuts.end() && *next - kClear <= key) {
            // Near a change: the hours around it are asked one by one.
            lo = std::max(lo, *next - kClear);
            hi = std::min(hi, *next + kClear);
            exact = false;
        } else if (next != cuts.begin() && *(next - 1) + kClear >= key) {
            lo = std::max(lo, *(next - 1) - kClear);
            hi = std::min(hi, *(next - 1) + kClear);
            exact = false;
        } else {
            if (next != cuts.end()) hi = std::min(hi, *next - kClear - 1);
            if (next != cuts.begin()) lo = std::max(lo, *(next - 1) + kClear + 1);
        }
        int offset = 0;
        if (exact) {
            offset = slowAtHour(lo);
            for (qint64 h = lo + kStep; exact && h < hi; h += kStep)
                exact = slowAtHour(h) == offset;
            exact = exact && slowAtHour(hi) == offset;
        }
        spans.insert(spans.begin() + qsizetype(at), Span{lo, hi, offset, exact});
        last = at;
        if (exact)
            for (qint64 b = ((lo - first) >> kBucketBits) + 1; ((b + 1) << kBucketBits) - 1 <= hi - first; ++b)
                byBucket[size_t(b)] = offset;
        return &spans[at];
    }

    template <typename Slow>
    int offsetAt(qint64 hourKey, Slow slow) {
        if (!built) build();
        if (hourKey >= first && hourKey <= end) {
            const qint32 known = byBucket[size_t((hourKey - first) >> kBucketBits)];
            if (known != kUnknown) return known;
        }
        const Span* s = spans.empty() ? nullptr : &spans[last];
        if (!s || hourKey < s->lo || hourKey > s->hi) {
            auto it = std::upper_bound(spans.begin(), spans.end(), hourKey,
                                       [](qint64 k, const Span& x) { return k < x.lo; });
            if (it != spans.begin() && hourKey <= (it - 1)->hi) {
                last = size_t(it - 1 - spans.begin());
                s = &*(it - 1);
            } else {
                s = learn(hourKey, size_t(it - spans.begin()));
            }
        }
        if (s && s->exact) return s->offset;
        if (!recent) {
            recent = std::make_unique<Entry[]>(size_t(1) << kBits);
            for (size_t i = 0; i < (size_t(1) << kBits); ++i)
                recent[i] = {std::numeric_limits<qint32>::min(), 0};
        }
        const bool fits = hourKey > std::numeric_limits<qint32>::min() &&
                          hourKey <= std::numeric_limits<qint32>::max();
        Entry& r = recent[(quint32(hourKey) * 2654435761u) >> (32 - kBits)];
        if (fits && r.key == qint32(hourKey)) return r.offset;
        int offset;
        auto found = offsets.constFind(hourKey);
        if (found != offsets.constEnd()) {
            offset = *found;
        } else {
            offset = slow();
            if (offsets.size() > 100000) offsets.clear();
            offsets.insert(hourKey, offset);
        }
        if (fits) r = {qint32(hourKey), offset};
        return offset;
    }

    // What was learnt is dropped when the process changes its zone. Called per date a
    // text is parsed into, so an unchanged zone costs a compare and no copy.
    void noticeChange() {
        const char* now = tzVariable();
        // tz holds no NUL: compared as C texts, in one pass.
        if ((now != nullptr) == hasTz && (!now || std::strcmp(tz.c_str(), now) == 0)) return;
        changedTo(now);
    }
    // Out of the way of the check above.
    Q_NEVER_INLINE void changedTo(const char* now) {
        hasTz = now != nullptr;
        tz = now ? now : "";
        built = false;
        // Numbered across threads, so that one number never names two zones.
        static std::atomic<quint64> generations{1};
        generation = ++generations;
    }
};

LocalZone& localZone() {
    static thread_local LocalZone zone;
    return zone;
}

template <typename Ch>
int twoDigits(const Ch* p) {
    const unsigned a = unsigned(p[0]) - '0', b = unsigned(p[1]) - '0';
    if (a > 9 || b > 9) return -1;
    return int(a * 10 + b);
}

struct Civil {
    int y, mo, d, h, mi, s;
    qint64 days; // since 1970-01-01
};

// "yyyy-MM-dd HH:mm:ss" or "yyyy-MM-dd" in 8- or 16-bit characters, read by hand (a result
// reads one per cell) and checked as the calendar checks it; false for anything else.
template <typename Ch>
bool readFixedParts(const Ch* p, int n, Civil& c) {
    if ((n != 19 && n != 10) || p[4] != '-' || p[7] != '-') return false;
    const int y1 = twoDigits(p), y2 = twoDigits(p + 2), mo = twoDigits(p + 5), d = twoDigits(p + 8);
    if (y1 < 0 || y2 < 0 || mo < 0 || d < 0) return false;
    const int y = y1 * 100 + y2;
    static constexpr int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > monthDays[mo - 1] + (mo == 2 && leap)) return false;
    int h = 0, mi = 0, sec = 0;
    if (n == 19) {
        if (p[10] != ' ' || p[13] != ':' || p[16] != ':') return false;
        h = twoDigits(p + 11), mi = twoDigits(p + 14), sec = twoDigits(p + 17);
        if (h < 0 || mi < 0 || sec < 0 || h > 23 || mi > 59 || sec > 59) return false;
    }
    const int yy = y - (mo <= 2);
    const int era = yy / 400;
    const int yoe = yy - era * 400;
    const int doy = (153 * (mo + (mo > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    c = {y, mo, d, h, mi, sec, qint64(era) * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468};
    return true;
}

int localOffset(const Civil& c) {
    return localZone().offsetAt((c.days + unixEpochDay) * 24 + c.h,
                                [&] { return systemOffset(QDate(c.y, c.mo, c.d), QTime(c.h, c.mi, c.s)); });
}

template <typename Ch>
QDateTime readFixedDate(const Ch* p, int n) {
    Civil c;
    if (!readFixedParts(p, n, c)) return {};
    return QDateTime(QDate(c.y, c.mo, c.d), QTime(c.h, c.mi, c.s), Qt::OffsetFromUTC, localOffset(c));
}

} // namespace

QString translate(const QString& sql) {
    QVector<Token> t = tokenize(sql);
    bool changed = false;
    for (int i = 0; i < t.size(); ++i) {
        if (t[i].kind != Token::Word) continue;
        // len() is the built-in length(), which an index on an expression can match.
        if (isWord(t[i], "len")) {
            int n = nextSolid(t, i + 1);
            int p = prevSolid(t, i - 1);
            if (n < t.size() && isPunct(t[n], '(') && !(p >= 0 && isPunct(t[p], '.'))) {
                t[i].text = QStringLiteral("length");
                changed = true;
            }
            continue;
        }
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

void noticeZoneChange() { localZone().noticeChange(); }

quint64 zoneGeneration() {
    LocalZone& zone = localZone();
    zone.noticeChange();
    return zone.generation;
}

QDateTime readDateText(const QString& text) {
    noticeZoneChange();
    return readFixedDate(reinterpret_cast<const char16_t*>(text.constData()), int(text.size()));
}

QDateTime readDateText(const char* utf8, int bytes) { return readFixedDate(utf8, bytes); }

void localStamp(const QDate& date, const QTime& time, qint64* utcMsecs, int* offsetSeconds) {
    localZone().noticeChange();
    localStampInZone(date, time, utcMsecs, offsetSeconds);
}

void localStampInZone(const QDate& date, const QTime& time, qint64* utcMsecs, int* offsetSeconds) {
    const int h = time.hour(), mi = time.minute(), sec = time.second();
    const Civil c{date.year(), date.month(), date.day(), h, mi, sec, date.toJulianDay() - unixEpochDay};
    const qint64 local = ((c.days * 24 + h) * 60 + mi) * 60 + sec;
    *offsetSeconds = localOffset(c);
    *utcMsecs = (local - *offsetSeconds) * 1000 + time.msec();
}

bool readDateStamp(const char* utf8, int bytes, qint64* utcMsecs, int* offsetSeconds) {
    Civil c;
    if (!readFixedParts(utf8, bytes, c)) return false;
    const int offset = localOffset(c);
    *utcMsecs = c.days * 86400000 + qint64(c.h * 3600 + c.mi * 60 + c.s - offset) * 1000;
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
