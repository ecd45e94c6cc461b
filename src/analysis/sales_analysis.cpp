/*
 * Builds the specs that turn generic report windows and query dialogs into the sales reports, from
 * tables keyed by a short report name. reportSpec and querySpec are the entry points: each starts
 * from names and captions derived by rule, then takes one of three routes, yearly reports,
 * performance reports (handled in performance.cpp) or the plain statements in parts(). Columns
 * come from "field:width" lists through familyColumns, and dialog boxes from lists of FilterUse
 * through input and tabOrder. The statements share the aliases a (delivery), b (line), c (product)
 * and e (partner), which the box conditions rely on.
 */
#include "analysis/sales_analysis.h"

#include "analysis/performance.h"

#include "frames/column_catalogue.h"
#include "frames/document_report.h"
#include "frames/yearly_sql.h"

#include <stdexcept>

#include <QHash>

#include <vector>

namespace analysis {
namespace {

using frames::Footer;
using frames::Mask;
using frames::QueryInput;
using frames::ReportColumn;

// The boxes of the family's dialogs; each member says which it has and, where the family
// has two copies of a value (the line's or the product's, the delivery's or the partner's),
// which one the box tests.
enum class Filter {
    ProductCode,
    ProductName,
    Barcode,
    Spec,
    Category,
    CustomerCode,
    CustomerName,
    Region,
    Industry,
    Warehouse,
    Dates,
    DueDates,
};

// A null column or button means the fallback written in input() applies: {Filter::Category} tests
// b.spflbh, {Filter::Category, "c.spflbh"} the product record. The warehouse box reads neither
// field, and boxes without a picker ignore the button.
struct FilterUse {
    Filter filter;
    const char* column = nullptr; // where the family has a choice: "c.spmc", "e.wldwmc"
    const char* button = nullptr; // picker button, where it is not the family's own
};

// What a member states besides its name: statement, columns and departures from the frame.
struct Parts {
    // The table in parts() fills these fields by position, so their order is part of its meaning;
    // swapping the two neighbouring bools would compile and silently change the reports.
    const char* select;   // the statement up to its condition
    const char* grouping; // after " group by "; empty: no grouping
    const char* ordering;
    const char* columns; // "field:width,..."; the first carries the record count
    std::vector<FilterUse> filters;
    // Only khxshz turns this off; its first column then keeps the footer familyColumn gave it.
    bool countFirst = true;     // the first column's footer counts the rows
    bool statusColours = false; // rows of single delivery lines: audited blue, voided red
    int chooserWidth = 0;
};

// Each name needs an entry in exactly one place: parts(), yearlyParts() or the roles in
// performance.cpp. The two numbers are group and report; rightsKeys builds the rights keys from
// them, so renumbering a row changes which rights govern it.
const Member kMembers[] = {
    {"spxslphb", "商品销售量排行榜", "N516Click", 5, 1},    {"spxsephb", "商品销售额排行榜", "N517Click", 5, 2},
    {"spxslrphb", "商品销售利润排行榜", "N518Click", 5, 3}, {"khxsephb", "客户销售额排行榜", "N519Click", 5, 4},
    {"khxslrphb", "客户销售利润排行榜", "N520Click", 5, 5}, {"spxsmx", "商品销售明细表", "N521Click", 6, 1},
    {"spxshz", "商品销售汇总表", "N522Click", 6, 2},        {"khxsmx", "客户销售明细表", "N523Click", 6, 3},
    {"khxshz", "客户销售汇总表", "N524Click", 6, 4},        {"nfxseb", "年份销售额表", "N525Click", 7, 1},
    {"nfxslrb", "年份销售利润表", "N526Click", 7, 2},       {"spnfxslb", "商品年份销售量表", "N527Click", 7, 3},
    {"spnfxseb", "商品年份销售额表", "N528Click", 7, 4},    {"spnfxslrb", "商品年份销售利润表", "N529Click", 7, 5},
    {"khnfxseb", "客户年份销售额表", "N530Click", 7, 6},    {"khnfxslrb", "客户年份销售利润表", "N531Click", 7, 7},
    {"bmyjmx", "部门业绩明细表", "N532Click", 8, 1},        {"zryjmx", "主任业绩明细表", "N533Click", 8, 2},
    {"kfyyjmx", "开发员业绩明细表", "N534Click", 8, 3},     {"gdyyjmx", "跟单员业绩明细表", "N535Click", 8, 4},
    {"ywyyjmx", "业务员业绩明细表", "N536Click", 8, 5},     {"bmyjhz", "部门业绩汇总表", "N537Click", 8, 6},
    {"zryjhz", "主任业绩汇总表", "N538Click", 8, 7},        {"kfyyjhz", "开发员业绩汇总表", "N539Click", 8, 8},
    {"gdyyjhz", "跟单员业绩汇总表", "N540Click", 8, 9},     {"ywyyjhz", "业务员业绩汇总表", "N541Click", 8, 10},
};

// The join of the rankings by product, and of the details and summaries.
#define FROM_PRODUCTS \
    "from  (( sp_xschb as a inner join sp_xschjlb as b  on a.djbh=b.djbh)  left join sp_spb as c  on " \
    "b.spbh=c.spbh) "
// The inner join drops deliveries without lines, while the left joins keep lines whose product or
// partner record is missing, with nulls in c and e. The text must begin with exactly "from",
// because yearlyParts cuts off the first four characters.
#define FROM_ALL \
    "from  ((( sp_xschb as a inner join sp_xschjlb as b  on a.djbh=b.djbh)  left join sp_spb as c  " \
    "on b.spbh=c.spbh)  left join sp_wldwb as e  on e.wldwbh=a.wldwbh) "
// Repeats the unaggregated columns of the product rankings' select lists; a column added there
// must be added here too, or the database rejects the grouped statement.
#define PRODUCT_GROUPING "  b.spbh,c.spmc,c.sptxm,c.spgg,c.spdwmc,c.spflmc,c.spbz "
// A missing cost, or a missing product record after the left join, counts as 0. Without this the
// product would be null and sum() would skip the line: 10 pieces sold for 50 with no cost now give
// a profit of 50 instead of nothing.
#define COST "iif(c.spcbj is null,0,c.spcbj)"

// Descriptive fields come from the line's own copies, but unit and cost come from the product
// record. Ten pieces for 90 at a cost of 6 give avgdj 9, sumcbje 60 and xsmlwqs 30. The aliases
// sumsl, sumcbje and sumwqsje match the summaries, so both share the column definitions in
// familyColumn.
const char* const kDetailSelect =
    "select  a.djbh,a.kdrq,a.jbrxm,a.wldwbh,a.wldwmc,a.dz,a.dh,a.cz,a.lxr_xm,a.lxr_bm,a.lxr_lxdh,a.sfsh,a.sfzf,"
    "a.fkqx,a.ckmc,a.hsl,a.jzfs,a.wldwdh,  b.spbh,b.spmc,b.sptxm,b.spgg,b.spflmc,b.bz,  c.spdwmc,  (b.sl) as "
    "sumsl, "
    " (" COST ") as avgcbj,  ((b.sl)*" COST ") as sumcbje,  b.je as sumwqsje,  ((b.je)/(b.sl))as avgdj,  "
    "(b.je-((b.sl)*" COST ")) as xsmlwqs  " FROM_ALL;

// The product filters of the rankings, and the region and industry filters of the customer
// rankings (whose industry picker is SpeedButton3, there being no partner picker).
const std::vector<FilterUse> kProductRankingFilters = {
    {Filter::Category, "c.spflbh"}, {Filter::Warehouse}, {Filter::Dates}};
// The null keeps the fallback column e.hybh while only the button is replaced. Region and industry
// both test alias e, so a statement using this list must join sp_wldwb.
const std::vector<FilterUse> kCustomerRankingFilters = {
    {Filter::Region}, {Filter::Industry, nullptr, "SpeedButton3"}, {Filter::Warehouse}, {Filter::Dates}};

// The thirteen boxes of the details and summaries; the details test the copies on the line and
// the delivery, the summaries the product record and (for the customer) the partner's name.
std::vector<FilterUse> detailFilters(bool productRecord, bool partnerName, bool dates = true) {
    // Picks the copy for one box: on("b.spmc", "c.spmc") is "b.spmc" in the details and "c.spmc"
    // in the summaries. Statements that pass productRecord as true must therefore join sp_spb.
    const auto on = [productRecord](const char* line, const char* product) {
        return productRecord ? product : line;
    };
    std::vector<FilterUse> out = {{Filter::ProductCode},
                                  {Filter::ProductName, on("b.spmc", "c.spmc")},
                                  {Filter::Barcode, on("b.sptxm", "c.sptxm")},
                                  {Filter::Spec, on("b.spgg", "c.spgg")},
                                  {Filter::Category, on("b.spflbh", "c.spflbh")},
                                  {Filter::CustomerCode},
                                  {Filter::CustomerName, partnerName ? "e.wldwmc" : "a.wldwmc"},
                                  {Filter::Region},
                                  {Filter::Industry},
                                  {Filter::Warehouse}};
    // The yearly dialogs leave out both ranges, as they ask for a year instead.
    if (dates) out.insert(out.end(), {{Filter::Dates}, {Filter::DueDates}});
    return out;
}

const char* const kProductDetailColumns =
    "spbh:60,spmc:100,spgg:60,spflmc:60,spdwmc:60,sumsl:60,avgcbj:60,sumcbje:70,avgdj:60,sumwqsje:70,xsmlwqs:70,"
    "hsl:60,jzfs:60,sptxm:100,djbh:80,ckmc:80,kdrq:70,wldwbh:80,wldwmc:100,wldwdh:88,fkqx:70,dz:120,dh:100,cz:100,"
    "lxr_xm:60,lxr_bm:60,lxr_lxdh:100,jbrxm:60,sfsh:40,sfzf:40,bz:150";
// The same fields as the product list, customer first. Both are served by kDetailSelect, so a
// field added to either list must be selected there.
const char* const kCustomerDetailColumns =
    "wldwbh:80,wldwmc:100,spbh:60,spmc:100,spgg:60,spflmc:60,spdwmc:60,sumsl:60,avgcbj:60,sumcbje:70,avgdj:60,"
    "sumwqsje:70,xsmlwqs:70,hsl:60,jzfs:60,sptxm:100,ckmc:80,wldwdh:88,djbh:80,kdrq:70,fkqx:70,dz:120,dh:100,"
    "cz:100,lxr_xm:60,lxr_bm:60,lxr_lxdh:100,jbrxm:60,sfsh:40,sfzf:40,bz:150";

// Precondition: name is one of the nine plain reports. The callers make sure of it by sending
// yearly and performance names elsewhere first.
const Parts& parts(const QString& name) {
    // Built once, on the first call. The rankings repeat the whole sum in "order by" and add the
    // code as a tie-breaker, so two products that both sold 40 come in code order. spxshz also
    // groups on the cost expression, because it selects that value unaggregated as avgcbj.
    static const QHash<QString, Parts> all = {
        {QStringLiteral("spxslphb"),
         {"select  b.spbh,c.spmc,c.sptxm,c.spgg,c.spdwmc,c.spflmc,c.spbz,  sum(b.sl) as sumsl  " FROM_PRODUCTS,
          PRODUCT_GROUPING, " order by sum(b.sl) desc,b.spbh ",
          "spbh:60,spmc:100,spgg:60,spflmc:60,spdwmc:60,sumsl:60,sptxm:100,spbz:150", kProductRankingFilters}},
        {QStringLiteral("spxsephb"),
         {"select  b.spbh,c.spmc,c.sptxm,c.spgg,c.spdwmc,c.spflmc,c.spbz,  sum(b.je) as sumwqsje  " FROM_PRODUCTS,
          PRODUCT_GROUPING, " order by sum(b.je) desc,b.spbh ",
          "spbh:60,spmc:100,spgg:60,spflmc:60,spdwmc:60,sumwqsje:100,sptxm:100,spbz:150", kProductRankingFilters}},
        {QStringLiteral("spxslrphb"),
         {"select  b.spbh,c.spmc,c.sptxm,c.spgg,c.spdwmc,c.spflmc,c.spbz,  sum((b.sl)*" COST ") as sumcbje,  "
          "sum(b.je) as sumwqsje,  sum(b.je-((b.sl)*" COST ")) as xsmlwqs  " FROM_PRODUCTS,
          " b.spbh,c.spmc,c.sptxm,c.spgg,c.spdwmc,c.spflmc,c.spbz ",
          " order by sum(b.je-((b.sl)*" COST ")) desc,b.spbh ",
          "spbh:60,spmc:100,spgg:80,spflmc:80,spdwmc:60,sumcbje:70,sumwqsje:70,xsmlwqs:70,sptxm:100,spbz:200",
          kProductRankingFilters}},
        {QStringLiteral("khxsephb"),
         {"select  a.wldwbh,e.wldwmc,e.dqmc,e.hymc,  sum(b.je) as sumwqsje  from  (( sp_xschb as a inner join "
          "sp_xschjlb as b  on a.djbh=b.djbh)  left join sp_wldwb as e  on e.wldwbh=a.wldwbh) ",
          " a.wldwbh,e.wldwmc,e.dqmc,e.hymc ", " order by sum(b.je) desc,a.wldwbh ",
          "wldwbh:80,wldwmc:150,dqmc:80,hymc:80,sumwqsje:100", kCustomerRankingFilters}},
        {QStringLiteral("khxslrphb"),
         {"select  a.wldwbh,e.wldwmc,e.dqmc,e.hymc,  sum((b.sl)*" COST ") as sumcbje,  sum(b.je) as sumwqsje,  "
          "sum(b.je-((b.sl)*" COST ")) as xsmlwqs  " FROM_ALL,
          " a.wldwbh,e.wldwmc,e.dqmc,e.hymc ", " order by sum(b.je-((b.sl)*" COST ")) desc,a.wldwbh ",
          "wldwbh:80,wldwmc:150,dqmc:80,hymc:80,sumcbje:70,sumwqsje:70,xsmlwqs:70", kCustomerRankingFilters}},
        {QStringLiteral("spxsmx"),
         {kDetailSelect, "", " order by b.spbh,a.wldwbh,a.kdrq ", kProductDetailColumns,
          detailFilters(false, false), true, true, 180}},
        {QStringLiteral("khxsmx"),
         {kDetailSelect, "", " order by a.wldwbh,b.spbh,a.kdrq ", kCustomerDetailColumns,
          detailFilters(false, false), true, true, 180}},
        {QStringLiteral("spxshz"),
         {"select  b.spbh,c.spmc,c.sptxm,c.spgg,c.spflmc,c.spdwmc,c.spbz,  sum(b.sl) as sumsl,  (" COST
          ") as avgcbj,  sum((b.sl)*" COST
          ") as sumcbje,  sum(b.je) as sumwqsje,  (sum(b.je)/sum(b.sl))as avgdj,  "
          "sum(b.je-((b.sl)*" COST ")) as xsmlwqs  " FROM_ALL,
          " b.spbh,c.spmc,c.sptxm,c.spgg,c.spflmc,c.spdwmc,c.spbz," COST " ", " order by b.spbh ",
          "spbh:60,spmc:100,spgg:60,spflmc:60,spdwmc:60,sumsl:60,avgcbj:60,sumcbje:70,avgdj:60,sumwqsje:70,"
          "xsmlwqs:70,sptxm:100,spbz:150",
          detailFilters(true, false), true, false, 180}},
        {QStringLiteral("khxshz"),
         {"select  a.wldwbh,e.wldwmc,e.dqmc,e.hymc,  sum(b.sl) as sumsl,  sum((b.sl)*" COST ") as sumcbje,  "
          "sum(b.je) as sumwqsje,  sum(b.je-((b.sl)*" COST ")) as xsmlwqs  " FROM_ALL,
          " a.wldwbh,e.wldwmc,e.dqmc,e.hymc ", " order by a.wldwbh ",
          "wldwbh:80,wldwmc:150,dqmc:60,hymc:60,sumsl:60,sumcbje:70,sumwqsje:70,xsmlwqs:70",
          detailFilters(true, true), false}},
    };
    // find() is used because the function returns a reference into the static table;
    // QHash::value(name) would return a copy and leave that reference dangling.
    return all.find(name).value();
}

// The yearly members: the twelve months beside their chart, or a row per product or customer
// with its year and months.
enum class Yearly { Months, Products, Customers };

// The defaults suit amounts and profits; only spnfxslb, which counts pieces, sets its own mask and
// width.
struct YearlyParts {
    Yearly shape;
    const char* title; // the measure's word: "销售额"
    // Holds the joins, the summed expression and, for the monthly reports only, the result column
    // that list and chart both read.
    frames::YearlySource measure;
    Mask mask = Mask::Amount;
    int chooserWidth = 180;
};

// Doubles as the test for a yearly report: null sends reportSpec and querySpec on to the other
// kinds. The pointer leads into a static table and stays valid.
const YearlyParts* yearlyParts(const QString& name) {
    const QString amount = QStringLiteral("sum(b.je)");
    const QString profit = QStringLiteral("sum(b.je-((b.sl)*" COST "))");
    // Turns "from  ((( sp_xschb ..." into "  ((( sp_xschb ...", the form the monthly entries below
    // write out by hand.
    const QString all = QStringLiteral(FROM_ALL).mid(4); // the joins after "from"
    static const QHash<QString, YearlyParts> all_ = {
        {QStringLiteral("nfxseb"),
         {Yearly::Months,
          "销售额",
          {QStringLiteral("  ( sp_xschb as a inner join sp_xschjlb as b  on a.djbh=b.djbh) "), amount,
           QStringLiteral("sumwqsje")}}},
        {QStringLiteral("nfxslrb"),
         {Yearly::Months,
          "销售利润",
          {QStringLiteral(
               "  (( sp_xschb as a inner join sp_xschjlb as b  on a.djbh=b.djbh)  left join sp_spb as c "
               " on b.spbh=c.spbh) "),
           profit, QStringLiteral("xsmlwqs")}}},
        {QStringLiteral("spnfxslb"),
         {Yearly::Products, "销售量", {all, QStringLiteral("sum(b.sl)")}, Mask::Quantity, 0}},
        {QStringLiteral("spnfxseb"), {Yearly::Products, "销售额", {all, amount}}},
        {QStringLiteral("spnfxslrb"), {Yearly::Products, "销售利润", {all, profit}}},
        {QStringLiteral("khnfxseb"), {Yearly::Customers, "销售额", {all, amount}}},
        {QStringLiteral("khnfxslrb"), {Yearly::Customers, "销售利润", {all, profit}}},
    };
    auto it = all_.find(name);
    return it == all_.end() ? nullptr : &it.value();
}

// The first two lists name the same fields in the same order under different aliases, such as
// a.spmc beside c.spmc, and must be changed together. The third is the row's key. Monthly reports
// have no such rows and return or branch away before this is called.
frames::MatrixRows matrix(const YearlyParts& y) {
    if (y.shape == Yearly::Customers)
        return {QStringLiteral("a.wldwbh,a.wldwmc,a.dqmc,a.hymc"),
                QStringLiteral("a.wldwbh,e.wldwmc,e.dqmc,e.hymc"), QStringLiteral("a.wldwbh")};
    return {QStringLiteral("a.spbh,a.spmc,a.sptxm,a.spgg,a.spdwmc,a.spflmc,a.spbz"),
            QStringLiteral("b.spbh,c.spmc,c.sptxm,c.spgg,c.spdwmc,c.spflmc,c.spbz"), QStringLiteral("b.spbh")};
}

#undef FROM_PRODUCTS
#undef FROM_ALL
#undef PRODUCT_GROUPING
#undef COST

} // namespace

// Every column the family shows: the catalogue's title, mask and footer but for the sales words
// and the family's own figures; the width is the member's.
ReportColumn familyColumn(const QString& field, int width) {
    // The widths are 0 because sized() sets the real one from the member's list.
    static const QHash<QString, frames::ReportColumnDef> own = {
        {"sumsl", {"销售量", 0, Mask::Quantity, Footer::Sum, "总计"}},
        {"sumwqsje", {"销售额", 0, Mask::Amount, Footer::Sum, "总额"}},
        {"sumcbje", {"成本额", 0, Mask::Amount, Footer::Sum, "总额"}},
        {"xsmlwqs", {"销售利润", 0, Mask::Amount, Footer::Sum, "总额"}},
        {"avgcbj", {"成本价", 0, Mask::Price}},
        {"avgdj", {"单价", 0, Mask::Price}},
        {"wldwbh", {"客户编号", 0}},
        {"wldwmc", {"客户名称", 0}},
        {"kdrq", {"出货日期", 0, Mask::Date}},
        {"ckmc", {"出库仓库", 0}},
    };
    // Stops a debug build on a misspelt field in a column list; release builds do not check.
    Q_ASSERT(own.contains(field) || frames::columnCatalogue().contains(field));
    ReportColumn c = frames::catalogued(own, field).sized(width);
    // Totals show the mask's zero for nothing; an average over nothing stays empty.
    c.zeroWhenNull = c.footer == Footer::Sum;
    return c;
}

// Turns "spbh:60,spmc:100" into two columns of width 60 and 100. An item without a width gets 0.
// The list must not be empty: splitting an empty string still yields one item, whose blank field
// name fails the assertion in familyColumn.
QList<ReportColumn> familyColumns(const QString& list, bool countFirst) {
    QList<ReportColumn> out;
    for (const QString& item : list.split(QLatin1Char(','))) {
        const QStringList fw = item.split(QLatin1Char(':'));
        out << familyColumn(fw.value(0), fw.value(1).toInt());
    }
    // Replaces whatever footer the first column had, so a list should begin with a code and not
    // with a figure whose sum is wanted.
    if (countFirst && !out.isEmpty()) {
        out.first().footer = Footer::Count;
        out.first().footerLabel = QStringLiteral("记录数");
    }
    return out;
}

namespace {

QList<ReportColumn> columns(const Parts& p) { return familyColumns(QString::fromLatin1(p.columns), p.countFirst); }

// Makes the dialog box for one filter. The widget names are fixed here and relied on elsewhere:
// tabOrder recognises the customer boxes by "Edit55" and "Edit60", so a renamed box must be
// renamed there as well.
QueryInput input(const FilterUse& use) {
    using frames::Match;
    using frames::Picker;
    using frames::queryText;
    using frames::treeInput;
    using frames::withPicker;
    const auto col = [&use](const char* fallback) {
        return QString::fromLatin1(use.column ? use.column : fallback);
    };
    const auto button = [&use](const char* fallback) {
        return QString::fromLatin1(use.button ? use.button : fallback);
    };
    switch (use.filter) {
    case Filter::ProductCode:
        return withPicker(queryText(QStringLiteral("商品编号"), QStringLiteral("Edit50"), col("b.spbh")),
                          Picker::Product, button("SpeedButton6"));
    case Filter::ProductName:
        return queryText(QStringLiteral("商品名称%"), QStringLiteral("Edit51"), col("b.spmc"), Match::Contains);
    case Filter::Barcode:
        return queryText(QStringLiteral("条形码%"), QStringLiteral("Edit52"), col("b.sptxm"), Match::Contains);
    case Filter::Spec:
        return queryText(QStringLiteral("商品规格%"), QStringLiteral("Edit53"), col("b.spgg"), Match::Contains);
    case Filter::Category:
        // Labelled as a name, but the condition tests the category code column, b.spflbh or the
        // member's own choice.
        return treeInput(Picker::Category, QStringLiteral("分类名称"), QStringLiteral("Edit54"), col("b.spflbh"),
                         button("SpeedButton8"));
    case Filter::CustomerCode:
        return withPicker(queryText(QStringLiteral("客户编号"), QStringLiteral("Edit55"), col("a.wldwbh")),
                          Picker::Partner, button("SpeedButton3"));
    case Filter::CustomerName:
        return queryText(QStringLiteral("客户名称%"), QStringLiteral("Edit56"), col("a.wldwmc"), Match::Contains);
    case Filter::Region:
        return treeInput(Picker::Region, QStringLiteral("所在地区"), QStringLiteral("Edit60"), col("e.dqbh"),
                         button("SpeedButton4"));
    case Filter::Industry:
        return treeInput(Picker::Industry, QStringLiteral("所属行业"), QStringLiteral("Edit61"), col("e.hybh"),
                         button("SpeedButton5"));
    case Filter::Warehouse:
        return frames::documentWarehouseInput(QStringLiteral("出库仓库"));
    case Filter::Dates:
        return frames::documentDateRange(QStringLiteral("出货日期"), QStringLiteral("DateTimePicker1"),
                                         QStringLiteral("DateTimePicker2"), col("a.kdrq"));
    case Filter::DueDates:
        return frames::documentDateRange(QStringLiteral("收款期限"), QStringLiteral("DateTimePicker5"),
                                         QStringLiteral("DateTimePicker6"), col("a.fkqx"), false);
    }
    // The switch handles every enumerator and has no default, which lets the compiler warn when a
    // new Filter value lacks a case.
    return {};
}

// The boxes are laid out with the warehouse after the product boxes, before the customer's;
// their conditions keep the members' order.
QStringList tabOrder(const std::vector<QueryInput>& inputs) {
    // For the details the result runs Edit50 to Edit54, ComboBox120, Edit55, Edit56, Edit60,
    // Edit61 and then the dates.
    QStringList order;
    bool warehouse = false;
    for (const QueryInput& in : inputs) {
        if (in.kind == frames::InputKind::Warehouse) continue;
        // Whichever of the two comes first marks the start of the customer boxes; the customer
        // rankings have no Edit55 and begin with the region, Edit60. The warehouse flag keeps the
        // second match from adding the box again.
        const bool customer = in.widget == QLatin1String("Edit55") || in.widget == QLatin1String("Edit60");
        if (customer && !warehouse) {
            order << QStringLiteral("ComboBox120");
            warehouse = true;
        }
        order << in.widget;
    }
    // Without customer boxes, as in the product rankings and the monthly reports, the warehouse
    // goes first. It is added without looking for it in the inputs, so each list passed in has to
    // contain a warehouse box.
    if (!warehouse) order.prepend(QStringLiteral("ComboBox120"));
    return order;
}

const Member& member(const QString& name) {
    const Member* m = findMember(name);
    Q_ASSERT(m);
    return *m;
}

} // namespace

// The span points at a static array, so callers may keep it.
std::span<const Member> members() { return kMembers; }

// Exact, case-sensitive match; an unknown name gives null, which callers must check.
const Member* findMember(const QString& name) {
    for (const Member& m : kMembers)
        if (name == QLatin1String(m.name)) return &m;
    return nullptr;
}

// Four keys that differ in the digit after k: spxslphb (group 5, report 1) gives "05a5f1k1z" to
// "05a5f1k4z". Report 10 becomes "g1", which keeps the keys at one length: ywyyjhz gives
// "05a8g1k1z".
QStringList rightsKeys(const Member& m) {
    const QString report = m.report == 10 ? QStringLiteral("g1") : QStringLiteral("f%1").arg(m.report);
    QStringList keys;
    for (int k = 1; k <= 4; ++k)
        keys << QStringLiteral("05a%1%2k%3z").arg(m.group).arg(report).arg(k);
    return keys;
}

namespace {

// What the rule makes of a member's name and caption.
frames::ReportSpec familySpec(const Member& m) {
    // Class, layout and print file names all follow from this one string, so renaming a member
    // also moves the files it looks for.
    const QString name = QString::fromLatin1(m.name);
    const QString caption = QString::fromUtf8(m.caption);
    frames::ReportSpec s;
    s.className = QStringLiteral("Tsp_%1_frm").arg(name);
    s.caption = caption;
    s.exportTitle = caption;
    s.frozenCols = 2;
    s.layoutFile = QStringLiteral("table/") + name;
    s.printLayout = QStringLiteral("report/sp_%1.frf").arg(name);
    s.printCaption = caption + QStringLiteral("打印");
    s.designCaption = caption + QStringLiteral("设计");
    const QStringList keys = rightsKeys(m);
    // familySpec relies on rightsKeys returning at least four keys; the fifth right stays empty.
    s.rights = {keys[0], keys[1], keys[2], keys[3], {}};
    // Must match the className that querySpec builds, or window and dialog no longer name each
    // other.
    s.queryDialog = QStringLiteral("Tsp_%1find_frm").arg(name);
    return s;
}

frames::ReportSpec yearlySpec(frames::ReportSpec s, const YearlyParts& y) {
    const QString title = QString::fromUtf8(y.title);
    // The whole statement comes from the query dialog.
    s.selectPrefix.clear();
    s.chooserWidth = y.chooserWidth;
    if (y.shape == Yearly::Months) {
        // Gives the window something to start from before a year has been chosen.
        s.initialCondition = frames::monthRowsEmpty(y.measure);
        s.columns = {
            frames::catalogued(QStringLiteral("yearmonth")),
            frames::column(y.measure.column, title, 80, Mask::Amount, Footer::Sum, QStringLiteral("总额"))};
        s.columns[1].zeroWhenNull = true; // a month without sales reads as zero
        s.variant = frames::ReportVariant::MonthChart;
        s.chart.value = y.measure.column;
        s.chart.series = title;
        s.chart.chartTitle = title + QStringLiteral("图表");
        s.chart.printTitle = title + QStringLiteral("表");
        s.chart.listExport = QStringLiteral("年份") + title + QStringLiteral("列表");
        s.chart.chartExport = QStringLiteral("年份") + title + QStringLiteral("图表");
        // Replaces the caption as export title: for nfxseb "年份销售额列表" instead of "年份销售额表", as the
        // chart has an export title of its own.
        s.exportTitle = s.chart.listExport;
        return s;
    }
    s.initialCondition = frames::yearMonthMatrixEmpty(y.measure, matrix(y));
    const bool products = y.shape == Yearly::Products;
    // A carrier for columns(), which reads only the column list and countFirst; the other pointers
    // stay null.
    Parts p{};
    p.columns = products ? "spbh:60,spmc:100,spgg:60,spflmc:60,spdwmc:60,sptxm:100,spbz:150"
                         : "wldwbh:80,wldwmc:150,dqmc:60,hymc:60";
    p.countFirst = true;
    s.columns = columns(p);
    s.variant = frames::ReportVariant::YearMonthMatrix;
    s.months.title = title;
    s.months.mask = y.mask;
    s.months.footerLabel = y.mask == Mask::Quantity ? QStringLiteral("总计") : QStringLiteral("总额");
    // Follows the lists above: five product columns stand up to and including spdwmc, and the
    // customer list has four in all. Adding a column in front of the months means raising this
    // number.
    s.months.at = products ? 5 : 4;
    return s;
}

frames::ReportQuerySpec yearlyQuery(frames::ReportQuerySpec s, const YearlyParts& y) {
    std::vector<QueryInput> inputs;
    if (y.shape == Yearly::Months) {
        // The monthly sources do not join sp_wldwb, so a region or industry box, which tests alias
        // e, would name an unknown table here.
        inputs.push_back(input({Filter::Warehouse}));
        s.dropOnTyping = true;
    } else {
        // Product boxes test the product record. The customer name tests e.wldwmc in the customer
        // reports and the delivery's copy in the product reports.
        for (const FilterUse& f : detailFilters(true, y.shape == Yearly::Customers, false))
            inputs.push_back(input(f));
    }
    inputs.push_back(frames::yearInput());
    s.inputs = QList<QueryInput>(inputs.begin(), inputs.end());
    s.tabOrder = tabOrder(inputs);
    // Each month's condition carries the voided rule itself.
    s.fixedCondition.clear();
    // A copy for the closure to own, as run is called after this function has returned. The name
    // hides the function parts() from here on.
    const YearlyParts parts = y;
    s.run = [parts](frames::ReportQueryFrame& dialog, const db::Condition& filter) {
        frames::ReportWindowFrame* report = dialog.report();
        // Without an open report window there is nowhere to load the rows, so the run ends with an
        // exception before any statement is built.
        if (!report) throw std::runtime_error("the yearly report is not open");
        const int year = dialog.chosenYear();
        if (parts.shape != Yearly::Months) {
            // The matrix statement is loaded straight into the report's query, while the monthly
            // rows below go through loadYear, which also receives the year.
            frames::yearMonthMatrixStatement(parts.measure, matrix(parts), year, filter).load(*report->ADOQuery1);
            return;
        }
        report->loadYear(frames::monthRowsStatement(parts.measure, year, filter), year);
    };
    return s;
}

} // namespace

// The order of the tests matters: parts() has no entry for yearly or performance names, so both
// must have returned before it is reached. The name has to be in kMembers.
frames::ReportSpec reportSpec(const QString& name) {
    frames::ReportSpec s = familySpec(member(name));
    if (const YearlyParts* y = yearlyParts(name)) return yearlySpec(s, *y);
    if (isPerformance(name)) return performanceReport(s, name);
    const Parts& p = parts(name);
    s.selectPrefix = QString::fromUtf8(p.select);
    const QString grouping = QString::fromUtf8(p.grouping);
    // The details have no grouping, so their tail is only " order by ..."; adding " group by "
    // regardless would leave the clause empty and the statement invalid.
    s.tail = (grouping.isEmpty() ? QString() : QStringLiteral(" group by ") + grouping) +
             QString::fromUtf8(p.ordering);
    s.columns = columns(p);
    s.statusColours = p.statusColours;
    s.chooserWidth = p.chooserWidth;
    return s;
}

// Must send a name down the same route as reportSpec, so that the conditions use aliases the
// window's statement really joins.
frames::ReportQuerySpec querySpec(const QString& name) {
    frames::ReportQuerySpec s;
    s.className = QStringLiteral("Tsp_%1find_frm").arg(name);
    s.reportClass = QStringLiteral("Tsp_%1_frm").arg(name);
    s.warehouseMessage = QStringLiteral("出库仓库不规范!");
    // Voided deliveries never count.
    s.fixedCondition = QStringLiteral("a.sfzf<>'Y'");
    // Yearly and performance dialogs clear the fixed condition set above, so it holds only for the
    // plain reports that continue below.
    if (const YearlyParts* y = yearlyParts(name)) return yearlyQuery(s, *y);
    if (isPerformance(name)) return performanceQuery(s, name);
    std::vector<QueryInput> inputs;
    // The order of the filters becomes the order of the conditions; only the layout is rearranged,
    // by tabOrder. Looping over parts(name).filters directly is sound because the reference leads
    // into a static table.
    for (const FilterUse& f : parts(name).filters)
        inputs.push_back(input(f));
    s.inputs = QList<QueryInput>(inputs.begin(), inputs.end());
    s.tabOrder = tabOrder(inputs);
    return s;
}

} // namespace analysis
