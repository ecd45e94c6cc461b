/*
 * Checks MemTable and the data set behaviour under it: reading, moving, sorting, filtering,
 * editing, signals, field look-up and binding cells to SQLite, along with the number and date
 * texts. Tests define fields, call createDataSet, then write each row between append and post,
 * mostly through the helpers fill and typedFields. Many tests run two routes side by side and
 * demand equal results: typed setters against setValue, names as bytes against names as text, a
 * cell bound in place against its value. Tests that depend on the time zone set it through a
 * KeptZoneVariable.
 */
#include "platform/db/memtable.h"
#include "platform/db/statement.h"
#include "sql_helpers.h"
#include "support/dbfixture.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <QTimeZone>
#include <cmath>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <sqlite3.h>

using db::FieldType;
using db::MemTable;

namespace {

// djbh, spbh, sl, rq — a few rows in load order.
void fill(MemTable& t, const QVector<QVariantList>& rows) {
    // Rows are written by field number, so the order of these four calls must match the order of
    // the values in each row list.
    t.addField("djbh", FieldType::Text);
    t.addField("spbh", FieldType::Text);
    t.addField("sl", FieldType::Float);
    t.addField("rq", FieldType::DateTime);
    t.createDataSet();
    for (const auto& r : rows) {
        // A value can be set only while a row is being inserted or edited, so each row is opened
        // by append and closed by post.
        t.append();
        for (int c = 0; c < r.size(); ++c)
            t.field(c).setValue(r[c]);
        t.post();
    }
    // Appending leaves the cursor on the last row. Tests that edit at once, such as
    // EditCancelAndHooks, count on starting at the first.
    t.first();
}

// Reads the rows in their present view order. Row numbers given to value() start at 0, while recNo
// and setRecNo count from 1. A null comes out as an empty text.
QStringList column(MemTable& t, const QString& name) {
    QStringList out;
    int c = t.fieldIndex(name);
    for (int r = 0; r < t.recordCount(); ++r)
        out << t.value(r, c).toString();
    return out;
}

// The djbh values form two pairs that differ only in case, and spbh is different in each row, so
// it tells which of two equal keys came first. One number and one date are null to show where
// nulls sort.
const QVector<QVariantList> kRows = {
    {"B2", "x", 10, "2026-01-02"},
    {"a1", "y", 2, QVariant()},
    {"b2", "a", 100, "2025-12-31 08:00:00"},
    {"A1", "b", QVariant(), "2026-01-01"},
};

} // namespace

