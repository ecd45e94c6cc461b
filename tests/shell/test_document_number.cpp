#include "platform/db/query.h"
#include "shell/serial_number.h"
#include "support/dbfixture.h"

#include <QDate>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class DocumentNumberTest : public DbTest {
protected:
    QString next(const QDate& day) {
        return NextDocumentNumber(QStringLiteral("CD"), QStringLiteral("采购订单"), QStringLiteral("sp_cgddb"),
                                  day);
    }
    QStringList counterRow() {
        db::Query q;
        q.sql().add(QStringLiteral("select dh,lsh,mc,zhdh from sp_lsh where dh='CD'"));
        q.open();
        if (q.isEmpty()) return {};
        return {q.fieldByName("dh").asString(), q.fieldByName("lsh").asString(), q.fieldByName("mc").asString(),
                q.fieldByName("zhdh").asString()};
    }
    void order(const QString& djbh) {
        db::Query q;
        q.sql().add(QStringLiteral("insert into sp_cgddb (djbh,sfsh,sfzf) values (:a,'N','N')"));
        q.paramByName(QStringLiteral("a")).setValue(djbh);
        q.execSql();
    }
    void setCounter(const QString& lsh, const QString& zhdh) {
        db::Query q;
        q.sql().add(QStringLiteral("insert into sp_lsh (dh,lsh,mc,zhdh) values ('CD',:a,'采购订单',:b)"));
        q.paramByName(QStringLiteral("a")).setValue(lsh);
        q.paramByName(QStringLiteral("b")).setValue(zhdh);
        q.execSql();
    }
};

TEST_F(DocumentNumberTest, FirstNumberMakesTheCounterRowAndTheNextFollows) {
    EXPECT_EQ(next(QDate(2025, 12, 25)), QStringLiteral("CD2512250001"));
    EXPECT_EQ(counterRow(), (QStringList{"CD", "1", "采购订单", "CD2512250001"}));
    EXPECT_EQ(next(QDate(2025, 12, 25)), QStringLiteral("CD2512250002"));
    // The counter runs through the month; the day in the number is the day of issue.
    EXPECT_EQ(next(QDate(2025, 12, 31)), QStringLiteral("CD2512310003"));
}

TEST_F(DocumentNumberTest, CounterRestartsWithTheFirstNumberOfAMonth) {
    setCounter(QStringLiteral("7"), QStringLiteral("CD2512300007"));
    EXPECT_EQ(next(QDate(2025, 12, 31)), QStringLiteral("CD2512310008"));
    EXPECT_EQ(next(QDate(2026, 1, 1)), QStringLiteral("CD2601010001"));
    EXPECT_EQ(counterRow().value(1), QStringLiteral("1"));
    // Same month of another year restarts too.
    EXPECT_EQ(next(QDate(2027, 1, 5)), QStringLiteral("CD2701050001"));
}

TEST_F(DocumentNumberTest, CounterPastFourDigitsGrowsTheNumber) {
    setCounter(QStringLiteral("9999"), QStringLiteral("CD2512259999"));
    const QString n = next(QDate(2025, 12, 26));
    EXPECT_EQ(n, QStringLiteral("CD25122610000"));
    EXPECT_EQ(n.size(), 13);
}

TEST_F(DocumentNumberTest, TakenNumbersAreSkipped) {
    order(QStringLiteral("CD2512250001"));
    order(QStringLiteral("CD2512250002"));
    EXPECT_EQ(next(QDate(2025, 12, 25)), QStringLiteral("CD2512250003"));
    EXPECT_EQ(counterRow().value(3), QStringLiteral("CD2512250003"));
    EXPECT_EQ(counterRow().value(1), QStringLiteral("3"));
}

TEST_F(DocumentNumberTest, RolledBackNumberIsIssuedAgain) {
    conn->beginTrans();
    EXPECT_EQ(next(QDate(2025, 12, 25)), QStringLiteral("CD2512250001"));
    conn->rollbackTrans();
    EXPECT_TRUE(counterRow().isEmpty());
    EXPECT_EQ(next(QDate(2025, 12, 25)), QStringLiteral("CD2512250001"));
}

TEST_F(DocumentNumberTest, UnreadableCounterInTheSameMonthFails) {
    setCounter(QStringLiteral("x"), QStringLiteral("CD2512250004"));
    EXPECT_THROW(next(QDate(2025, 12, 25)), SerialNumberError);
    // A new month does not need the old counter.
    EXPECT_EQ(next(QDate(2026, 1, 2)), QStringLiteral("CD2601020001"));
}

