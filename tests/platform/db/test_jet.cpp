/*
 * Checks that statements written in the Jet dialect, with "top", len, left and right, are
 * rewritten and give the right rows. The first test compares the translated text itself. The
 * others run whole statements through Query on a small set of data that the fixture inserts before
 * each test, and compare the rows as one string. Several statements are put together from pieces,
 * so the spacing, parentheses and parameter names of the pieces have to fit each other. The
 * expected strings depend on the numbers in the fixture's script, so a change there touches many
 * tests.
 */
#include "platform/db/connection.h"
#include "platform/db/jet.h"
#include "platform/db/query.h"
#include "sql_helpers.h"
#include "support/dbfixture.h"

using db::Query;

TEST(JetTranslate, Forms) {
    // The match is exact, spaces included. "top" and its number are cut out but the spaces around
    // them stay, which is why three follow "select". The limit goes to the end of the select it
    // belongs to, before the closing parenthesis in a subquery. Ahead of a union, the limited
    // select is wrapped in "select * from (...)". The function left( is renamed while "left join"
    // stays, and t.len, quoted text and [top] are left alone.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"select top 1 * from sp_xtbb ", "select   * from sp_xtbb  limit 1"},
        {"delete from sp_czrzb where id in(select top 500 id from sp_czrzb order by id)",
         "delete from sp_czrzb where id in(select   id from sp_czrzb order by id limit 500 )"},
        {"select top 100 *,(ze-yje)as wje from sp_cgzhb order by djbh",
         "select   *,(ze-yje)as wje from sp_cgzhb order by djbh limit 100"},
        {"select distinct top 3 spbh from sp_spb", "select distinct   spbh from sp_spb limit 3"},
        {"select top 2 a from t union select b from u",
         "select * from (select   a from t  limit 2) union select b from u"},
        {"select len(flbh), left(flbh,4), Right(flbh, 2) from sp_flb a left join sp_spb b on 1=1",
         "select length(flbh), jet_left(flbh,4), jet_right(flbh, 2) from sp_flb a left join sp_spb b on 1=1"},
        {"select t.len(x), len (djbh) from t", "select t.len(x), length (djbh) from t"},
        {"select 'select top 5 x' as t, [top] from sp_flb", "select 'select top 5 x' as t, [top] from sp_flb"},
        {"select * from sp_flb where flbh=:A", "select * from sp_flb where flbh=:A"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(db::jet::translate(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

namespace {

// A small shop: categories, products, two warehouses with stock, customer links, and
// purchase receipts and sales deliveries over two years.
class JetSql : public DbTest {
protected:
    void SetUp() override {
        // The script creates only the purchase and sales tables. The others, such as sp_spb and
        // sp_flb, must already exist when it starts, so the base set-up has to run first.
        DbTest::SetUp();
        // The rows are chosen for their edges. SP000001 has 4 + 3 = 7 in stock against a minimum
        // of 10, SP000003 has no stock row, and SP000004 is marked 'Y' with a minimum of 0.
        // SP000009 has stock and a purchase but no product row, so joins leave its name null.
        // SP000002 has no cost price. Receipts lie just before and exactly at the start of 2026,
        // and CJ0004 is void.
        const char* script[] = {
            "insert into sp_flb (flbh, flmc) values ('00000001', '五金'), ('000000010001', '螺丝'), "
            "('000000010002', '螺母'), ('00000002', '工具')",
            "insert into sp_spb (spbh, spmc, spgg, spdwmc, spflbh, spflmc, spkcxx, spcbj, spjj, spty) values "
            "('SP000001', '十字螺丝', 'M6', '个', '000000010001', '螺丝', 10, 2, 2.5, 'N'), "
            "('SP000002', '六角螺母', 'M6', '个', '000000010002', '螺母', 5, null, 1, 'N'), "
            "('SP000003', '扳手', '8寸', '把', '00000002', '工具', 3, 20, 25, 'N'), "
            "('SP000004', '锤子', '', '把', '00000002', '工具', 0, 30, 35, 'Y')",
            "insert into sp_ckb (ckbh, ckmc) values ('CK0001', 'A库'), ('CK0002', 'B库'), ('CK0003', 'C库')",
            "insert into sp_spkcb (spbh, ckbh, kcsl) values ('SP000001', 'CK0001', 4), ('SP000001', 'CK0002', 3), "
            "('SP000002', 'CK0001', 8), ('SP000009', 'CK0002', 1)",
            "insert into sp_sp_khb (khbh, spbh, spdj, khlh, bz) values ('DW000001', 'SP000001', 3.5, 'K-2', "
            "null), "
            "('DW000001', 'SP000001', 3.4, 'K-1', '大包装'), ('DW000001', 'SP000003', 30, 'K-9', null), "
            "('DW000002', 'SP000002', 1.2, 'X', null)",
            "insert into sp_czrzb (czrq, czybh, czyxm, nrms) values ('2026-01-02 08:00:00', '00000', '管理员', "
            "'登录系统'), "
            "('2026-01-02 18:00:00', '00000', '管理员', '退出系统')",
            "create table if not exists sp_cgzhb (djbh TEXT COLLATE NOCASE, kdrq DATETEXT, wldwbh TEXT COLLATE "
            "NOCASE, "
            "sfzf TEXT COLLATE NOCASE, sfsh TEXT COLLATE NOCASE, ze REAL, yje REAL DEFAULT 0)",
            "create table if not exists sp_cgzhjlb (id INTEGER PRIMARY KEY AUTOINCREMENT, djbh TEXT COLLATE "
            "NOCASE, "
            "spbh TEXT COLLATE NOCASE, sl REAL, dj REAL, je REAL)",
            "insert into sp_cgzhb (djbh, kdrq, wldwbh, sfzf, sfsh, ze, yje) values ('CJ0001', '2025-12-31 "
            "23:59:59', 'DW000003', 'N', 'Y', 10, 0), "
            "('CJ0002', '2026-01-01 00:00:00', 'DW000003', 'N', 'Y', 50, 20), "
            "('CJ0003', '2026-01-31 23:00:00', 'DW000004', 'N', 'N', 30, 30), "
            "('CJ0004', '2026-02-10 09:00:00', 'DW000003', 'Y', 'N', 99, 0), "
            "('CJ0005', '2026-12-31 10:00:00', 'DW000003', 'N', 'Y', 7, 0)",
            "insert into sp_cgzhjlb (djbh, spbh, sl, dj, je) values ('CJ0001', 'SP000001', 4, 2.5, 10), "
            "('CJ0002', 'SP000001', 10, 2.5, 25), ('CJ0002', 'SP000003', 1, 25, 25), "
            "('CJ0003', 'SP000002', 30, 1, 30), ('CJ0004', 'SP000001', 40, 2.5, 99), "
            "('CJ0005', 'SP000009', 1, 7, 7)",
            "create table if not exists sp_xschb (djbh TEXT COLLATE NOCASE, kdrq DATETEXT, wldwbh TEXT COLLATE "
            "NOCASE, "
            "sfzf TEXT COLLATE NOCASE)",
            "create table if not exists sp_xschjlb (id INTEGER PRIMARY KEY AUTOINCREMENT, djbh TEXT COLLATE "
            "NOCASE, "
            "spbh TEXT COLLATE NOCASE, sl REAL, je REAL)",
            "insert into sp_xschb (djbh, kdrq, wldwbh, sfzf) values ('XC0001', '2026-03-01 10:00:00', 'DW000001', "
            "'N'), "
            "('XC0002', '2026-03-05 10:00:00', 'DW000001', 'N')",
            "insert into sp_xschjlb (djbh, spbh, sl, je) values ('XC0001', 'SP000001', 10, 40), "
            "('XC0001', 'SP000002', 5, 10), ('XC0002', 'SP000001', 5, 20), ('XC0002', 'SP000003', 1, 30)",
        };
        for (const char* s : script)
            conn->exec(QString::fromUtf8(s));
    }

    // Returns the rows as text: ';' between rows, '|' between columns and '~' for null, with an
    // empty string when there are no rows. With an empty column list the expected texts hold the
    // statement's own columns, such as "A库|4" for ckmc and kcsl.
    QString run(const QString& sql, const QStringList& columns, const QVariantMap& params = {}) {
        Query q;
        q.sql().add(sql);
        // Parameters are set by name, without the colon, after the statement is added and before
        // it is opened.
        for (auto it = params.begin(); it != params.end(); ++it)
            q.paramByName(it.key()).setValue(it.value());
        q.open();
        return rowsText(q, columns);
    }
};

QDateTime day(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }

// The yearly statements are assembled from their pieces as the report dialogs do.
QString monthCondition(int m) {
    // Month m uses the parameters numbered 2m-1 and 2m, padded to two digits: March gives :A05 and
    // :A06. The upper bound is exclusive, so a receipt at any time on the last day still counts.
    // The names must match those in yearParams.
    return QStringLiteral(" where a.sfzf<>'Y' and a.kdrq >=:A%1 and a.kdrq <:A%2")
        .arg(2 * m - 1, 2, 10, QLatin1Char('0'))
        .arg(2 * m, 2, 10, QLatin1Char('0'));
}

// Fills A01 to A24 for the months and the pair AALL01 and AALL02 for the whole year. run() passes
// on all of them, even for a statement that uses only the monthly ones.
QVariantMap yearParams(int y) {
    QVariantMap p;
    for (int m = 1; m <= 12; ++m) {
        p[QStringLiteral("A%1").arg(2 * m - 1, 2, 10, QLatin1Char('0'))] = day(y, m, 1);
        // December ends on the first of January of the next year, as there is no month 13.
        p[QStringLiteral("A%1").arg(2 * m, 2, 10, QLatin1Char('0'))] = m == 12 ? day(y + 1, 1, 1)
                                                                               : day(y, m + 1, 1);
    }
    p["AALL01"] = day(y, 1, 1);
    p["AALL02"] = day(y + 1, 1, 1);
    return p;
}

// Adds up the stock of each product over its warehouses and keeps those below their minimum. A
// product number without a product row has a null minimum, so the comparison is not true and it
// drops out. The text ends inside the where clause, so that a further "and ..." can follow it.
const char* kAlarmHead =
    "select p.* from  (select a.spbh,sum(a.kcsl)as sumkcsl,  b.spmc,b.spcbj,b.spjj,b.spbj,b.spzdbj,b.sppfj,b.spsj,"
    "b.spgg,b.spdwmc,b.sptxm,b.spflbh,b.spflmc,b.spkcxx,b.spkcsx,b.spbz,b.spty  from  (sp_spkcb as a  left join "
    "sp_spb as b on a.spbh=b.spbh  )  group by a.spbh,  "
    "b.spmc,b.spcbj,b.spjj,b.spbj,b.spzdbj,b.sppfj,b.spsj,b.spgg,"
    "b.spdwmc,b.sptxm,b.spflbh,b.spflmc,b.spkcxx,b.spkcsx,b.spbz,b.spty  )  as p  where (p.sumkcsl<p.spkcxx) ";
// Adds the products that have a minimum but no stock row, with 0 as their stock. The columns must
// keep the number and order of those in the first half, because a union matches them by position.
const char* kAlarmTail =
    " union  select spbh, 0 as sumkcsl,spmc,spcbj,spjj,spbj,spzdbj,sppfj,spsj,spgg,spdwmc,sptxm,spflbh,spflmc,"
    "spkcxx,spkcsx,spbz,spty  from sp_spb where spkcxx>0 and spbh not in (select spbh from sp_spkcb) ";

} // namespace

TEST_F(JetSql, ShellAndBaseDataStatements) {
    // The script above puts nothing into sp_xtbb, so this row must be there from the base set-up.
    EXPECT_EQ(run("select top 1 * from sp_xtbb ", {}), "norvaleinvfree|V2.06.07");
    // Only the two log lines of the script may exist here; a set-up that wrote its own would
    // change the count.
    EXPECT_EQ(run("select count(*) as jns from sp_czrzb", {"jns"}), "2");
    EXPECT_EQ(run("select top 100 * from sp_czrzb order by id desc", {"nrms", "czrq"}),
              "退出系统|2026-01-02 18:00:00;登录系统|2026-01-02 08:00:00");
    EXPECT_EQ(run("select * from sp_flb order by flbh", {"flbh"}), "00000001;000000010001;000000010002;00000002");
    EXPECT_EQ(run("select count(flbh) as count_flbh from sp_flb", {}), "4");
    // The highest sibling below a parent: codes of the same length starting with the parent.
    EXPECT_EQ(run("select top 1 * from sp_flb where len(flbh)=12 and left(flbh,8)='00000001' order by flbh desc ",
                  {"flbh", "flmc"}),
              "000000010002|螺母");
    EXPECT_EQ(run("select top 1 * from sp_spb where spflbh like '00000002%'", {"spbh"}), "SP000003");
    EXPECT_EQ(run("select top 100 * from sp_spb where spty<>'Y'", {"spbh"}), "SP000001;SP000002;SP000003");
}

TEST_F(JetSql, StockPickerList) {
    // Line breaks stand where spaces would, and "from((" has no space at all, so the translation
    // must not count on blanks between words. The limit has to end up after whatever where and
    // order clauses the callers append.
    const QString list = QStringLiteral(
        "select top 100 a.spbh,a.kcsl as sumkcsl,\n"
        "b.spmc,b.sptxm,b.spgg,b.spdwmc,b.spflbh,b.spflmc,b.spkcxx,\n"
        "b.spkcsx,b.spcbj,b.spjj,b.spbj,b.spzdbj,b.sppfj,b.spsj,b.spbz,b.spty,c.ckmc\n"
        "from((sp_spkcb as a\n"
        "left join sp_spb as b on a.spbh=b.spbh)\n"
        "left join sp_ckb as c on a.ckbh=c.ckbh)\n");
    // SP000009 has no product row but stays in the list with a null name, because of the left
    // join.
    EXPECT_EQ(run(list + "order by c.ckmc,a.spbh", {"spbh", "sumkcsl", "spmc", "ckmc"}),
              "SP000001|4|十字螺丝|A库;SP000002|8|六角螺母|A库;SP000001|3|十字螺丝|B库;SP000009|1|~|B库");
    // "a库" must find "A库", so the warehouse name is compared without regard to case. The prefix
    // "00000001%" takes in both subcategories, and the warehouse condition removes the second row
    // of SP000001.
    EXPECT_EQ(run(list + " where c.ckmc=:ckmc and b.spflbh like :fl order by c.ckmc,a.spbh", {"spbh"},
                  {{"ckmc", "a库"}, {"fl", "00000001%"}}),
              "SP000001;SP000002");
}

TEST_F(JetSql, LinkPickerStatements) {
    const QString links = QStringLiteral(
        "select  a.*,  b.spdj,b.khlh,b.bz  from  (sp_spb as a  left join sp_sp_khb as b  on a.spbh=b.spbh) ");
    // K-1 was inserted after K-2 and comes first through the order by khlh. The condition on
    // b.khbh also drops products with no link, although the join is a left join.
    EXPECT_EQ(run(links + " where b.khbh=:khbh and a.spty<>'Y'  order by a.spbh,b.khlh ",
                  {"spbh", "spdj", "khlh", "bz"}, {{"khbh", "DW000001"}}),
              "SP000001|3.4|K-1|大包装;SP000001|3.5|K-2|~;SP000003|30|K-9|~");
    // A condition that is never true must open without error and give no rows.
    EXPECT_EQ(
        run("select\na.*,\nb.spdj,b.khlh,b.bz\nfrom\n(sp_spb as a\nleft join sp_sp_khb as b\non a.spbh=b.spbh)\n"
            "where 1=2\norder by a.spbh,b.khlh",
            {}),
        "");
    // The product condition sits inside the derived table, so C库, which has no stock of it, is
    // still listed with null. In the outer where clause it would remove that row. Descending order
    // puts the null last.
    EXPECT_EQ(run(" Select a.ckmc,b.kcsl  from  (  sp_ckb as a left join  (  select ckbh,kcsl from sp_spkcb where "
                  "spbh= :spbh ) as b on a.ckbh=b.ckbh)  order by b.kcsl desc ",
                  {}, {{"spbh", "SP000001"}}),
              "A库|4;B库|3;C库|~");
}

TEST_F(JetSql, StockAlarmUnion) {
    // The alias p exists only in the first select, yet this order must sort the whole union.
    const QString order = QStringLiteral(" order by p.spbh ");
    // SP000001 comes from the first half, 7 against a minimum of 10, and SP000003 from the second
    // with 0. SP000002 has 8 against 5 and SP000004 has a minimum of 0, so neither appears.
    EXPECT_EQ(
        run(QString::fromUtf8(kAlarmHead) + QString::fromUtf8(kAlarmTail) + order, {"spbh", "sumkcsl", "spmc"}),
        "SP000001|7|十字螺丝;SP000003|0|扳手");
    // With the category condition on both cases, the code passed as a parameter.
    EXPECT_EQ(run(QString::fromUtf8(kAlarmHead) + " and p.spflbh like :A" + QString::fromUtf8(kAlarmTail) +
                      " and spflbh like :B" + order,
                  {"spbh"}, {{"A", "00000002%"}, {"B", "00000002%"}}),
              "SP000003");
    // The opening variant limits the grouped stock rows inside the derived table.
    QString top = QString::fromUtf8(kAlarmHead);
    // The replacement needs this exact text in kAlarmHead. If the wording there changes, nothing
    // is replaced and the test runs without a limit.
    top.replace("(select a.spbh,", "(select top 100 a.spbh,");
    EXPECT_EQ(run(top + QString::fromUtf8(kAlarmTail) + order, {"spbh"}), "SP000001;SP000003");
}

TEST_F(JetSql, PurchaseListsAndComputedColumns) {
    EXPECT_EQ(run("select top 100 * from sp_cgzhb \norder by djbh desc", {"djbh"}),
              "CJ0005;CJ0004;CJ0003;CJ0002;CJ0001");
    // The alias follows the parenthesis without a space, as in ")as wje". CJ0002 gives 50 - 20 =
    // 30, and the rows where sfsh is 'N' are left out.
    EXPECT_EQ(run("select top 100 *,(ze-yje)as wje from sp_cgzhb where sfsh='Y' order by djbh", {"djbh", "wje"}),
              "CJ0001|10;CJ0002|30;CJ0005|7");
    EXPECT_EQ(run("select * from sp_cgzhjlb where djbh='CJ0002' order by id ", {"spbh", "je"}),
              "SP000001|25;SP000003|25");
    EXPECT_EQ(run("select * from sp_cgzhjlb  where djbh='' order by id ", {}), "");
    // The number is passed in lower case and still finds CJ0003, since djbh is declared with
    // COLLATE NOCASE.
    EXPECT_EQ(run("select top 1 * from sp_cgzhb where djbh =:djbh", {"sfsh"}, {{"djbh", "cj0003"}}), "N");
}

TEST_F(JetSql, YearlyOverallUnionOfTwelveMonths) {
    QString sql;
    for (int m = 1; m <= 12; ++m) {
        if (m > 1) sql += " union ";
        sql += m == 1 ? "select " : " select ";
        // The month label makes each row different. Without it the union would merge the ten
        // months whose sum is null into one row.
        sql += QStringLiteral("'%1月'").arg(m, 2, 10, QLatin1Char('0'));
        sql += "as yearmonth,sum(b.je) as sumwqsje  from  ( sp_cgzhb as a inner join sp_cgzhjlb as b  on "
               "a.djbh=b.djbh) " +
               monthCondition(m);
    }
    // A sum without group by gives one row even when nothing matches, so empty months show '~'.
    // January is 25 + 25 from CJ0002 and 30 from CJ0003.
    const QString rows = run(sql, {"yearmonth", "sumwqsje"}, yearParams(2026));
    // January holds the receipt of 00:00 on the 1st and the one late on the 31st; February's is void.
    EXPECT_EQ(rows, "01月|80;02月|~;03月|~;04月|~;05月|~;06月|~;07月|~;08月|~;09月|~;10月|~;11月|~;12月|7");
}

TEST_F(JetSql, YearlyProductReportWithNestedJoins) {
    // The first derived table holds the year's total for each product, and twelve left joins add
    // one month each. The opening parentheses are all written here, one for each join and one for
    // the derived table, so their number must change along with the loop below.
    QString sql = QStringLiteral(
        "select  a.spbh,a.spmc,a.sptxm,a.spgg,a.spdwmc,a.spflmc,a.spbz,  a.sumwqsje as allyear,  b.sumwqsje as "
        "month01,c.sumwqsje as month02,d.sumwqsje as month03,  e.sumwqsje as month04,f.sumwqsje as "
        "month05,g.sumwqsje as month06,  h.sumwqsje as month07,i.sumwqsje as month08,j.sumwqsje as month09,  "
        "k.sumwqsje as month10,l.sumwqsje as month11,m.sumwqsje as month12  from  (((((((((((((select  "
        "b.spbh,e.spmc,e.sptxm,e.spgg,e.spdwmc,e.spflmc,e.spbz,  sum(b.je) as sumwqsje  from  ((( sp_cgzhb as a "
        "inner join sp_cgzhjlb as b  on a.djbh=b.djbh)  left join sp_spb as e  on e.spbh=b.spbh)  left join "
        "sp_wldwb as g  on g.wldwbh=a.wldwbh) ");
    sql += " where a.sfzf<>'Y' and a.kdrq >=:AALL01 and a.kdrq <:AALL02";
    sql += " group by b.spbh,e.spmc,e.sptxm,e.spgg,e.spdwmc,e.spflmc,e.spbz  )as a ";
    for (int m = 1; m <= 12; ++m) {
        // Month 1 gets the alias b and month 12 gets m, matching the columns month01 to month12 in
        // the select list.
        const QChar x = QLatin1Char(char('a' + m));
        // Only the last literal goes through arg(), which fills in both places of %1. The closing
        // parenthesis at its end closes one of those opened at the start. The left join keeps
        // products without purchases in that month, with null as their sum.
        sql += " left join  (select  b.spbh,sum(b.je) as sumwqsje  from  ((( sp_cgzhb as a inner join sp_cgzhjlb "
               "as b  on a.djbh=b.djbh)  left join sp_spb as e  on e.spbh=b.spbh)  left join sp_wldwb as g  on "
               "g.wldwbh=a.wldwbh) " +
               monthCondition(m) + " group by b.spbh " + QStringLiteral(" )as %1 on a.spbh=%1.spbh) ").arg(x);
    }
    sql += " order by a.spbh ";
    // CJ0001 lies in 2025 and CJ0004 is void, so SP000001 has only the 25 of CJ0002. SP000009 is
    // grouped by the number on the receipt line and so appears without a name.
    EXPECT_EQ(
        run(sql, {"spbh", "spmc", "allyear", "month01", "month02", "month12"}, yearParams(2026)),
        "SP000001|十字螺丝|25|25|~|~;SP000002|六角螺母|30|30|~|~;SP000003|扳手|25|25|~|~;SP000009|~|7|~|~|7");
}

TEST_F(JetSql, SalesRankingsWithIif) {
    // A missing cost price counts as 0 through iif. Without it, the cost and profit of SP000002
    // would be null instead of 0 and 10.
    const QString head = QStringLiteral(
        "select  b.spbh,c.spmc,c.sptxm,c.spgg,c.spdwmc,c.spflmc,c.spbz,  sum((b.sl)*iif(c.spcbj is "
        "null,0,c.spcbj)) "
        "as sumcbje,  sum(b.je) as sumwqsje,  sum(b.je-((b.sl)*iif(c.spcbj is null,0,c.spcbj))) as xsmlwqs  from  "
        "(( sp_xschb as a inner join sp_xschjlb as b  on a.djbh=b.djbh)  left join sp_spb as c  on "
        "b.spbh=c.spbh) ");
    const QString where = " where a.sfzf<>'Y' and a.kdrq>=:A and a.kdrq<:B";
    const QString group = " group by  b.spbh,c.spmc,c.sptxm,c.spgg,c.spdwmc,c.spflmc,c.spbz ";
    // The order repeats the profit expression in full, so it must change together with the one
    // behind xsmlwqs. The product number settles ties.
    const QString order = " order by sum(b.je-((b.sl)*iif(c.spcbj is null,0,c.spcbj))) desc,b.spbh ";
    // SP000001 sold 10 + 5 = 15 at a cost of 2, so cost 30, sales 40 + 20 = 60 and profit 30.
    // SP000002 and SP000003 both make 10 and follow by number. The end is the 6th, exclusive, so
    // the delivery on the 5th counts.
    EXPECT_EQ(run(head + where + group + order, {"spbh", "sumcbje", "sumwqsje", "xsmlwqs"},
                  {{"A", day(2026, 3, 1)}, {"B", day(2026, 3, 6)}}),
              "SP000001|30|60|30;SP000002|0|10|10;SP000003|20|30|10");
    // From the 2nd on only XC0002 is left: 20 - 5 * 2 = 10 for SP000001 and 30 - 20 = 10 for
    // SP000003.
    EXPECT_EQ(run(head + where + group + order, {"spbh"}, {{"A", day(2026, 3, 2)}, {"B", day(2026, 3, 6)}}),
              "SP000001;SP000003"); // a tie in profit falls back to the number
}
