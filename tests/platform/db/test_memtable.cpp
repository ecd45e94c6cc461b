/*
 * Checks a table held in memory that is filled from another dataset and records how its rows
 * changed since. Most of the tests start from a Lines fixture, edit its loaded table and compare
 * the change log, which log() turns into one short string. The other two define their own fields,
 * to cover typed cells and loading into a table that already has a layout. Records are numbered
 * from 1 in setRecNo(), while value() counts rows and columns from 0.
 */
#include "platform/db/memtable.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using db::FieldType;
using db::MemTable;

namespace {

// The fixture keeps both tables: source supplies the rows, and t is the loaded one that tests
// change.
struct Lines {
    MemTable source;
    MemTable t;
    Lines() {
        source.addField("id", FieldType::Integer);
        source.addField("spbh", FieldType::Text);
        source.addField("sl", FieldType::Float);
        // The fields are added first, since createDataSet() opens the table with the fields
        // defined so far.
        source.createDataSet();
        for (int i = 1; i <= 3; ++i) {
            source.append();
            source.fieldByName("id").setValue(i);
            source.fieldByName("spbh").setValue(QStringLiteral("P%1").arg(i));
            source.fieldByName("sl").setValue(i * 1.5);
            source.post();
        }
        // t has no fields of its own here, so the load also gives it the source's three.
        t.loadFrom(source);
    }
};

// Writes each change as kind, spbh and sl, so a modified P2 with sl 10 reads "MP2:10". Cells are
// taken by position, so this suits only tables laid out like Lines.
QString log(const MemTable& t) {
    QStringList out;
    for (const auto& c : t.changes()) {
        const char* kind = c.kind == MemTable::Change::Inserted   ? "I"
                           : c.kind == MemTable::Change::Modified ? "M"
                                                                  : "D";
        out << QStringLiteral("%1%2:%3").arg(QLatin1String(kind), c.values[1].toString(), c.values[2].toString());
    }
    return out.join(' ');
}

} // namespace

TEST(MemTable, LoadFromCopiesFieldsAndRowsWithEmptyLog) {
    Lines l;
    EXPECT_EQ(l.t.fieldNames(), (QStringList{"id", "spbh", "sl"}));
    EXPECT_EQ(l.t.recordCount(), 3);
    // The three rows hold 1.5, 3 and 4.5.
    EXPECT_DOUBLE_EQ(l.t.sum("sl"), 9.0);
    EXPECT_TRUE(l.t.changes().isEmpty());
}

TEST(MemTable, ChangeLogSinceLoad) {
    Lines l;
    MemTable& t = l.t;
    QSignalSpy posted(&t, &db::DataSet::afterPost);

    t.setRecNo(2);
    t.edit();
    t.fieldByName("sl").setValue(9);
    t.post();
    t.edit(); // a second edit stays one entry, with the latest values
    t.fieldByName("sl").setValue(10);
    t.post();
    t.setRecNo(3);
    t.remove();
    t.append();
    t.fieldByName("spbh").setValue("N1");
    t.post();
    t.append();
    t.fieldByName("spbh").setValue("N2");
    t.post();
    t.edit(); // inserted then modified: still an insert
    t.fieldByName("sl").setValue(4);
    t.post();
    // Two posts for P2, one for N1 and two for N2; remove() does not count as a post.
    EXPECT_EQ(posted.count(), 5);
    // N1 never got an sl, so nothing follows its colon.
    EXPECT_EQ(log(t), "MP2:10 DP3:4.5 IN1: IN2:4");

    t.setRecNo(3); // N1: inserted then deleted leaves no trace
    ASSERT_EQ(t.fieldByName("spbh").asString(), "N1");
    t.remove();
    t.setRecNo(2); // P2: modified then deleted
    t.remove();
    // The deleted P2 keeps its place in the log and shows its last posted sl, 10, not the loaded
    // 3.
    EXPECT_EQ(log(t), "DP2:10 DP3:4.5 IN2:4");
    // P1 with 1.5 and N2 with 4 are left.
    EXPECT_DOUBLE_EQ(t.sum("sl"), 5.5);

    // Merging accepts the changes: the log empties while the rows stay.
    t.mergeChangeLog();
    EXPECT_TRUE(t.changes().isEmpty());
    EXPECT_EQ(t.recordCount(), 2);
}

TEST(MemTable, CancelledEditsLeaveNoLogAndEmptyClears) {
    Lines l;
    MemTable& t = l.t;
    t.edit();
    t.fieldByName("sl").setValue(100);
    t.cancel();
    t.append();
    t.cancel();
    EXPECT_TRUE(t.changes().isEmpty());
    // Posts a row with no values, so that emptyDataSet() has a log entry to drop as well as rows.
    t.append();
    t.post();
    t.emptyDataSet();
    EXPECT_TRUE(t.active());
    EXPECT_EQ(t.recordCount(), 0);
    EXPECT_TRUE(t.changes().isEmpty());
    EXPECT_EQ(t.fieldCount(), 3);
}

