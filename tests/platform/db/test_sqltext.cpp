#include "platform/db/sqltext.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The rules as patterns: the reading by hand must give what they give on every text.
QString tableByPattern(const QString& sql) {
    static const QRegularExpression re(
        QStringLiteral(
            R"(^\s*select\s+(?!distinct\b).*?\bfrom\s+([A-Za-z_][\w]*)(?:\s+(?:as\s+)?(?!where\b|order\b|limit\b)[A-Za-z_]\w*)?\s*(?:(?:where|order|limit)\b.*)?;?\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression reject(QStringLiteral(R"(\b(join|group|union|except|intersect|having)\b)"),
                                           QRegularExpression::CaseInsensitiveOption);
    auto m = re.match(sql);
    if (!m.hasMatch() || reject.match(sql).hasMatch()) return {};
    return m.captured(1);
}

int sizeByPattern(const QString& decl) {
    static const QRegularExpression sizeRe(QStringLiteral("\\((\\d+)\\)"));
    auto m = sizeRe.match(decl);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

TEST(SingleTable, PlainSelectsNameTheirTable) {
    struct Case {
        const char* sql;
        const char* table;
    } cases[] = {
        {"select * from sp_spb", "sp_spb"},
        {"  SELECT a,b FROM Sp_Spb where a=1 order by b", "Sp_Spb"},
        {"select * from sp_spb a where a.x=1", "sp_spb"},
        {"select * from sp_spb as a order by 1;", "sp_spb"},
        {"select * from sp_spb;  \n", "sp_spb"},
        {"select a\nfrom\tt\r\nwhere x", "t"},
        {"select a from t limit 5", "t"},
        {"select a from _t1", "_t1"},
        {"select a from t where x in (select b from u)", "t"},
        {"select 'x from y' from t", "t"},
        {"select group_id, distinctive from t", "t"},
        {"select a from t where nojoin=1", "t"},
        {"select 名称 from t where 名称='a'", "t"},
        // Kept as the rule always read them.
        {"select  distinct a from t", "t"},
        {"select a from tableorder by x", "table"},
        {"select a from t xwhere y", "t"},
        {"select a from t as where x=1", "t"},
    };
    for (const Case& c : cases) {
        const QString sql = QString::fromUtf8(c.sql);
        EXPECT_EQ(db::singleTableOf(sql), QString::fromUtf8(c.table)) << c.sql;
        EXPECT_EQ(db::singleTableOf(sql), tableByPattern(sql)) << c.sql;
    }
}

TEST(SingleTable, OtherStatementsNameNone) {
    const char* cases[] = {
        "select distinct a from t",
        "select a from t join u on 1=1",
        "select a from t, u",
        "select count(*) from t group by a",
        "select a from t union select b from u",
        "select a from t where b = 'having'",
        "select a from 表",
        "select a from t别名",
        "select a from 1t",
        "select a fromt",
        "selecta from t",
        "update t set a=1",
        "select a from t x y",
        "select a from t; x",
        "",
    };
    for (const char* c : cases) {
        const QString sql = QString::fromUtf8(c);
        EXPECT_EQ(db::singleTableOf(sql), QString()) << c;
        EXPECT_EQ(tableByPattern(sql), QString()) << c;
    }
}

// Every combination of the parts below, the awkward ones included, reads as the pattern does.
TEST(SingleTable, AgreesWithThePatternOnEveryShape) {
    const QStringList heads = {QStringLiteral("select "),           QStringLiteral("SELECT  "),
                               QStringLiteral(" select\t"),         QStringLiteral("select distinct "),
                               QStringLiteral("select  distinct "), QStringLiteral("select\n"),
                               QStringLiteral("selectx "),          QString::fromUtf16(u"\u017felect ")};
    const QStringList columns = {QStringLiteral("*"), QStringLiteral("distinct a"),
                                 QStringLiteral("(select 1 from u) as c"), QStringLiteral("'from x', group_id")};
    const QStringList froms = {QStringLiteral(" from "), QStringLiteral(" FROM\n"), QStringLiteral("from "),
                               QStringLiteral(" fromx ")};
    const QStringList tables = {QStringLiteral("t"),           QStringLiteral("sp_spb"),
                                QStringLiteral("_x9"),         QStringLiteral("tableorder"),
                                QStringLiteral("twhere"),      QStringLiteral("9t"),
                                QString::fromUtf16(u"\u8868"), QString::fromUtf16(u"\u212atab")};
    const QStringList aliases = {QString(),
                                 QStringLiteral(" a"),
                                 QStringLiteral(" as a"),
                                 QStringLiteral(" as"),
                                 QStringLiteral(" as where"),
                                 QStringLiteral(" aorder"),
                                 QString::fromUtf16(u" a\u017f b"),
                                 QStringLiteral(",u"),
                                 QStringLiteral(" join u on 1=1")};
    const QStringList tails = {QString(),
                               QStringLiteral(";"),
                               QStringLiteral(" ; "),
                               QStringLiteral(" where a=1"),
                               QStringLiteral(" ORDER by a"),
                               QStringLiteral(" limit 3"),
                               QStringLiteral("where x"),
                               QStringLiteral(" group by a"),
                               QStringLiteral(" where nounion=1"),
                               QString::fromUtf16(u" inter\u017fect select 1"),
                               QStringLiteral("\n"),
                               QStringLiteral("; x"),
                               QString::fromUtf16(u" where \U0001F600"),
                               QString(QChar(0xd800))};
    int named = 0, all = 0;
    for (const QString& h : heads)
        for (const QString& c : columns)
            for (const QString& f : froms)
                for (const QString& t : tables)
                    for (const QString& a : aliases)
                        for (const QString& tail : tails) {
                            const QString sql = h + c + f + t + a + tail;
                            const QString expected = tableByPattern(sql);
                            ASSERT_EQ(db::singleTableOf(sql), expected) << sql.toStdString();
                            named += !expected.isEmpty();
                            ++all;
                        }
    // Both kinds of answer were asked for, many times over.
    EXPECT_GT(named, all / 20);
    EXPECT_LT(named, all / 2);
}

// The statement's own "from" is the one outside brackets, quotes and comments: a subquery in
// the column list, or a text that reads like a clause, never names the table (the patterns
// above named the subquery's table when its "from" was followed by a clause). A result read
// from a subquery has no one table of its own.
TEST(SingleTable, TheStatementsOwnFromNamesTheTable) {
    struct Case {
        const char* sql;
        const char* table;
    } cases[] = {
        {"select (select ckmc from sp_ckb where sp_ckb.ckbh=t.ckbh) as ckmc, id from sp_xsckb t", "sp_xsckb"},
        {"SELECT id, (SELECT max(x) FROM u ORDER BY x) m FROM t WHERE id>0", "t"},
        {"select id, (select b from u limit 1) as 名称, (select c from v where (1)) from t order by id", "t"},
        {"select 'from u where' as k, a from t", "t"},
        {"select 'it''s from u where' as k from t", "t"},
        {"select '(' as p, a from t where b=')'", "t"},
        {"select \"from u where\" from t", "t"},
        {"select [from u where] from t", "t"},
        {"select `from u where` from t", "t"},
        {"select a /* from u where */ from t", "t"},
        {"select a -- from u where\n from t where b=1", "t"},
        {"select a from t where b in (select b from u where c=1)", "t"},
        {"select a from t where b='x' and c=(select max(c) from u)", "t"},
        {"select a from (select a from t where x=1)", ""},
        {"select * from (select * from t order by a) where a=1", ""},
        {"select * from (select * from t) x", ""},
        {"select (a from t", ""},
        {"select 'a from t", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db::singleTableOf(QString::fromUtf8(c.sql)), QString::fromUtf8(c.table)) << c.sql;
}

TEST(DeclaredSize, ReadsTheFirstNumberInBrackets) {
    struct Case {
        const char* decl;
        int size;
    } cases[] = {
        {"VARCHAR(20)", 20},  {"CHAR (10)", 10}, {"X(0010)", 10}, {"NUMERIC(18,4)", 0},
        {"A(1)(2)", 1},       {"A(B)(3)", 3},    {"()", 0},       {"TEXT", 0},
        {"(99999999999)", 0}, {"(12", 0},        {"", 0},         {"VARCHAR( 5)", 0},
    };
    for (const Case& c : cases) {
        const QString decl = QString::fromUtf8(c.decl);
        EXPECT_EQ(db::declaredSize(decl), c.size) << c.decl;
        EXPECT_EQ(db::declaredSize(decl), sizeByPattern(decl)) << c.decl;
    }
    for (const QString& odd : {QString::fromUtf16(u"(\u0661\u0662)"), QString::fromUtf16(u"(\uff11)"),
                               QStringLiteral("(7)") + QChar(0xdc00)})
        EXPECT_EQ(db::declaredSize(odd), sizeByPattern(odd)) << odd.toStdString();
}

} // namespace
