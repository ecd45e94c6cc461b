#include "platform/db/columns.h"
#include "platform/db/connection.h"
#include "platform/db/memtable.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"
#include "sql_helpers.h"
#include "support/dbfixture.h"

#include <QStringDecoder>

#include <cstdlib>
#include <cstring>
#include <functional>

#include <algorithm>
#include <ctime>
#include <numeric>

using db::Query;

TEST_F(DbTest, VeryLongTextsKeepEveryCharacterThroughReadEditAndSort) {
    conn->exec("create table t_long (id INTEGER PRIMARY KEY, bz TEXT)");
    // Longer than a text slot can name: kept aside, read and sorted as any other text.
    const QString huge = QString(QStringLiteral("备注")).repeated(9 * 1024 * 1024);
    const QString big = QString(QLatin1Char('x')).repeated(100000);
    db::Statement ins(conn->handle(), QStringLiteral("insert into t_long (id, bz) values (?, ?)"));
    for (const auto& [id, text] : {std::pair{1, huge}, std::pair{2, big}, std::pair{3, QStringLiteral("A")}}) {
        ins.reset();
        ins.bind(1, qint64(id));
        ins.bind(2, text);
        ins.run();
    }
    Query q;
    openSql(q, "select * from t_long order by id");
    ASSERT_EQ(q.recordCount(), 3);
    EXPECT_EQ(q.fieldByName("bz").asString(), huge);
    q.next();
    EXPECT_EQ(q.fieldByName("bz").asString(), big);
    q.setSort("bz");
    EXPECT_EQ(q.value(0, 0).toLongLong(), 3);
    EXPECT_EQ(q.value(1, 0).toLongLong(), 2);
    EXPECT_EQ(q.value(2, 0).toLongLong(), 1);

    q.first();
    q.edit();
    q.fieldByName("bz").setAsString(huge + QStringLiteral("尾"));
    q.post();
    EXPECT_EQ(q.fieldByName("bz").asString().size(), huge.size() + 1);
    EXPECT_EQ(scalar("select length(bz) from t_long where id=3").toLongLong(), huge.size() + 1);
}

TEST_F(DbTest, ColumnOfNullsReadsAsNullsAndSortsFirst) {
    conn->exec("create table t_null (id INTEGER PRIMARY KEY, bz TEXT, je REAL, rq DATETIME)");
    conn->exec("insert into t_null (id) values (1), (2), (3)");
    Query q;
    openSql(q, "select * from t_null order by id");
    for (int r = 0; r < 3; ++r)
        for (int c = 1; c < 4; ++c)
            EXPECT_FALSE(q.value(r, c).isValid()) << r << "," << c;
    EXPECT_TRUE(q.fieldByName("bz").isNull());
    EXPECT_EQ(q.fieldByName("je").asFloat(), 0);
    EXPECT_EQ(q.sum("je"), 0);
    q.setSort("bz DESC, je");
    EXPECT_EQ(q.value(0, 0).toLongLong(), 1); // all equal: the loaded order holds
    EXPECT_EQ(q.value(2, 0).toLongLong(), 3);
    q.setRecNo(2);
    q.edit();
    q.fieldByName("bz").setAsString("有");
    q.post();
    q.setSort("bz DESC");
    EXPECT_EQ(q.value(0, 0).toLongLong(), 2);
}