TEST(MemTable, CreateDataSetWithDefinedFields) {
    MemTable t;
    t.addField("spbh", FieldType::Text, 20, "商品编号");
    t.addField("rq", FieldType::DateTime);
    t.createDataSet();
    EXPECT_TRUE(t.isEmpty());
    EXPECT_EQ(t.fieldByName("spbh").displayLabel(), "商品编号");
    t.append();
    t.fieldByName("rq").setValue("2026-12-31");
    t.post();
    EXPECT_EQ(t.fieldByName("rq").asString(), "2026-12-31");
    // The text set above is held as a date-time at midnight, though asString() gives the date
    // alone.
    EXPECT_EQ(t.value(0, 1).toDateTime(), QDateTime(QDate(2026, 12, 31), QTime(0, 0)));
}

// The lines loaded from a dataset are its rows in its view's order, every kind of cell as it
// was, under the table's own fields (one the source lacks is null); loading again over lines
// that were edited leaves only the new rows, and the source keeps its own.
TEST(MemTable, LoadFromCopiesEveryKindOfCellInTheSourcesOrder) {
    const auto define = [](MemTable& t, const QVector<QPair<const char*, FieldType>>& fields) {
        for (const auto& [name, type] : fields)
            t.addField(QString::fromLatin1(name), type);
    };
    MemTable source;
    define(source, {{"spbh", FieldType::Text},
                    {"sl", FieldType::Float},
                    {"xh", FieldType::Integer},
                    {"rq", FieldType::DateTime},
                    {"tp", FieldType::Text}});
    source.createDataSet();
    const QDateTime when(QDate(2026, 3, 1), QTime(8, 30));
    const QVector<QVector<QVariant>> rows = {
        {QStringLiteral("P1"), 1.5, qint64(3), when, QByteArray("\x01\x02", 2)},
        {QStringLiteral("螺丝"), QVariant(), qint64(-1), QVariant(), QVariant()},
        {QString(""), 0.25, QVariant(), when.addDays(1), QStringLiteral("x")},
    };
    for (const auto& r : rows) {
        source.append();
        for (int c = 0; c < r.size(); ++c)
            source.field(c).setValue(r[c]);
        source.post();
    }
    const auto check = [&](const MemTable& t, const QVector<int>& order) {
        ASSERT_EQ(t.recordCount(), order.size());
        // Each cell as the source holds it: its value and its type.
        const int from[] = {3, 0, -1, 1, 2, 4};
        for (int i = 0; i < order.size(); ++i)
            for (int c = 0; c < 6; ++c) {
                const QVariant want = from[c] < 0 ? QVariant() : source.storageValue(order[i], from[c]);
                const QVariant got = t.value(i, c);
                EXPECT_EQ(got, want) << i << "," << c;
                // Types are compared too, because QVariant finds equal numbers of different types
                // equal.
                EXPECT_EQ(got.typeId(), want.typeId()) << i << "," << c;
                EXPECT_EQ(got.isNull(), want.isNull()) << i << "," << c;
            }
        // Compares with the literal rows as well, so the check does not rest on the source alone.
        EXPECT_EQ(t.value(0, 1).toString(), rows[order[0]][0].toString());
        EXPECT_TRUE(t.changes().isEmpty());
    };
    MemTable t;
    define(t, {{"rq", FieldType::DateTime},
               {"spbh", FieldType::Text},
               {"bz", FieldType::Text},
               {"sl", FieldType::Float},
               {"xh", FieldType::Integer},
               {"tp", FieldType::Text}});
    t.loadFrom(source);
    check(t, {0, 1, 2});

    t.first();
    t.edit();
    t.fieldByName("spbh").setAsString(QStringLiteral("改过的一段较长的文字"));
    t.post();
    t.append();
    t.fieldByName("spbh").setAsString(QStringLiteral("新"));
    t.post();
    source.setSort(QStringLiteral("xh DESC"));
    // Drops the third row, whose xh is null; the others sort as 3, then -1, hence the order {0, 1}
    // below.
    source.setFilter([](const db::DataSet& ds, int row) { return !ds.storageValue(row, 2).isNull(); });
    t.loadFrom(source);
    check(t, {0, 1});
    // Editing t's first row did not reach the source.
    EXPECT_EQ(source.storageValue(0, 0), rows[0][0]);
    EXPECT_EQ(source.recordCount(), 2);
    source.clearFilter();
    source.setSort(QString());
    t.loadFrom(source);
    check(t, {0, 1, 2});
}