// A taker keeps its statements for many numbers: numbers follow one another, a number the
// owner holds is skipped, and a reopened database is taken up again.
TEST_F(DocumentNumberTest, TakerGoesOnOverManyNumbersAndAReopenedDatabase) {
    SerialNumberTaker taker(QStringLiteral("SPBH"), QStringLiteral("SP"), QStringLiteral("商品编号"),
                            QStringLiteral("sp_spb"), QStringLiteral("spbh"));
    conn->exec("insert into sp_spb (spbh, spmc) values ('SP000003', 'x')");
    QStringList taken;
    for (int i = 0; i < 4; ++i)
        taken << taker.take();
    EXPECT_EQ(taken, (QStringList{"SP000001", "SP000002", "SP000004", "SP000005"}));
    const QString path = conn->path();
    conn->close();
    conn->open(path);
    EXPECT_EQ(taker.take(), QStringLiteral("SP000006"));
    db::Query q;
    q.sql().add(QStringLiteral("select count(*), max(lsh), max(zhdh) from sp_lsh where dh='SPBH'"));
    q.open();
    EXPECT_EQ(q.field(0).asString(), QStringLiteral("1"));
    EXPECT_EQ(q.field(1).asString(), QStringLiteral("6"));
    EXPECT_EQ(q.field(2).asString(), QStringLiteral("SP000006"));
}

// A taker's statements go with their connection: a closed database is let go at once (a
// compaction or a restore replaces the file), and the file opened next, here another one,
// gives its own numbers.
TEST_F(DocumentNumberTest, TakerLetsAClosedDatabaseGo) {
    SerialNumberTaker taker(QStringLiteral("SPBH"), QStringLiteral("SP"), QStringLiteral("商品编号"),
                            QStringLiteral("sp_spb"), QStringLiteral("spbh"));
    EXPECT_EQ(taker.take(), QStringLiteral("SP000001"));
    const QString path = conn->path();
    ASSERT_EQ(openDescriptorsOn(path), 1);
    conn->close();
    EXPECT_EQ(openDescriptorsOn(path), 0);
    EXPECT_THROW(taker.take(), SerialNumberError);
    const QString other = QFileInfo(path).absolutePath() + QStringLiteral("/other.mdb");
    conn->open(other);
    conn->exec("insert into sp_spb (spbh, spmc) values ('SP000001', 'x')");
    EXPECT_EQ(taker.take(), QStringLiteral("SP000002"));
    conn->close();
    conn->open(path);
    EXPECT_EQ(taker.take(), QStringLiteral("SP000002"));
    EXPECT_EQ(openDescriptorsOn(other), 0);
}

// Numbers of several types, taken in turn, each skip what their own header table holds and
// follow their own counter; a rolled-back number comes again.
TEST_F(DocumentNumberTest, NumbersOfSeveralTypesTakenInTurnKeepToTheirOwnTables) {
    order(QStringLiteral("CD2512250002"));
    conn->exec("insert into sp_cgzhb (djbh,sfsh,sfzf) values ('CJ2512250001','N','N')");
    const QDate day(2025, 12, 25);
    auto returns = [&] {
        return NextDocumentNumber(QStringLiteral("CJ"), QStringLiteral("采购进货"), QStringLiteral("sp_cgzhb"),
                                  day);
    };
    QStringList taken;
    for (int i = 0; i < 2; ++i) {
        taken << next(day);
        taken << returns();
    }
    EXPECT_EQ(taken, (QStringList{"CD2512250001", "CJ2512250002", "CD2512250003", "CJ2512250003"}));
    conn->beginTrans();
    EXPECT_EQ(returns(), QStringLiteral("CJ2512250004"));
    conn->rollbackTrans();
    EXPECT_EQ(next(day), QStringLiteral("CD2512250004"));
    EXPECT_EQ(returns(), QStringLiteral("CJ2512250004"));
}

// The statements document numbers are taken on go with their connection, as a taker's do.
TEST_F(DocumentNumberTest, DocumentNumbersLetAClosedDatabaseGo) {
    const QDate day(2025, 12, 25);
    EXPECT_EQ(next(day), QStringLiteral("CD2512250001"));
    const QString path = conn->path();
    ASSERT_EQ(openDescriptorsOn(path), 1);
    conn->close();
    EXPECT_EQ(openDescriptorsOn(path), 0);
    EXPECT_THROW(next(day), SerialNumberError);
    const QString other = QFileInfo(path).absolutePath() + QStringLiteral("/other.mdb");
    conn->open(other);
    order(QStringLiteral("CD2512250001"));
    EXPECT_EQ(next(day), QStringLiteral("CD2512250002"));
    conn->close();
    EXPECT_EQ(openDescriptorsOn(other), 0);
    conn->open(path);
    EXPECT_EQ(next(day), QStringLiteral("CD2512250002"));
}

} // namespace