TEST_F(DbTest, RequeryWithAnotherColumnListReadsTheNewColumns) {
    conn->exec("create table t_cols (id INTEGER PRIMARY KEY, a TEXT, b REAL, c DATETIME)");
    conn->exec("insert into t_cols values (1, '甲', 1.5, '2026-01-02 03:04:05'), (2, '乙', 2.5, null)");
    Query q;
    openSql(q, "select * from t_cols order by id");
    ASSERT_EQ(q.fieldCount(), 4);
    q.close();
    q.sql().clear();
    q.sql().add("select c, id from t_cols order by id desc");
    q.open();
    ASSERT_EQ(q.fieldCount(), 2);
    EXPECT_EQ(q.value(0, 0), QVariant());
    EXPECT_EQ(q.value(0, 1).toLongLong(), 2);
    EXPECT_EQ(q.value(1, 0).toDateTime(), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));

    // Reopened while open (the buffers are refilled), now with more columns than before.
    q.sql().clear();
    q.sql().add("select id, a, b, c, a || b as ab from t_cols order by id");
    q.requery();
    ASSERT_EQ(q.fieldCount(), 5);
    EXPECT_EQ(q.value(1, 1).toString(), "乙");
    EXPECT_EQ(q.value(1, 2).toDouble(), 2.5);
    EXPECT_EQ(q.value(0, 4).toString(), "甲1.5");
}

