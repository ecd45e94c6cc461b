#include "platform/db/memtable.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using db::FieldType;
using db::MemTable;

namespace {

struct Lines {
    MemTable source;
    MemTable t;
    Lines() {
        source.addField("id", FieldType::Integer);
        source.addField("spbh", FieldType::Text);
        source.addField("sl", FieldType::Float);
        source.createDataSet();
        for (int i = 1; i <= 3; ++i) {
            source.append();
            source.fieldByName("id").setValue(i);
            source.fieldByName("spbh").setValue(QStringLiteral("P%1").arg(i));
            source.fieldByName("sl").setValue(i * 1.5);
            source.post();
        }
        t.loadFrom(source);
    }
};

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
    EXPECT_EQ(posted.count(), 5);
    EXPECT_EQ(log(t), "MP2:10 DP3:4.5 IN1: IN2:4");

    t.setRecNo(3); // N1: inserted then deleted leaves no trace
    ASSERT_EQ(t.fieldByName("spbh").asString(), "N1");
    t.remove();
    t.setRecNo(2); // P2: modified then deleted
    t.remove();
    EXPECT_EQ(log(t), "DP2:10 DP3:4.5 IN2:4");
    EXPECT_DOUBLE_EQ(t.sum("sl"), 5.5);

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
    EXPECT_EQ(t.value(0, 1).toDateTime(), QDateTime(QDate(2026, 12, 31), QTime(0, 0)));
}