TEST(DataSet, NullsReadAsEmptyAndZero) {
    MemTable t;
    fill(t, kRows);
    t.setRecNo(4);
    EXPECT_TRUE(t.fieldByName("sl").isNull());
    EXPECT_EQ(t.fieldByName("sl").asString(), "");
    EXPECT_EQ(t.fieldByName("sl").asFloat(), 0.0);
    EXPECT_EQ(t.fieldByName("SPBH").asString(), "b"); // names ignore case
    // The cell was filled from "2026-01-01" without a time, which reads as midnight.
    EXPECT_EQ(t.fieldByName("rq").asDateTime(), QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    EXPECT_THROW(t.fieldByName("nosuch"), db::Error);
    EXPECT_FALSE(t.findField("nosuch").isValid());
}

TEST(DataSet, NavigationFollowsEofAndBof) {
    MemTable t;
    fill(t, kRows);
    QStringList seen;
    for (t.first(); !t.eof(); t.next())
        seen << t.fieldByName("djbh").asString();
    EXPECT_EQ(seen, (QStringList{"B2", "a1", "b2", "A1"}));
    // Stepping past the end sets eof but leaves the record number on the last row, 4 and not 5.
    // That is why prior() then lands on 3.
    EXPECT_EQ(t.recNo(), 4);
    t.prior();
    EXPECT_EQ(t.recNo(), 3);

    // Without rows both ends are reached at once and the record number is 0, so a loop running
    // until eof does no turn.
    MemTable empty;
    empty.addField("a", FieldType::Text);
    empty.createDataSet();
    empty.first();
    EXPECT_TRUE(empty.eof());
    EXPECT_TRUE(empty.bof());
    EXPECT_EQ(empty.recNo(), 0);
    EXPECT_TRUE(empty.isEmpty());
}

TEST(DataSet, SortTexts) {
    struct Case {
        QString sort;
        QStringList djbh;
        QStringList spbh;
    };
    // In "djbh DESC" B2 and b2 count as equal and B2 stays ahead because it was loaded first.
    // Adding ", spbh" breaks the tie by the second key, and b2 with "a" moves ahead of B2 with
    // "x". Spaces around names and the case of the direction word do not matter.
    const QVector<Case> cases = {
        // Text ignores case and is stable: load order among equals.
        {"djbh", {"a1", "A1", "B2", "b2"}, {"y", "b", "x", "a"}},
        {"djbh DESC", {"B2", "b2", "a1", "A1"}, {"x", "a", "y", "b"}},
        {"djbh DESC, spbh", {"b2", "B2", "A1", "a1"}, {"a", "x", "b", "y"}},
        {" djbh ,spbh desc", {"a1", "A1", "B2", "b2"}, {"y", "b", "x", "a"}},
        // Numbers by value, null first.
        {"sl", {"A1", "a1", "B2", "b2"}, {"b", "y", "x", "a"}},
        {"sl DESC", {"b2", "B2", "a1", "A1"}, {"a", "x", "y", "b"}},
        // Dates in time order, null first.
        {"rq", {"a1", "b2", "A1", "B2"}, {"y", "a", "b", "x"}},
        // Empty restores the load order.
        {"", {"B2", "a1", "b2", "A1"}, {"x", "y", "a", "b"}},
    };
    // All cases run on one table, so each sort starts from the view the previous one left. The
    // load order must survive them, since the last case asks for it back.
    MemTable t;
    fill(t, kRows);
    for (const auto& c : cases) {
        t.setSort(c.sort);
        EXPECT_EQ(column(t, "djbh"), c.djbh) << c.sort.toStdString();
        EXPECT_EQ(column(t, "spbh"), c.spbh) << c.sort.toStdString();
    }
    EXPECT_THROW(t.setSort("nosuch"), db::Error);
}

TEST(DataSet, SortKeepsCurrentRowAndNumbersSortByValue) {
    MemTable t;
    t.addField("n", FieldType::Float);
    t.createDataSet();
    for (double v : {9.0, 10.0, 100.0, -1.0, 2.5}) {
        t.append();
        t.field(0).setValue(v);
        t.post();
    }
    // The cursor belongs to the row and not to its position: the row holding 10 is second now and
    // fourth after the sort, and must still be current. Compared as texts, 10 and 100 would come
    // before 2.5.
    t.setRecNo(2); // 10
    t.setSort("n");
    EXPECT_EQ(t.fieldByName("n").asFloat(), 10.0);
    EXPECT_EQ(column(t, "n"), (QStringList{"-1", "2.5", "9", "10", "100"}));
}

TEST(DataSet, LocateOptions) {
    MemTable t;
    fill(t, kRows);
    // An exact search passes over "B2" in row 1 and stops at row 3.
    EXPECT_TRUE(t.locate("djbh", "b2")); // case-sensitive by default
    EXPECT_EQ(t.recNo(), 3);
    EXPECT_TRUE(t.locate("djbh", "A1"));
    EXPECT_EQ(t.recNo(), 4);
    // The cursor stands on row 4, yet row 1 is found: the search covers rows above the cursor and
    // returns the first match.
    EXPECT_TRUE(t.locate("djbh", "b2", db::LocateOption::CaseInsensitive));
    EXPECT_EQ(t.recNo(), 1);
    // An empty partial key is a prefix of anything, so it matches.
    EXPECT_TRUE(t.locate("spbh", "", db::LocateOption::PartialKey));
    EXPECT_FALSE(t.locate("djbh", "C"));
    EXPECT_TRUE(t.locate(QStringList{"djbh", "spbh"}, QVariantList{"b2", "a"}));
    EXPECT_EQ(t.recNo(), 3);
    // The integer 100 finds the cell of the Float field, so numbers are compared by value and not
    // by the type they are given in.
    EXPECT_TRUE(t.locate("sl", 100));
    EXPECT_EQ(t.fieldByName("djbh").asString(), "b2");
    // PartialKey alone keeps the comparison case-sensitive: "b" skips "B2" in row 1 and finds
    // "b2".
    EXPECT_TRUE(t.locate("djbh", "b", db::LocateOption::PartialKey));
    EXPECT_EQ(t.fieldByName("djbh").asString(), "b2");
}

TEST(DataSet, FilterBookmarkAndSum) {
    MemTable t;
    fill(t, kRows);
    // The null adds nothing: 10 + 2 + 100 = 112. Under the filter below only 10 and 100 remain,
    // and the sum follows the visible rows to 110.
    EXPECT_DOUBLE_EQ(t.sum("sl"), 112);
    t.setRecNo(3);
    // A bookmark names a row and not a place in the view. This one is taken at row 3 and must
    // still find "b2" when the filter has made it the second row.
    db::Bookmark b = t.bookmark();
    int sl = t.fieldIndex("sl");
    t.setFilter([sl](const db::DataSet& ds, int row) { return ds.storageValue(row, sl).toDouble() > 5; });
    EXPECT_EQ(t.recordCount(), 2);
    EXPECT_DOUBLE_EQ(t.sum("sl"), 110);
    EXPECT_TRUE(t.gotoBookmark(b));
    EXPECT_EQ(t.fieldByName("djbh").asString(), "b2");
    t.setRecNo(1);
    db::Bookmark first = t.bookmark();
    t.clearFilter();
    EXPECT_EQ(t.recordCount(), 4);
    t.setRecNo(4);
    EXPECT_TRUE(t.gotoBookmark(first));
    EXPECT_EQ(t.fieldByName("djbh").asString(), "B2");
    // Removing the row makes its bookmark fail. It must return false instead of moving to the row
    // that took its place.
    t.remove();
    EXPECT_FALSE(t.gotoBookmark(first));
}

TEST(DataSet, EditCancelAndHooks) {
    MemTable t;
    fill(t, kRows);
    t.edit();
    // A text that reads as a number is converted by the Float field. One that does not, like "abc"
    // below, is refused with db::Error.
    t.fieldByName("sl").setValue("7.5");
    EXPECT_EQ(t.fieldByName("sl").asFloat(), 7.5);
    t.cancel();
    EXPECT_EQ(t.fieldByName("sl").asFloat(), 10.0);

    EXPECT_THROW(t.fieldByName("sl").setValue(1), db::Error); // not editing
    t.edit();
    EXPECT_THROW(t.fieldByName("sl").setValue("abc"), db::Error);
    t.cancel();

    // An exception from beforePost stops the post and leaves the row in Insert with its values, so
    // the caller can fill in what is missing and post again. The hook stays installed for the rest
    // of the test.
    t.beforePost = [](db::DataSet& ds) {
        if (ds.fieldByName("spbh").asString().isEmpty()) throw db::Abort();
    };
    t.append();
    EXPECT_THROW(t.post(), db::Abort);
    EXPECT_EQ(t.state(), db::DataSet::State::Insert);
    t.fieldByName("spbh").setValue("z");
    t.post();
    EXPECT_EQ(t.recordCount(), 5);

    t.append();
    t.cancel();
    EXPECT_EQ(t.recordCount(), 5);

    int news = 0;
    // Filling spbh here is what lets the later next() succeed: leaving the row posts it, and the
    // beforePost hook above would refuse an empty spbh.
    t.onNewRecord = [&](db::DataSet& ds) {
        ++news;
        ds.fieldByName("spbh").setValue("new");
    };
    t.insert();
    EXPECT_EQ(news, 1);
    t.next(); // leaving the row posts it
    EXPECT_EQ(t.state(), db::DataSet::State::Browse);
    EXPECT_EQ(t.recordCount(), 6);
}

TEST(DataSet, SignalsAndDisabledControls) {
    MemTable t;
    fill(t, kRows);
    // The spies are attached after fill, so the signals of loading are not counted.
    QSignalSpy reset(&t, &db::DataSet::reset);
    QSignalSpy changed(&t, &db::DataSet::rowChanged);
    QSignalSpy inserted(&t, &db::DataSet::rowInserted);
    QSignalSpy removed(&t, &db::DataSet::rowRemoved);

    t.append();
    t.fieldByName("spbh").setValue("q");
    t.post();
    EXPECT_EQ(inserted.count(), 1);
    // The signal carries a row number from 0: the row appended after four others is number 4.
    EXPECT_EQ(inserted.at(0).at(0).toInt(), 4);
    EXPECT_GE(changed.count(), 1);
    t.remove();
    EXPECT_EQ(removed.count(), 1);

    // The calls nest and must be paired. The first enableControls leaves the count at one, so
    // nothing is sent; the second brings it to zero and sends a single reset in place of the
    // separate changes.
    t.disableControls();
    t.disableControls();
    t.setSort("sl");
    t.first();
    t.edit();
    t.fieldByName("sl").setValue(1);
    t.post();
    t.enableControls();
    EXPECT_EQ(reset.count(), 0);
    t.enableControls();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(removed.count(), 1);
}

TEST(FormatNumber, Masks) {
    struct Case {
        double v;
        const char* mask;
        const char* text;
    };
    // A 0 in the mask forces a digit and a # allows one: 2.10 gives "2.1" under "0.##" and 1234.5
    // gives "1234.50" under "0.00". A value that rounds to zero loses its minus sign. The double
    // nearest 1.005 lies slightly below it, but the result is "1.01" because rounding works on the
    // short decimal digits. Texts around the digits are kept, and an empty mask shows 0.1 + 0.2 as
    // "0.3".
    const Case cases[] = {
        {1234.5, "0.00", "1234.50"},
        {1234.5, "#,##0.00", "1,234.50"},
        {0.125, "0.00", "0.13"},
        {-0.125, "0.00", "-0.13"},
        {2.5, "0", "3"},
        {2.0, "0.##", "2"},
        {2.10, "0.##", "2.1"},
        {1234567.891, "#,##0.0", "1,234,567.9"},
        {-0.001, "0.00", "0.00"},
        {12, "", "12"},
        {0.1 + 0.2, "", "0.3"},
        {5, "￥0.00元", "￥5.00元"},
        // Halves are rounded on the decimal digits, away from zero.
        {1.005, "0.00", "1.01"},
        {2.675, "0.##", "2.68"},
        {0.285, "0.##", "0.29"},
        {-1.005, "0.##", "-1.01"},
        {0.0149999999, "0.##", "0.01"},
        {9.995, "0.00", "10.00"},
        {99.5, "0", "100"},
        {1.0000000005, "0.#########", "1.000000001"},
        {123456789012.345, "0.##", "123456789012.35"},
        {1e-12, "0.##", "0"},
        {-0.004, "0.##", "0"},
        {0.5, "#,##0", "1"},
        {999999.995, "#,##0.00", "1,000,000.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(db::formatNumber(c.v, QString::fromUtf8(c.mask)), QString::fromUtf8(c.text))
            << c.mask << " " << c.v;
}

// Values to be stored are rounded by formatting with the settings' mask and reading the
// text back: the text must read back as the number it shows.
TEST(FormatNumber, DecimalMasksReadBack) {
    const double values[] = {0.125, 1.005, 2.5, -2.5, 1234.5678, 0.1 + 0.2, 1e-9, 7, 1e12 + 0.5};
    for (int places = 0; places <= 9; ++places) {
        // Three places give the mask "0.###". Zero places need a mask without the point.
        const QString mask = places == 0 ? QStringLiteral("0")
                                         : QStringLiteral("0.") + QString(places, QLatin1Char('#'));
        for (double v : values) {
            const QString text = db::formatNumber(v, mask);
            bool ok = false;
            const double back = text.toDouble(&ok);
            ASSERT_TRUE(ok) << text.toStdString();
            // Formatting the number read back must change nothing, otherwise a stored value would
            // drift each time it is rounded again.
            EXPECT_EQ(db::formatNumber(back, mask), text) << mask.toStdString() << " " << v;
            // Rounding may move a value by at most half a unit of the last place. With two places
            // 1.005 becomes 1.01, a distance of 0.005; the extra 1e-9 allows for the error of
            // binary fractions.
            EXPECT_LE(std::fabs(back - v), 0.5 * std::pow(10.0, -places) + 1e-9) << mask.toStdString() << " " << v;
        }
    }
}

TEST(FormatNumber, DatesRoundTrip) {
    QDateTime dt(QDate(2026, 12, 31), QTime(23, 59, 1));
    EXPECT_EQ(db::dateTimeText(dt), "2026-12-31 23:59:01");
    EXPECT_EQ(db::parseDateTime("2026-12-31 23:59:01"), dt);
    EXPECT_EQ(db::parseDateTime("2026-12-31"), QDateTime(QDate(2026, 12, 31), QTime(0, 0)));
    // Slashes and months or days of one digit are accepted too. An impossible date gives an
    // invalid QDateTime and no exception.
    EXPECT_EQ(db::parseDateTime("2026/1/5"), QDateTime(QDate(2026, 1, 5), QTime(0, 0)));
    EXPECT_FALSE(db::parseDateTime("2026-13-40").isValid());
}

// China kept summer time from 1986 to 1991: on 1988-04-17 the clocks went from 02:00 to 03:00.
// A stored time in the skipped hour keeps its text and sorts between its neighbours.
TEST(FormatNumber, DatesInASkippedHourKeepTheirPlace) {
    QDateTime before, skipped, after;
    {
        KeptZoneVariable tz;
        tz.set("Asia/Shanghai");
        before = db::parseDateTime("1988-04-17 01:30:00");
        skipped = db::parseDateTime("1988-04-17 02:30:00");
        after = db::parseDateTime("1988-04-17 03:30:00");
    }
    ASSERT_TRUE(skipped.isValid());
    EXPECT_EQ(db::dateTimeText(skipped), "1988-04-17 02:30:00");
    EXPECT_EQ(before.secsTo(skipped), 3600);
    // Equality is allowed. The clocks jumped at 02:00, so 03:30 comes one real hour after 01:30,
    // the same distance that the skipped 02:30 is given above.
    EXPECT_LE(skipped, after);
}

namespace {
// The table made again with text fields of these names.
void defineTextFields(MemTable& t, const QStringList& names) {
    // Replaces the whole field list and builds the data set anew, so field numbers from an earlier
    // call no longer hold. Repeated names are passed on as they are.
    QVector<db::FieldDef> defs;
    for (const QString& n : names)
        defs.push_back({n, FieldType::Text, 0, {}, {}});
    t.setFieldDefs(defs);
    t.createDataSet();
}
} // namespace

// Names given as literals find the same fields as names given as texts, also after the
// fields change under the same literals.
TEST(DataSet, FieldNamesAsLiteralsAndTexts) {
    MemTable t;
    auto define = [&](const QStringList& names) { defineTextFields(t, names); };
    auto lookups = [&] {
        // The same literal, looked up twice, as the loops of a window do.
        QStringList out;
        for (int pass = 0; pass < 2; ++pass)
            out << QString::number(t.fieldIndex("spbh")) + QLatin1Char(',') +
                       QString::number(t.fieldIndex("SPMC")) + QLatin1Char(',') +
                       QString::number(t.fieldIndex("名称")) + QLatin1Char(',') +
                       QString::number(t.fieldIndex("nosuch"));
        out << QString::number(t.fieldIndex(QStringLiteral("spbh"))) + QLatin1Char(',') +
                   QString::number(t.fieldIndex(QStringLiteral("SPMC"))) + QLatin1Char(',') +
                   QString::number(t.fieldIndex(QStringLiteral("名称"))) + QLatin1Char(',') +
                   QString::number(t.fieldIndex(QStringLiteral("nosuch")));
        return out.join(QLatin1Char(' '));
    };
    // Exact spelling wins over a name that differs only in case; the first of two equal names counts.
    define({"id", "SPBH", "spmc", "spbh", "名称", "spbh"});
    // The literal "spbh" must give 3: the exact name beats "SPBH" at 1, and the later duplicate at
    // 5 is ignored. "SPMC" has no exact match and falls back to "spmc" at 2.
    EXPECT_EQ(lookups(), "3,2,4,-1 3,2,4,-1 3,2,4,-1");
    // The lambda passes the same literals, at the same addresses, to a table whose fields have
    // moved: "spbh" is now 1. An index remembered from the first definition would still say 3.
    define({"名称", "spbh", "id", "SpMc"});
    EXPECT_EQ(lookups(), "1,3,0,-1 1,3,0,-1 1,3,0,-1");
    EXPECT_THROW(t.fieldByName("nosuch"), db::Error);
    EXPECT_FALSE(t.findField("nosuch").isValid());
    EXPECT_EQ(t.findField("SPBH").index(), 1);
}

namespace {

// The order fixes the field numbers other tests rely on, from txt at 0 to sl at 4. The second
// Integer field differs from cnt in carrying a message of its own, so refusals with and without
// one can be compared.
void typedFields(MemTable& t) {
    QVector<db::FieldDef> defs = {{"txt", FieldType::Text, 0, {}, {}, {}},
                                  {"cnt", FieldType::Integer, 0, {}, {}, {}},
                                  {"num", FieldType::Float, 0, {}, {}, {}},
                                  {"rq", FieldType::DateTime, 0, {}, {}, {}},
                                  {"sl", FieldType::Integer, 0, {}, {}, QStringLiteral("数量必须是整数!")}};
    t.setFieldDefs(defs);
    t.createDataSet();
}

// One value into each of the typed fields, each through its own setter.
void setFiveValues(MemTable& t) {
    // The table must already be in insert or edit. Each of these calls sends one rowChanged, which
    // together with the post makes the six that RowSignalsReachListenersConnectedEveryWay counts.
    t.fieldByName("txt").setAsString(QStringLiteral("a"));
    t.fieldByName("cnt").setAsInteger(1);
    t.fieldByName("num").setAsFloat(2.5);
    t.fieldByName("rq").setAsDateTime(QDateTime(QDate(2026, 1, 1), QTime(10, 0)));
    t.fieldByName("sl").setValue(3);
}

// What a setter left: the cell's value, or the message it refused the value with.
QString outcome(MemTable& t, int field, const std::function<void(db::Field)>& set, QVariant* value) {
    // On a refusal *value is left untouched. Callers pass a fresh QVariant, so two refused values
    // compare equal and only the messages can differ.
    try {
        set(t.field(field));
    } catch (const db::Error& e) {
        return e.text();
    }
    *value = t.field(field).value();
    return {};
}

} // namespace

// setAsString, setAsFloat, setAsInteger and setAsDateTime store what setValue stores for the
// same value, into every type of field, refusals and their messages included; local dates in
// every zone (the hours the clocks skip and repeat too), given again after the zone changed.
TEST(DataSet, TypedSettersStoreWhatSetValueStores) {
    struct Case {
        const char* what;
        QVariant v; // setValue's value
        std::function<void(db::Field)> set;
    };
    const QString nullText;
    const QDateTime tokyo(QDate(2026, 1, 1), QTime(10, 0), QTimeZone("Asia/Tokyo"));
    const QDateTime utc(QDate(2026, 1, 1), QTime(10, 0, 5, 250), Qt::UTC);
    const QDateTime east(QDate(2026, 1, 1), QTime(10, 0), Qt::OffsetFromUTC, 8 * 3600);
    // 2^60 + 1 has no exact double. A setter that went through floating point would store 2^60,
    // and the comparison would show it.
    const qint64 big = (qint64(1) << 60) + 1;
    QList<Case> cases = {
        {"text", QStringLiteral("CJ0001"), [](db::Field f) { f.setAsString(QStringLiteral("CJ0001")); }},
        {"empty", QStringLiteral(""), [](db::Field f) { f.setAsString(QStringLiteral("")); }},
        {"null text", nullText, [&](db::Field f) { f.setAsString(nullText); }},
        {"chinese", QStringLiteral("商品名称"), [](db::Field f) { f.setAsString(QStringLiteral("商品名称")); }},
        {"number text", QStringLiteral(" 7.6 "), [](db::Field f) { f.setAsString(QStringLiteral(" 7.6 ")); }},
        {"date text", QStringLiteral("2026-01-02"),
         [](db::Field f) { f.setAsString(QStringLiteral("2026-01-02")); }},
        {"half", 2.5, [](db::Field f) { f.setAsFloat(2.5); }},
        {"minus half", -2.5, [](db::Field f) { f.setAsFloat(-2.5); }},
        {"sum", 0.1 + 0.2, [](db::Field f) { f.setAsFloat(0.1 + 0.2); }},
        {"minus zero", -0.0, [](db::Field f) { f.setAsFloat(-0.0); }},
        {"huge", 1e300, [](db::Field f) { f.setAsFloat(1e300); }},
        {"whole", qint64(7), [](db::Field f) { f.setAsInteger(7); }},
        {"negative", qint64(-1), [](db::Field f) { f.setAsInteger(-1); }},
        {"beyond a double", big, [&](db::Field f) { f.setAsInteger(big); }},
        {"utc", utc, [&](db::Field f) { f.setAsDateTime(utc); }},
        {"offset", east, [&](db::Field f) { f.setAsDateTime(east); }},
        {"zone", tokyo, [&](db::Field f) { f.setAsDateTime(tokyo); }},
        {"invalid date", QDateTime(), [](db::Field f) { f.setAsDateTime(QDateTime()); }},
    };
    // Some of these times are special in one of the zones below: 1986-09-14 01:30 happens twice in
    // Shanghai, 2021-03-14 02:30 is skipped in New York and 2021-11-07 01:30 happens twice there.
    // Two texts are listed twice in a row, so an equal date is also stored directly after itself.
    for (const char* text : {"2026-01-01 10:00:00", "2026-01-01 10:00:00", "1986-09-14 01:30:00",
                             "2021-03-14 02:30:00", "2021-11-07 01:30:00", "2021-11-07 01:30:00"}) {
        const QDateTime local = QDateTime::fromString(QLatin1String(text), "yyyy-MM-dd HH:mm:ss");
        // The date is captured by copy because it ends with this turn of the loop, while the
        // setter runs later. The lambdas above may hold references, since their variables live as
        // long as the test.
        cases.push_back({text, local, [local](db::Field f) { f.setAsDateTime(local); }});
    }
    KeptZoneVariable tz;
    MemTable typed, general;
    typedFields(typed);
    typedFields(general);
    // UTC comes first and again last, after two other zones. A conversion remembered under an
    // earlier zone would give a different value on the way.
    for (const char* zone : {"UTC", "Asia/Shanghai", "America/New_York", "UTC"}) {
        tz.set(zone);
        for (const Case& c : cases) {
            // Both tables get a row for each case, also when fields refuse the value. That keeps
            // their row numbers equal for the final comparison.
            typed.append();
            general.append();
            // Each value goes into all five fields and not only the matching one, so conversions
            // and refusals are compared as well.
            for (int f = 0; f < typed.fieldCount(); ++f) {
                QVariant a, b;
                const QString refusedA = outcome(typed, f, c.set, &a);
                const QString refusedB = outcome(
                    general, f, [&](db::Field g) { g.setValue(c.v); }, &b);
                EXPECT_EQ(refusedA, refusedB) << zone << " " << c.what << " field " << f;
                EXPECT_TRUE(sameValue(a, b)) << zone << " " << c.what << " field " << f << " "
                                             << a.toString().toStdString() << " / " << b.toString().toStdString();
            }
            typed.post();
            general.post();
        }
    }
    // The cells are compared once more after posting, when rows written under all the zones are
    // read under the last one.
    for (int r = 0; r < typed.recordCount(); ++r)
        for (int f = 0; f < typed.fieldCount(); ++f)
            EXPECT_TRUE(sameValue(typed.value(r, f), general.value(r, f))) << "row " << r << " field " << f;
    // Outside edit and insert, a typed setter refuses as setValue does.
    EXPECT_THROW(typed.fieldByName("txt").setAsString(QStringLiteral("x")), db::Error);
    EXPECT_THROW(typed.fieldByName("rq").setAsDateTime(utc), db::Error);
}

// The signals of every row reach whoever listens, also one that connects after rows were
// added unheard, whichever way it connects; with the controls disabled, as before.
TEST(DataSet, EveryChangeReachesWhoeverListens) {
    struct Case {
        const char* signal;
        int counted;  // in the steps below
        int disabled; // the same steps with the controls disabled
    };
    // The steps send rowChanged for five values and a post, then for one value and a post: 8. The
    // state changes four times, into Insert, Browse, Edit and Browse, and there are two posts.
    // Disabling the controls silences the row and cursor signals but not stateChanged and
    // afterPost.
    const QList<Case> cases = {
        {"rowChanged", 8, 0},   {"rowInserted", 1, 0}, {"currentChanged", 1, 0},
        {"stateChanged", 4, 4}, {"afterPost", 2, 2},
    };
    auto steps = [](MemTable& t) {
        t.append();
        setFiveValues(t);
        t.post();
        t.edit();
        t.fieldByName("txt").setAsString(QStringLiteral("b"));
        t.post();
    };
    // Connects by the signal's name to a counter owned by the caller. The receiver ties the
    // connection to its own lifetime, so the counter must outlive the receiver.
    auto listen = [](MemTable& t, const QByteArray& signal, QObject* receiver, int* count) {
        auto up = [count] { ++*count; };
        if (signal == "rowChanged") QObject::connect(&t, &db::DataSet::rowChanged, receiver, up);
        if (signal == "rowInserted") QObject::connect(&t, &db::DataSet::rowInserted, receiver, up);
        if (signal == "currentChanged") QObject::connect(&t, &db::DataSet::currentChanged, receiver, up);
        if (signal == "stateChanged") QObject::connect(&t, &db::DataSet::stateChanged, receiver, up);
        if (signal == "afterPost") QObject::connect(&t, &db::DataSet::afterPost, receiver, up);
    };
    for (const Case& c : cases) {
        // 0: a spy after unheard rows; 1: a connection after unheard rows; 2: a connection from the start.
        for (int way = 0; way < 3; ++way) {
            MemTable t;
            typedFields(t);
            int count = 0;
            QObject receiver;
            if (way == 2) listen(t, c.signal, &receiver, &count);
            steps(t);
            // Ways 0 and 1 have no listener yet, so a row has now gone by unheard. What follows
            // shows whether a late listener still gets everything.
            EXPECT_EQ(count, way == 2 ? c.counted : 0) << c.signal;
            count = 0;
            std::unique_ptr<QSignalSpy> spy;
            // Builds the full signature, such as "rowChanged(int)" or "stateChanged()". A wrong
            // argument list would find no signal and give an invalid method, which the assertion
            // catches before the spy is made.
            const QMetaMethod m = t.metaObject()->method(
                t.metaObject()->indexOfSignal(QMetaObject::normalizedSignature(
                    (QByteArray(c.signal) +
                     (QByteArray(c.signal).startsWith("row") || QByteArray(c.signal) == "currentChanged" ? "(int)"
                                                                                                         : "()"))
                        .constData())));
            ASSERT_TRUE(m.isValid()) << c.signal;
            if (way == 0)
                spy = std::make_unique<QSignalSpy>(&t, m);
            else if (way == 1)
                listen(t, c.signal, &receiver, &count);
            // Way 2 keeps its connection from the start and only has its counter set back to 0, so
            // it is read like way 1.
            auto counted = [&] { return spy ? int(spy->count()) : count; };
            steps(t);
            EXPECT_EQ(counted(), c.counted) << c.signal << " way " << way;
            t.disableControls();
            const int before = counted();
            steps(t);
            // Only the difference counts, because the counter still holds the signals of the
            // earlier steps. It is read before enableControls.
            EXPECT_EQ(counted() - before, c.disabled) << c.signal << " way " << way;
            t.enableControls();
        }
    }
}

// A name in a buffer that is written again between look-ups finds the field it names now.
TEST(DataSet, NamesInAReusedBufferFindWhatTheyNameNow) {
    MemTable t;
    typedFields(t);
    char name[16];
    // Neighbouring entries are close on purpose: "nu" is a beginning of "num" and "numb" goes on
    // past it. A look-up that trusted the unchanged address, or compared only part of the name,
    // would return 2 for them.
    const QList<QPair<const char*, int>> cases = {{"txt", 0}, {"num", 2}, {"NUM", 2}, {"nu", -1}, {"numb", -1},
                                                  {"", -1},   {"rq", 3},  {"txt", 0}, {"sl", 4}};
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& c : cases) {
            std::strcpy(name, c.first);
            EXPECT_EQ(t.fieldIndex(name), c.second) << c.first;
            EXPECT_EQ(t.findField(name).index(), c.second) << c.first;
        }
    }
}

// A row's signals reach a listener whichever way it is connected after rows went by unheard:
// by the signal's text, a spy on a member function, through another object's signal, on the
// table's own class, and a new connection after an earlier one was dropped.
TEST(DataSet, RowSignalsReachListenersConnectedEveryWay) {
    using Heard = std::function<int()>; // how many signals the listener has had
    // connect attaches a listener and returns a function that reads its count. That function owns
    // the spy or counter through a shared pointer, so the listener lives as long as the function
    // is kept.
    struct Way {
        const char* what;
        std::function<Heard(MemTable& t, QObject* receiver)> connect;
    };
    auto counter = [](MemTable& t, QObject* receiver) {
        auto count = std::make_shared<int>(0);
        QObject::connect(&t, &db::DataSet::rowChanged, receiver, [count] { ++*count; });
        return Heard([count] { return *count; });
    };
    const QList<Way> ways = {
        {"signal text to a spy",
         [](MemTable& t, QObject*) {
             auto spy = std::make_shared<QSignalSpy>(&t, SIGNAL(rowChanged(int)));
             return Heard([spy] { return int(spy->count()); });
         }},
        {"member function to a spy",
         [](MemTable& t, QObject*) {
             auto spy = std::make_shared<QSignalSpy>(&t, &db::DataSet::rowChanged);
             return Heard([spy] { return int(spy->count()); });
         }},
        {"through another object's signal",
         [](MemTable& t, QObject*) {
             // The spy watches the proxy and not the table. The returned function therefore has to
             // hold both, or the chain would end with this lambda.
             auto proxy = std::make_shared<MemTable>();
             QObject::connect(&t, SIGNAL(rowChanged(int)), proxy.get(), SIGNAL(rowChanged(int)));
             auto spy = std::make_shared<QSignalSpy>(proxy.get(), &db::DataSet::rowChanged);
             return Heard([proxy, spy] { return int(spy->count()); });
         }},
        {"the table's own class",
         [](MemTable& t, QObject* receiver) {
             auto count = std::make_shared<int>(0);
             QObject::connect(&t, &MemTable::rowChanged, receiver, [count] { ++*count; });
             return Heard([count] { return *count; });
         }},
        {"after a dropped one",
         [&](MemTable& t, QObject* receiver) {
             // The connection is dropped at once and a row is then added with nobody listening.
             // The table must notice the new connection even though an earlier one has come and
             // gone.
             QObject::disconnect(QObject::connect(&t, &db::DataSet::rowChanged, receiver, [] {}));
             t.append();
             t.fieldByName("txt").setAsString(QStringLiteral("unheard"));
             t.post();
             return counter(t, receiver);
         }},
    };
    for (const Way& w : ways) {
        MemTable t;
        typedFields(t);
        t.append();
        t.fieldByName("txt").setAsString(QStringLiteral("before"));
        t.post();
        QObject receiver;
        const Heard heard = w.connect(t, &receiver);
        // Signals that arrived while the listener was being set up are taken off, so only the six
        // of the next row count.
        const int start = heard();
        t.append();
        setFiveValues(t);
        t.post(); // five values and the post
        EXPECT_EQ(heard() - start, 6) << w.what;
    }
}

// A name given as bytes finds what the same name given as a text finds, looked up again from
// the same buffer, from temporaries at reused addresses, and after the fields were renamed:
// fields whose names differ only in case included.
TEST(DataSet, NamesAsBytesFindWhatTheSameTextFinds) {
    MemTable t;
    auto define = [&](const QStringList& names) { defineTextFields(t, names); };
    // Between the sets "SL" and "sl" change places, "spbh" changes its case, and the long name
    // grows from 23 to 24 letters. Each set holds just one of the long names, so the other must
    // not be found in it.
    const QList<QStringList> fieldSets = {
        {"SL", "sl", "spbh", "abcdefghijklmnopqrstuvw"},
        {"sl", "SPBH", "SL", "abcdefghijklmnopqrstuvwx"},
    };
    const QList<const char*> names = {"sl",
                                      "SL",
                                      "sL",
                                      "spbh",
                                      "SPBH",
                                      "Spbh",
                                      "s",
                                      "slx",
                                      "abcdefghijklmnopqrstuvw",
                                      "abcdefghijklmnopqrstuvwx",
                                      ""};
    char buffer[32];
    for (int round = 0; round < 2; ++round) {
        for (const QStringList& fields : fieldSets) {
            define(fields);
            for (int pass = 0; pass < 2; ++pass) {
                for (const char* n : names) {
                    // The look-up by QString is the measure for the others, including "sL", which
                    // has no exact match in either set.
                    const int expected = t.fieldIndex(QString::fromLatin1(n));
                    std::strcpy(buffer, n);
                    EXPECT_EQ(t.fieldIndex(buffer), expected) << n << " in " << fields.join(',').toStdString();
                    // The temporary is freed after each call, so a later name can sit at the same
                    // address with other content.
                    EXPECT_EQ(t.fieldIndex(QByteArray(n).constData()), expected) << n;
                    if (expected >= 0) {
                        EXPECT_EQ(t.fieldByName(buffer).index(), expected) << n;
                    } else {
                        EXPECT_THROW(t.fieldByName(buffer), db::Error) << n;
                    }
                }
            }
        }
    }
}

// What SQLite holds for one bound parameter: its type and its bytes.
static QByteArray boundAs(db::Statement& st) {
    // Expects a statement that returns its one parameter as the first column. The type is read
    // before the value, because reading an integer as a blob converts it and the type is no longer
    // defined afterwards.
    sqlite3_stmt* s = st.get();
    EXPECT_TRUE(st.step());
    const int type = sqlite3_column_type(s, 0);
    QByteArray out = QByteArray::number(type) + ':';
    if (type == SQLITE_FLOAT) {
        // Reals are compared by their bits, which tells -0.0 from 0.0 and shows a difference in
        // the last digit that a printed number could hide.
        const double x = sqlite3_column_double(s, 0);
        out += QByteArray(reinterpret_cast<const char*>(&x), sizeof x).toHex();
    } else if (type != SQLITE_NULL) {
        out += QByteArray(static_cast<const char*>(sqlite3_column_blob(s, 0)), sqlite3_column_bytes(s, 0)).toHex();
    }
    // SQLite refuses to bind to a statement that has been stepped and not reset, so the next
    // comparison depends on this.
    st.reset();
    return out;
}

// A cell bound in place binds what binding its value binds, for every kind a cell holds, in
// every zone, through a sorted view, and outside the rows and columns as an invalid value.
TEST(DataSet, ACellBoundInPlaceBindsWhatItsValueBinds) {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &h), SQLITE_OK);
    {
        // The inner block ends both statements before sqlite3_close, which fails while a prepared
        // statement is still open.
        db::Statement inPlace(h, QStringLiteral("select ?1")), general(h, QStringLiteral("select ?1"));
        // Half of a surrogate pair, which is not valid UTF-16 on its own. Both ways of binding
        // must treat it alike.
        const QString lone = QStringLiteral("a") + QChar(0xD83D);
        const QVariantList values = {QVariant(),
                                     QString(),
                                     QStringLiteral(""),
                                     QStringLiteral("P0001"),
                                     QStringLiteral("螺丝 M6×20"),
                                     QStringLiteral("€ £ \u00e9"),
                                     QString::fromUtf8("\xF0\x9F\x98\x80 笑"),
                                     lone,
                                     QStringLiteral("12.50"),
                                     qint64(0),
                                     qint64(-7),
                                     qint64(1) << 62,
                                     0.0,
                                     -0.0,
                                     1.25,
                                     -3.1e-300,
                                     1e300,
                                     0.1 + 0.2,
                                     QDateTime(QDate(2026, 3, 1), QTime(9, 30)),
                                     QDateTime(QDate(2021, 3, 14), QTime(2, 30)),
                                     QDateTime(QDate(2021, 11, 7), QTime(1, 30)),
                                     QDateTime(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC),
                                     QDateTime(QDate(2026, 3, 1), QTime(9, 30), Qt::OffsetFromUTC, 8 * 3600),
                                     QDateTime(QDate(2026, 3, 1), QTime(9, 30), QTimeZone("Asia/Shanghai")),
                                     QDateTime(QDate(12026, 3, 1), QTime(9, 30)),
                                     QDateTime(),
                                     QByteArray("\x00\x01z", 3)};
        KeptZoneVariable tz;
        for (const char* zone : {"UTC", "Asia/Shanghai", "America/New_York"}) {
            tz.set(zone);
            MemTable t;
            t.addField("txt", FieldType::Text);
            t.addField("n", FieldType::Integer);
            t.addField("x", FieldType::Float);
            t.addField("rq", FieldType::DateTime);
            t.addField("k", FieldType::Integer);
            t.createDataSet();
            for (int i = 0; i < values.size(); ++i) {
                t.append();
                for (int f = 0; f < 4; ++f) {
                    try {
                        t.field(f).setValue(values[i]);
                    } catch (const db::Error&) {
                        // Left null: what the field refuses is no cell.
                    }
                }
                // The key counts down from the number of values to 1, so sorting by it turns the
                // rows round. Mixing up view and storage row numbers would then bind a different
                // cell.
                t.field(4).setValue(qint64(values.size() - i));
                t.post();
            }
            // The view in another order than the storage.
            t.setSort(QStringLiteral("k"));
            // Both loops run one step past each end, from -1 up to the count itself, to reach the
            // cells that do not exist.
            for (int r = -1; r <= t.recordCount(); ++r)
                for (int c = -1; c <= t.fieldCount(); ++c) {
                    t.bindValue(inPlace, 1, r, c);
                    general.bind(1, t.value(r, c));
                    EXPECT_EQ(boundAs(inPlace), boundAs(general)) << zone << " row " << r << " column " << c;
                }
        }
    }
    sqlite3_close(h);
}

