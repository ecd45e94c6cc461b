/*
 * Checks how the text of a warehouse box becomes an SQL condition. A plain name keeps that
 * warehouse, names enclosed in "/" keep those listed, names enclosed in "\" keep the others, and a
 * list not enclosed properly is refused. The fixture fills a temporary table and found() runs the
 * condition on it, so the table of cases judges the rows that come back. The remaining tests look
 * into the condition itself, at its parameters and its text.
 */
#include "frames/warehouse_list.h"
#include "platform/db/condition.h"
#include "platform/db/query.h"
#include "support/dbfixture.h"

#include <gtest/gtest.h>

namespace {

class WarehouseListTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        exec("create temp table wl (id integer primary key, ckmc text collate nocase)");
        int id = 0;
        // The names hold a quote and both separators, so that each can be tried as part of a name.
        for (const char* name : {"A库", "B库", "C'库", "D\\E", "F/G"})
            exec(QStringLiteral("insert into wl (id, ckmc) values (%1, '%2')")
                     .arg(++id)
                     .arg(QString::fromUtf8(name).replace(QLatin1Char('\''), QStringLiteral("''"))));
    }
    // Runs the text as it stands, with no parameters, which is why SetUp doubles the quote in C'库.
    void exec(const QString& sql) {
        db::Query q;
        q.sql().add(sql);
        q.execSql();
    }
    // The warehouses the text keeps, joined by ",", or "!" when refused.
    QString found(const QString& text) {
        db::Condition c;
        if (!frames::warehouseListCondition(text, QStringLiteral("ckmc"), c, QStringLiteral("出库仓库不规范!")))
            return QStringLiteral("!");
        db::Query q;
        // The condition brings its own "where" or is empty, so it is appended directly. The SQL
        // must be complete before bind() fills its parameters, and both come before open().
        q.sql().add(QStringLiteral("select ckmc from wl") + c.where() + QStringLiteral(" order by id"));
        c.bind(q);
        q.open();
        QStringList names;
        for (q.first(); !q.eof(); q.next())
            names << q.fieldByName(QStringLiteral("ckmc")).asString();
        return names.join(QLatin1Char(','));
    }
};

TEST_F(WarehouseListTest, TextsAndTheWarehousesTheyKeep) {
    struct Case {
        const char* text;
        const char* found;
    };
    // A list without names finds nothing in either form: "\\" does not mean "all but none".
    const Case cases[] = {
        {"", "A库,B库,C'库,D\\E,F/G"}, // no box text, no condition
        {"A库", "A库"},
        {"a库", "A库"}, // names compare as the column does, ignoring case
        {"/A库/", "A库"},
        {"/A库/B库/", "A库,B库"},
        {"/A库//B库/", "A库,B库"},
        {"\\A库\\", "B库,C'库,D\\E,F/G"},
        {"\\A库\\B库\\", "C'库,D\\E,F/G"},
        {"/", ""},
        {"//", ""},
        {"\\", ""},
        {"\\\\", ""},
        {"/A库", "!"},
        {"A库/", "!"},
        {"\\A库", "!"},
        {"B库\\", "!"},
        {"/D\\E/", "D\\E"},   // both separators: "/" rules, "\" is part of the name
        {"\\A库/B库\\", "!"}, // both separators: a "/" text must be enclosed in "/"
        {"C'库", "C'库"},     // a quote is a name's character, not SQL
        {"/C'库/A库/", "A库,C'库"},
        {"\\C'库\\", "A库,B库,D\\E,F/G"},
        {"/x') or ('1'='1/", ""},
        {"x' or '1'='1", ""},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the count of one message below belongs to this text
        // alone.
        rec->clear();
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(found(text), QString::fromUtf8(c.found)) << c.text;
        if (QByteArray(c.found) == "!") {
            ASSERT_EQ(rec->messages().size(), 1) << c.text;
            EXPECT_EQ(rec->lastText(), QStringLiteral("出库仓库不规范!"));
        } else {
            EXPECT_TRUE(rec->messages().isEmpty()) << c.text;
        }
    }
}

TEST_F(WarehouseListTest, RefusedListAddsNothing) {
    db::Condition c;
    // A parameter already present shows that the refusal neither adds to the condition nor empties
    // it.
    c.equals(QStringLiteral("ckmc"), QStringLiteral("A库"));
    EXPECT_FALSE(frames::warehouseListCondition(QStringLiteral("/A库"), QStringLiteral("ckmc"), c));
    EXPECT_EQ(c.params().size(), 1);
    EXPECT_TRUE(rec->messages().isEmpty()); // the quiet form tells nothing
}

TEST_F(WarehouseListTest, NamesAreBoundNotSpliced) {
    db::Condition c;
    ASSERT_TRUE(frames::warehouseListCondition(QStringLiteral("/A库/C'库/"), QStringLiteral("a.ckmc"), c));
    EXPECT_FALSE(c.where().contains(QStringLiteral("库")));
    ASSERT_EQ(c.params().size(), 2);
    // Parameters follow the order of the names in the text, so index 1 is the second name, with
    // its quote undoubled.
    EXPECT_EQ(c.params()[1].second.toString(), QStringLiteral("C'库"));
}

} // namespace