TEST_F(DbTest, DatesBefore1970AndAfter2038RoundTrip) {
    conn->exec("create table t_dates (id INTEGER PRIMARY KEY, rq DATETIME)");
    const QStringList texts = {"1900-01-01 00:00:00", "1969-12-31 23:59:59", "1970-01-01 00:00:00",
                               "2038-01-19 03:14:08", "2100-02-28 12:00:00", "9999-12-31 23:59:59"};
    for (int i = 0; i < texts.size(); ++i)
        conn->exec(QStringLiteral("insert into t_dates values (%1, '%2')").arg(i + 1).arg(texts[i]));
    Query q;
    openSql(q, "select * from t_dates order by id");
    ASSERT_EQ(q.recordCount(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        const QDateTime dt = q.value(i, 1).toDateTime();
        EXPECT_EQ(db::dateTimeText(dt), texts[i]);
        EXPECT_EQ(dt, QDateTime::fromString(texts[i], "yyyy-MM-dd HH:mm:ss")) << texts[i].toStdString();
    }
    q.setSort("rq DESC");
    EXPECT_EQ(q.value(0, 0).toLongLong(), 6);
    EXPECT_EQ(q.value(5, 0).toLongLong(), 1);

    // Written back unchanged, and a date set by hand keeps its zone.
    q.setSort("");
    q.first();
    q.edit();
    q.fieldByName("rq").setAsDateTime(QDateTime(QDate(1850, 6, 1), QTime(1, 2, 3), Qt::UTC));
    q.post();
    EXPECT_EQ(q.fieldByName("rq").asDateTime().timeSpec(), Qt::UTC);
    EXPECT_EQ(scalar("select rq || '' from t_dates where id=1").toString(), "1850-06-01 01:02:03");
    EXPECT_EQ(scalar("select rq || '' from t_dates where id=2").toString(), "1969-12-31 23:59:59");
}

// Dates read in the local zone carry the offset the system gives that local time, on
// both sides of each change of the clocks (China kept summer time 1986-1991, New York
// changes twice a year), before 1900 and after 2200; a process that changes TZ reads
// with the new zone.
TEST_F(DbTest, DatesTakeTheLocalOffsetOfTheirZoneAndTime) {
    conn->exec("create table t_local (id INTEGER PRIMARY KEY, rq DATETIME)");
    const QStringList texts = {"1899-06-01 12:00:00", "1986-05-03 23:00:00", "1986-05-04 01:59:59",
                               "1986-05-04 03:00:00", "1986-09-14 00:30:00", "1986-09-14 01:30:00",
                               "1986-09-14 03:00:00", "1988-07-01 12:00:00", "1991-09-15 12:00:00",
                               "2021-03-14 01:59:59", "2021-03-14 03:00:00", "2021-11-07 00:59:59",
                               "2021-11-07 02:00:00", "2026-12-31 23:59:59", "2150-07-01 12:00:00",
                               "2201-01-01 00:00:00"};
    for (int i = 0; i < texts.size(); ++i)
        conn->exec(QStringLiteral("insert into t_local values (%1, '%2')").arg(i + 1).arg(texts[i]));
    KeptZoneVariable tz;
    for (const char* zone : {"UTC", "Asia/Shanghai", "America/New_York", "UTC"}) {
        tz.set(zone);
        Query q;
        openSql(q, "select * from t_local order by id");
        ASSERT_EQ(q.recordCount(), texts.size());
        for (int i = 0; i < texts.size(); ++i) {
            const QDateTime dt = q.value(i, 1).toDateTime();
            const QDateTime local = QDateTime::fromString(texts[i], "yyyy-MM-dd HH:mm:ss");
            EXPECT_EQ(db::dateTimeText(dt), texts[i]) << zone;
            EXPECT_EQ(dt.offsetFromUtc(), local.offsetFromUtc()) << zone << " " << texts[i].toStdString();
            EXPECT_EQ(dt.toMSecsSinceEpoch(), local.toMSecsSinceEpoch()) << zone << " " << texts[i].toStdString();
        }
    }
}

// Local values the program makes are stored through the learnt offsets: the same moment
// and local time as Qt gives them, near the changes of the clocks too, in every zone.
TEST(MemTableStorage, LocalValuesKeepTheirMomentInEveryZone) {
    KeptZoneVariable tz;
    const QStringList texts = {"1899-06-01 12:00:00", "1986-05-04 01:59:59", "1986-09-14 01:30:00",
                               "1988-07-01 12:00:00", "2021-03-14 01:59:59", "2021-03-14 03:00:00",
                               "2021-11-07 02:00:00", "2026-12-31 23:59:59", "2150-07-01 12:00:00"};
    for (const char* zone : {"UTC", "Asia/Shanghai", "America/New_York", "Europe/Berlin"}) {
        tz.set(zone);
        for (const QString& text : texts) {
            const QDateTime local = QDateTime::fromString(text, "yyyy-MM-dd HH:mm:ss");
            db::MemTable t;
            t.addField("a", db::FieldType::DateTime);
            t.createDataSet();
            t.open();
            t.append();
            t.fieldByName("a").setAsDateTime(local);
            t.post();
            const QDateTime back = t.value(0, 0).toDateTime();
            EXPECT_EQ(back.toMSecsSinceEpoch(), local.toMSecsSinceEpoch()) << zone << " " << text.toStdString();
            EXPECT_EQ(back.timeSpec(), Qt::LocalTime);
            EXPECT_EQ(db::dateTimeText(back), text) << zone;
        }
    }
}

namespace {
// Rows handed over as they are, without the fields' normalising, as a loader does.
struct RawTable : db::MemTable {
    using db::MemTable::setRows;
};
} // namespace

TEST(MemTableStorage, ValuesKeepTheirExactKind) {
    const QVariantList values = {QVariant(),
                                 QVariant(QString()),
                                 QVariant(QStringLiteral("")),
                                 QVariant(qint64(-5)),
                                 QVariant(2.25),
                                 QVariant(QByteArray("\0\1", 2)),
                                 QVariant(QDate(2020, 1, 1)),
                                 QVariant(QDateTime(QDate(2020, 1, 1), QTime(1, 0), Qt::OffsetFromUTC, 3600)),
                                 QVariant(QDateTime(QDate(2020, 1, 1), QTime(1, 0)))};
    for (const QVariant& v : values) {
        RawTable t;
        t.addField("a", db::FieldType::Text);
        t.createDataSet();
        t.setRows({{v}});
        t.open();
        const QVariant back = t.value(0, 0);
        EXPECT_EQ(back.typeId(), v.typeId()) << v.typeName();
        EXPECT_EQ(back.isValid(), v.isValid());
        if (v.typeId() == QMetaType::QString) {
            EXPECT_EQ(back.toString().isNull(), v.toString().isNull());
        }
        if (v.typeId() == QMetaType::QDateTime) {
            EXPECT_EQ(back.toDateTime(), v.toDateTime());
            EXPECT_EQ(back.toDateTime().timeSpec(), v.toDateTime().timeSpec());
            EXPECT_EQ(back.toDateTime().offsetFromUtc(), v.toDateTime().offsetFromUtc());
        } else {
            EXPECT_EQ(back, v) << v.typeName();
        }
    }
}

// Texts come back character for character: a byte-order mark or a zero-width space after
// the first non-ASCII character, invalid UTF-8 replaced as a whole read would replace it,
// characters outside the basic plane, an empty text apart from a missing one.
TEST_F(DbTest, TextsComeBackCharacterForCharacter) {
    conn->exec("create table t_chars (id INTEGER PRIMARY KEY, bz TEXT)");
    const QStringList texts = {QStringLiteral("abc\uFEFFdef"), QStringLiteral("\uFEFF开头"),
                               QStringLiteral("名\uFEFF称"), QStringLiteral("𠀀𝄞 a"), QStringLiteral("")};
    db::Statement ins(conn->handle(), QStringLiteral("insert into t_chars (id, bz) values (?, ?)"));
    for (int i = 0; i < texts.size(); ++i) {
        ins.reset();
        ins.bind(1, qint64(i + 1));
        ins.bind(2, texts[i]);
        ins.run();
    }
    conn->exec("insert into t_chars (id, bz) values (10, null), (11, cast(x'61ff62e4b8' as text))");
    Query q;
    openSql(q, "select bz from t_chars order by id");
    ASSERT_EQ(q.recordCount(), texts.size() + 2);
    for (int i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(q.value(i, 0).toString(), texts[i]) << i;
        EXPECT_FALSE(q.value(i, 0).toString().isNull()) << i;
    }
    EXPECT_FALSE(q.value(texts.size(), 0).isValid());
    const QByteArray bad("a\xff" "b\xe4\xb8", 5);
    EXPECT_EQ(q.value(texts.size() + 1, 0).toString(), QString::fromUtf8(bad));
}

// ASCII runs of every length up to past two wide steps, alone and with a Chinese character
// at each place, read back unit for unit.
TEST_F(DbTest, AsciiRunsOfEveryLengthReadBackWithAChineseCharacterAnywhere) {
    conn->exec("create table t_runs (id INTEGER PRIMARY KEY, bz TEXT)");
    QStringList texts;
    const QString ascii = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_. abcdefgh");
    for (int n = 0; n <= 40; ++n) {
        const QString run = ascii.left(n);
        texts << run;
        for (int at = 0; at <= n; at += 3)
            texts << run.left(at) + QStringLiteral("中") + run.mid(at);
    }
    db::Statement ins(conn->handle(), QStringLiteral("insert into t_runs (id, bz) values (?, ?)"));
    for (int i = 0; i < texts.size(); ++i) {
        ins.reset();
        ins.bind(1, qint64(i + 1));
        ins.bind(2, texts[i]);
        ins.run();
    }
    Query q;
    openSql(q, "select bz from t_runs order by id");
    ASSERT_EQ(q.recordCount(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        const QString got = q.value(i, 0).toString();
        EXPECT_EQ(got, texts[i]) << i;
        EXPECT_FALSE(got.isNull()) << i;
    }
}

// Malformed UTF-8 in a stored text reads as a whole read of it reads: overlong forms,
// encoded surrogates, code points past the last plane, cut-off and stray bytes, each
// alone, after a long ASCII run and before well-formed text.
TEST_F(DbTest, MalformedTextsReadAsAWholeReadReadsThem) {
    // A byte-order mark at the start is a character of the text too.
    auto wholeRead = [](const QByteArray& b) {
        QStringDecoder dec(QStringDecoder::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        return QString(dec(b));
    };
    conn->exec("create table t_bytes (id INTEGER PRIMARY KEY, bz TEXT)");
    const QList<QByteArray> cases = {
        "\xc0\xaf", "\xc1\xbf", "\xe0\x80\xaf", "\xed\xa0\x80", "\xed\xbf\xbf", "\xf0\x80\x80\xaf",
        "\xf4\x90\x80\x80", "\xf5\x80\x80\x80", "\x80", "\xbf\xbf", "\xe4\xb8", "\xf0\x9f\x98",
        "\xc3", "\xc3\xa9", "\xf0\x9f\x98\x80", "\xf4\x8f\xbf\xbf", "\xef\xbf\xbf", "\xef\xbb\xbf",
        "\xe4\xb8\xad\xef\xbb\xbf\xe6\x96\x87", "\xe4\xb8\xad\xff\xe6\x96\x87\xc3\xa9",
        "\xe4\xb8\xad\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80",
        // Chinese text with two-byte, four-byte and plain characters between, and a cut-off end.
        "\xc3\xa9\xe4\xb8\xad", "\xe4\xb8\xad\xc3\xa9\xe4\xb8\xad",
        "\xe4\xb8\xad" "A\xf0\x9f\x98\x80\xe4\xb8\xad", "\xe4\xb8\xad\xe6\x96\x87\xe4\xb8"};
    QList<QByteArray> stored;
    for (const QByteArray& c : cases) {
        stored << c << "abcdefghijklmnopqrstuvwxyz0123456789" + c + "\xe5\x90\x8d\xe7\xa7\xb0 tail";
    }
    db::Statement ins(conn->handle(), QStringLiteral("insert into t_bytes (id, bz) values (?, cast(? as text))"));
    for (int i = 0; i < stored.size(); ++i) {
        ins.reset();
        ins.bind(1, qint64(i + 1));
        ins.bind(2, stored[i]);
        ins.run();
    }
    Query q;
    openSql(q, "select bz from t_bytes order by id");
    ASSERT_EQ(q.recordCount(), stored.size());
    for (int i = 0; i < stored.size(); ++i)
        EXPECT_EQ(q.value(i, 0).toString(), wholeRead(stored[i])) << stored[i].toHex().toStdString();
}

// Saved lines carry every kind of cell as it is: null apart from an empty text, texts
// outside ASCII, integers, numbers, and dates; edited and removed lines too.
TEST_F(DbTest, SavedLinesKeepEveryKindOfValue) {
    conn->exec("create table t_lines (id INTEGER PRIMARY KEY AUTOINCREMENT, bz TEXT, xh INTEGER, je REAL, "
               "rq DATETIME)");
    conn->exec("insert into t_lines (bz, xh) values ('old', 1), ('gone', 2)");
    Query src;
    openSql(src, "select * from t_lines order by id");
    db::MemTable lines;
    lines.loadFrom(src);
    const QString longText = QStringLiteral("螺丝x").repeated(40000);
    struct Line {
        QVariant bz, xh, je, rq;
        const char* stored;
    };
    const QVector<Line> added = {
        {QVariant(), QVariant(), QVariant(), QVariant(), "null|null|null|null"},
        {QStringLiteral(""), qint64(0), 0.0, QVariant(), "text|integer|real|null"},
        {QStringLiteral("不锈钢\uFEFF螺丝 A"), qint64(-7), 2.5,
         QDateTime(QDate(1988, 7, 1), QTime(10, 30)), "text|integer|real|text"},
        {longText, qint64(1) << 40, 1e-9, QDateTime(QDate(2040, 1, 1), QTime(0, 0), Qt::UTC),
         "text|integer|real|text"},
    };
    for (const Line& l : added) {
        lines.append();
        const QVariant values[] = {l.bz, l.xh, l.je, l.rq};
        for (int c = 0; c < 4; ++c)
            if (values[c].isValid()) lines.setCurrentValue(c + 1, values[c]);
        lines.post();
    }
    lines.first();
    lines.edit();
    lines.fieldByName("bz").setAsString(QStringLiteral("新"));
    lines.post();
    lines.next();
    lines.remove();

    conn->beginTrans();
    lines.applyChanges(*conn, "t_lines");
    conn->commitTrans();
    EXPECT_EQ(scalar("select group_concat(bz, ',') from t_lines where id <= 2").toString(), QStringLiteral("新"));
    Query back;
    openSql(back, "select * from t_lines where id > 2 order by id");
    ASSERT_EQ(back.recordCount(), added.size());
    Query kinds;
    openSql(kinds, "select typeof(bz) || '|' || typeof(xh) || '|' || typeof(je) || '|' || typeof(rq) as kinds "
                   "from t_lines where id > 2 order by id");
    for (int i = 0; i < added.size(); ++i) {
        const Line& l = added[i];
        EXPECT_EQ(kinds.value(i, 0).toString(), QLatin1String(l.stored)) << i;
        if (l.bz.isValid()) {
            EXPECT_EQ(back.value(i, 1).toString(), l.bz.toString()) << i;
        }
        if (l.xh.isValid()) {
            EXPECT_EQ(back.value(i, 2).toLongLong(), l.xh.toLongLong()) << i;
        }
        if (l.je.isValid()) {
            EXPECT_EQ(back.value(i, 3).toDouble(), l.je.toDouble()) << i;
        }
        if (l.rq.isValid()) {
            EXPECT_EQ(db::dateTimeText(back.value(i, 4).toDateTime()), db::dateTimeText(l.rq.toDateTime()))
                << i;
        }
    }
}

// Text sorts order as a comparison of the folded texts does, also where texts share a long
// start, differ only in length or in a trailing U+0000, or hold characters beyond the basic
// plane beside private-use ones; equal keys keep their loaded order.
TEST(MemTableStorage, TextSortOrdersAsFoldedComparison) {
    const QStringList texts = {
        QStringLiteral("CK01"), QStringLiteral("ck01"), QStringLiteral("CK0"), QStringLiteral("CK01\u0000"),
        QStringLiteral("不锈钢螺丝12"), QStringLiteral("不锈钢螺丝2"), QStringLiteral("不锈钢螺丝"),
        QStringLiteral("共同的开头甲𠀀"), QStringLiteral("共同的开头甲\uE000"), QStringLiteral("共同的开头甲\uFFFD"),
        QStringLiteral("共同的开头甲"), QStringLiteral("ＡＢＣ"), QStringLiteral("ａｂｃ"), QStringLiteral("Straße"),
        QStringLiteral("STRASSE"), QStringLiteral("Ωmega"), QStringLiteral("ωmega"), QStringLiteral("")};
    RawTable t;
    t.addField("a", db::FieldType::Text);
    t.addField("n", db::FieldType::Integer);
    t.createDataSet();
    QVector<QVector<QVariant>> rows;
    for (int i = 0; i < texts.size(); ++i)
        rows.push_back({texts[i], qint64(i)});
    rows.push_back({QVariant(), qint64(texts.size())});
    t.setRows(rows);
    t.open();
    for (const bool desc : {false, true}) {
        QVector<int> expected(rows.size());
        std::iota(expected.begin(), expected.end(), 0);
        auto key = [&](int i) { return rows[i][0].isValid() ? rows[i][0].toString().toCaseFolded() : QString(); };
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
            const bool na = !rows[a][0].isValid(), nb = !rows[b][0].isValid();
            int c = na != nb ? (na ? -1 : 1) : (na ? 0 : key(a).compare(key(b)));
            return desc ? c > 0 : c < 0;
        });
        t.setSort(desc ? "a DESC" : "a");
        QVector<int> got;
        for (int r = 0; r < t.recordCount(); ++r)
            got.push_back(int(t.value(r, 1).toLongLong()));
        EXPECT_EQ(got, expected) << (desc ? "desc" : "asc");
    }
}

// TZ is found at whatever place it takes in the environment, and its absence seen wherever the
// environment ends: variables added one by one before TZ is set move both through every place.
TEST(MemTableStorage, TheZoneVariableIsFoundAtEveryPlace) {
    KeptZoneVariable tz;
    qunsetenv("TZ");
    tzset();
    const int system = QDateTime(QDate(2026, 1, 1), QTime(10, 0)).offsetFromUtc();
    auto offsetRead = [] { return db::parseDateTime(QStringLiteral("2026-01-01 10:00:00")).offsetFromUtc(); };
    QList<QByteArray> added;
    for (int extra = 0; extra < 9; ++extra) {
        EXPECT_EQ(offsetRead(), system) << extra << " added, TZ unset";
        qputenv("TZ", extra % 2 ? "Asia/Tokyo" : "America/New_York");
        tzset();
        EXPECT_EQ(offsetRead(), (extra % 2 ? 9 : -5) * 3600) << extra << " added, TZ set";
        qunsetenv("TZ");
        tzset();
        EXPECT_EQ(offsetRead(), system) << extra << " added, TZ removed";
        added << "INVFREE_TEST_PLACE" + QByteArray::number(extra);
        qputenv(added.last().constData(), "1");
    }
    for (const QByteArray& name : added)
        qunsetenv(name.constData());
}

// A change of TZ is seen however the environment changes around it: set, replaced, removed,
// lengthened, shortened or emptied, other variables added and removed before and after it, its
// text rewritten in place.
TEST(MemTableStorage, DatesFollowEveryChangeOfTheZoneVariable) {
    KeptZoneVariable tz;
    static char inPlace[32] = "TZ=Asia/Tokyo";
    struct Step {
        const char* what;
        std::function<void()> change;
        int hours; // the offset then of 2026-01-01 10:00 local; 99: as Qt reads the zone
    };
    const QList<Step> steps = {
        {"unset", [] { qunsetenv("TZ"); }, 99},
        {"set", [] { qputenv("TZ", "UTC"); }, 0},
        {"replaced", [] { qputenv("TZ", "Asia/Shanghai"); }, 8},
        {"another added", [] { qputenv("INVFREE_TEST_OTHER", "1"); }, 8},
        {"replaced again", [] { qputenv("TZ", "America/New_York"); }, -5},
        {"another removed", [] { qunsetenv("INVFREE_TEST_OTHER"); }, -5},
        {"back to an earlier text", [] { qputenv("TZ", "UTC"); }, 0},
        {"lengthened", [] { qputenv("TZ", "UTC-8"); }, 8},
        {"its last letter changed", [] { qputenv("TZ", "UTC-9"); }, 9},
        {"cut back to its start", [] { qputenv("TZ", "UTC"); }, 0},
        {"emptied", [] { qputenv("TZ", ""); }, 99},
        {"given a text again", [] { qputenv("TZ", "UTC-8"); }, 8},
        {"removed", [] { qunsetenv("TZ"); }, 99},
        {"one more added", [] { qputenv("INVFREE_TEST_OTHER", "2"); }, 99},
        {"set after it", [] { qputenv("TZ", "Asia/Shanghai"); }, 8},
        {"removed with another", [] { qunsetenv("INVFREE_TEST_OTHER"), qunsetenv("TZ"); }, 99},
        {"put as a buffer", [] { putenv(inPlace); }, 9},
        {"buffer rewritten", [] { std::strcpy(inPlace, "TZ=Europe/Berlin"); }, 1},
        {"buffer taken out", [] { qunsetenv("TZ"); }, 99},
        {"two others added",
         [] {
             qputenv("INVFREE_TEST_OTHER", "1");
             qputenv("INVFREE_TEST_LAST", "1");
         },
         99},
        {"set, the environment ending as it did",
         [] {
             qputenv("TZ", "Asia/Tokyo");
             qunsetenv("INVFREE_TEST_OTHER");
             qunsetenv("INVFREE_TEST_LAST");
             qputenv("INVFREE_TEST_LAST", "1");
         },
         9},
        {"taken out with the last other", [] { qunsetenv("TZ"), qunsetenv("INVFREE_TEST_LAST"); }, 99},
    };
    db::MemTable t;
    t.addField("rq", db::FieldType::DateTime);
    t.createDataSet();
    const QDateTime set(QDate(2026, 1, 1), QTime(10, 0));
    for (const Step& s : steps) {
        s.change();
        tzset();
        const int expected = s.hours == 99 ? QDateTime(QDate(2026, 1, 1), QTime(10, 0)).offsetFromUtc()
                                           : s.hours * 3600;
        const QDateTime read = db::parseDateTime(QStringLiteral("2026-01-01 10:00:00"));
        EXPECT_EQ(read.offsetFromUtc(), expected) << s.what;
        t.append();
        t.fieldByName("rq").setAsDateTime(set);
        t.post();
        EXPECT_EQ(t.fieldByName("rq").asDateTime().toMSecsSinceEpoch(), set.toMSecsSinceEpoch()) << s.what;
        EXPECT_EQ(t.fieldByName("rq").asDateTime().toUTC(),
                  QDateTime(QDate(2026, 1, 1), QTime(10, 0), Qt::UTC).addSecs(-expected))
            << s.what;
    }
}

// Every two- to four-byte sequence (all lead bytes, every second byte, the continuation
// bytes' edges after it) reads as a whole read reads it: alone, after ASCII runs that end on
// each side of the eight- and sixteen-byte steps, cut off at the text's end, and followed by
// a NUL, a plain letter or a Chinese character.
TEST(ColumnTexts, EverySequenceAtEveryPlaceReadsAsAWholeReadReadsIt) {
    auto wholeRead = [](const QByteArray& b) {
        QStringDecoder dec(QStringDecoder::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        return QString(dec(b));
    };
    const QByteArray ascii = "abcdefghijklmnopqrstuvwxyz";
    const QList<QByteArray> after = {QByteArray(), QByteArray("\0A", 2), "\xe4\xb8\xad", "\xc3\xa9"};
    const int prefixes[] = {0, 3, 8, 15, 16, 17};
    const uchar edges[] = {0x00, 0x41, 0x7f, 0x80, 0x8f, 0x90, 0x9f, 0xa0, 0xbf, 0xc0, 0xff};
    db::ColumnStore store;
    int mismatches = 0;
    auto check = [&](const QByteArray& seq) {
        store.reset(1, true);
        QList<QByteArray> texts;
        for (int p : prefixes) {
            for (const QByteArray& tail : after)
                texts << ascii.left(p) + seq + tail;
            // Cut off inside the sequence, at the text's end.
            for (qsizetype cut = 1; cut < seq.size(); ++cut)
                texts << ascii.left(p) + seq.left(cut);
        }
        for (const QByteArray& t : texts)
            store.column(0).pushUtf8(t.constData(), int(t.size()));
        store.rowsPushed(size_t(texts.size()));
        for (qsizetype r = 0; r < texts.size(); ++r) {
            const QString got = store.value(size_t(r), 0).toString();
            if (got != wholeRead(texts[r]) && ++mismatches < 10) ADD_FAILURE() << texts[r].toHex().toStdString();
        }
    };
    // A lead byte below 0x80 is a letter: those pairs are the single bytes after a letter.
    for (int lead = 0x80; lead < 256; ++lead)
        for (int b1 = 0; b1 < 256; ++b1) {
            const char two[] = {char(lead), char(b1)};
            check(QByteArray(two, 2));
            if (lead < 0xe0) continue;
            for (uchar b2 : edges) {
                const char three[] = {char(lead), char(b1), char(b2)};
                check(QByteArray(three, 3));
                if (lead < 0xf0) continue;
                if (b2 != 0x80 && b2 != 0xbf && b2 != 0x41) continue;
                for (uchar b3 : {uchar(0x80), uchar(0xbf), uchar(0x41)}) {
                    const char four[] = {char(lead), char(b1), char(b2), char(b3)};
                    check(QByteArray(four, 4));
                }
            }
        }
    EXPECT_EQ(mismatches, 0);
}