// Cells read from a table hold the storage class each value had there, whatever the column
// declares: an integer column with texts and reals, a float column with integers, a date column
// with texts that are no date, blobs. Each binds in place what binding its value binds, also
// after the view was sorted and a cell changed in place.
TEST_F(DbTest, ACellOfAnotherClassThanItsFieldBindsWhatItsValueBinds) {
    // The declared type is only a preference in SQLite: '12.5' in the INTEGER column is kept as a
    // real, 'abc' stays a text and x'ff' a blob. One column can thus hold several storage classes.
    conn->exec("create table zz_mixed (k INTEGER, i INTEGER, x FLOAT, t VARCHAR(20), d DATETIME)");
    conn->exec("insert into zz_mixed values "
               "(1, 12, 2.5, 'abc', '2026-03-01 09:30:00'),"
               "(2, '12.5', 7, 3, '2026-03-01 09:30:00+08:00'),"
               "(3, 1.5, '2.5', 4.25, 'not a date'),"
               "(4, 'abc', 'x', x'00017a', ''),"
               "(5, x'ff', x'', '', 45000),"
               "(6, null, -0.0, null, 45000.5),"
               "(7, '', '', '螺丝 M6', '2026-02-30 09:00:00'),"
               "(8, 9223372036854775807, 1e308, 'a' || char(55357), '2026-03-01T09:30:00Z')");
    db::Query q;
    openSql(q, "select * from zz_mixed order by k");
    ASSERT_EQ(q.recordCount(), 8);
    // The field types follow the declared columns although many cells hold something else. This
    // mismatch is what the comparisons below are about.
    EXPECT_EQ(q.fieldByName("i").dataType(), FieldType::Integer);
    EXPECT_EQ(q.fieldByName("x").dataType(), FieldType::Float);
    EXPECT_EQ(q.fieldByName("d").dataType(), FieldType::DateTime);
    db::Statement inPlace(conn->handle(), QStringLiteral("select ?1")),
        general(conn->handle(), QStringLiteral("select ?1"));
    // Takes the current view as it stands, so calling it again after a sort or an edit repeats the
    // whole check on the new state.
    auto compare = [&](const char* when) {
        for (int r = 0; r < q.recordCount(); ++r)
            for (int c = 0; c < q.fieldCount(); ++c) {
                q.bindValue(inPlace, 1, r, c);
                general.bind(1, q.value(r, c));
                EXPECT_EQ(boundAs(inPlace), boundAs(general)) << when << " row " << r << " column " << c;
            }
    };
    compare("as read");
    q.setSort(QStringLiteral("k desc"));
    compare("sorted");
    // The view is sorted by k downwards, so the last row is the one with k = 1. Its text 'abc' and
    // its number 12 are replaced by a new text and a null, while its other cells stay as they were
    // read.
    q.last();
    q.edit();
    q.fieldByName("t").setAsString(QStringLiteral("改"));
    q.fieldByName("i").setValue(QVariant());
    q.post();
    compare("changed");
}
