/*
 * Assembles the specs that drive the stock windows and their query dialogs: SQL, columns, layouts,
 * rights and callbacks. A stock page starts with a statement limited to 100 rows; choosing a
 * category or running the query dialog then builds a full one through onHand() or alarms(), so
 * both routes return the same fields. The balance sheet instead supplies one statement as a prefix
 * and a tail. Column fields, colour functions and filters find their data by SQL alias, so an
 * alias has to be changed in all of them together.
 */
#include "documents/inventory/stock_views.h"

#include "frames/column_catalogue.h"
#include "frames/document_report.h"
#include "pickers/sp_kcbjselect.h"
#include "platform/db/condition.h"
#include "platform/db/dataset.h"
#include "shell/form_registry.h"

#include <QComboBox>
#include <QLineEdit>

#include <stdexcept>

namespace inventory {
namespace {

using frames::catalogued;
using frames::Footer;
using frames::Mask;
using frames::Match;
using frames::QueryInput;
using frames::ReportColumn;
using Params = QVector<QPair<QString, QVariant>>;

// One row per product, with the quantity summed over its stock rows. The text stops where a where
// clause can follow, and the group by sits in the tail. A column added to this select must be
// added to that group by too. The left join keeps stock rows whose product is missing from sp_spb.
const QString kOnHandHead1 = QStringLiteral(
    "select a.spbh,  b.spmc,b.spgg,b.spdwmc,b.sptxm,b.spflmc,b.spkcxx,b.spkcsx,b.spbz,  sum(a.kcsl)as sumkcsl  "
    "from(sp_spkcb as a  left join sp_spb as b on a.spbh=b.spbh) ");
const QString kOnHandTail1 = QStringLiteral(
    " group by a.spbh,  b.spmc,b.spgg,b.spdwmc,b.sptxm,b.spflmc,b.spkcxx,b.spkcsx,b.spbz  order by a.spbh ");
// One row per stock row, with its warehouse name and no summing. The quantity still goes by the
// alias sumkcsl, so the same column and quantity filter work on both pages.
const QString kOnHandHead2 = QStringLiteral(
    "select a.spbh,  b.spmc,b.spgg,b.spdwmc,b.sptxm,b.spflbh,b.spflmc,b.spkcxx,b.spkcsx,b.spbz,c.ckmc,  "
    "a.kcsl as sumkcsl  from((sp_spkcb as a  left join sp_spb as b on a.spbh=b.spbh)  left join sp_ckb as c on "
    "a.ckbh=c.ckbh) ");
const QString kOnHandTail2 = QStringLiteral(" order by c.ckmc,a.spbh ");

// The inner select totals each product first, because the limit applies to the total and not to a
// single stock row. With a limit of 100, stock of 70 and 50 in two warehouses gives 120 and is
// listed; a limit of 0 counts as not set and lists nothing. The text already ends in a where
// clause, so further filters must be added with "and" and must use the alias p.
const QString kAboveHead = QStringLiteral(
    "select p.* from  (select a.spbh,sum(a.kcsl)as sumkcsl,  "
    "b.spmc,b.spgg,b.spdwmc,b.sptxm,b.spflbh,b.spflmc,b.spkcxx,b.spkcsx,b.spbz,b.spty  from   (sp_spkcb as a  "
    "left join sp_spb as b on a.spbh=b.spbh   )  group by a.spbh,  "
    "b.spmc,b.spgg,b.spdwmc,b.sptxm,b.spflbh,b.spflmc,b.spkcxx,b.spkcsx,b.spbz,b.spty  )  as p  where "
    "(p.sumkcsl>p.spkcsx) and (p.spkcsx>0) ");
const QString kAboveTail = QStringLiteral(" order by p.spbh ");

// The condition goes between head and tail, because where has to come before group by and order
// by. Its columns must use the aliases of the chosen head: a and b on page 0, and also c on page
// 1.
QString onHand(int page, const db::Condition& c) {
    return page == 0 ? kOnHandHead1 + c.where() + kOnHandTail1 : kOnHandHead2 + c.where() + kOnHandTail2;
}

// Returns the statement for an alarm page and appends its values to params, so the caller must run
// the two together. Page 0 takes the whole statement from the picker's code; page 1 uses that code
// only to fill the condition.
QString alarms(int page, const pickers::AlarmFilter& f, bool first100, Params& params) {
    db::Condition stocked(QStringLiteral("s")), unstocked(QStringLiteral("u"));
    if (page == 0) {
        const QString sql = pickers::alarmStatement(f, first100, stocked, unstocked);
        // The values are appended stocked first, then unstocked.
        params << stocked.params() << unstocked.params();
        return sql;
    }
    // Only stocked products can be above their limit: the first half of the filter alone.
    pickers::alarmStatement(f, false, stocked, unstocked);
    params << stocked.params();
    const QString sql = kAboveHead + stocked.andText() + kAboveTail;
    // The limit is wrapped around the finished statement instead of being worked into its select,
    // and the outer query sorts by product again.
    return first100 ? QStringLiteral("select top 100 * from (") + sql + QStringLiteral(") as q order by q.spbh ")
                    : sql;
}

ReportColumn col(const char* field, const char* title, int width, Mask mask = Mask::Plain,
                 Footer footer = Footer::None, const char* label = "") {
    return frames::reportColumn(field, title, width, mask, footer, label);
}

// Below the lower limit green, above a set upper limit blue; blue wins.
QColor onHandColour(const db::DataSet& ds, int row) {
    const auto v = [&](const char* f) { return ds.value(row, ds.fieldIndex(f)).toDouble(); };
    const double quantity = v("sumkcsl"), lower = v("spkcxx"), upper = v("spkcsx");
    // This test comes first and so decides when the limits cross: quantity 50 with lower 60 and
    // upper 40 meets both conditions and is blue. An upper limit of 0 means none is set.
    if (quantity > upper && upper > 0) return QColor(Qt::blue);
    if (lower > quantity) return QColor(Qt::darkGreen);
    // A default QColor is invalid, which stands for no colour of its own.
    return {};
}

// Only the exact value "Y" colours the row; a null or "N" gives an invalid colour. The statement
// has to return spty for this to work.
QColor stoppedRed(const db::DataSet& ds, int row) {
    return ds.value(row, ds.fieldIndex("spty")).toString() == QLatin1String("Y") ? QColor(Qt::red) : QColor();
}

// Describes one page of stock on hand: page 0 holds the totals per product, and any other value
// gives the rows per warehouse.
frames::StockPageSpec onHandPage(int page) {
    frames::StockPageSpec p;
    const bool first = page == 0;
    p.tab = first ? QStringLiteral("     总仓库     ") : QStringLiteral("     子仓库     ");
    // The first page's text repeats kOnHandHead1 and its tail with "top 100" added, so a column
    // changed there must be changed here as well. The second page is derived: mid(7) cuts the
    // seven characters of "select " off the head and "select top 100 " takes their place, so
    // kOnHandHead2 must go on starting with exactly that word and one space.
    p.firstSql = first ? QStringLiteral("select top 100 a.spbh,  b.spmc,b.spgg,b.spdwmc,b.sptxm,b.spflmc,b.spkcxx,"
                                        "b.spkcsx,b.spbz,  sum(a.kcsl)as sumkcsl  from(sp_spkcb as a  left join "
                                        "sp_spb as b on a.spbh=b.spbh)  group by a.spbh,  b.spmc,b.spgg,b.spdwmc,"
                                        "b.sptxm,b.spflmc,b.spkcxx,b.spkcsx,b.spbz  order by a.spbh")
                       : QStringLiteral("select top 100 ") + kOnHandHead2.mid(7) + kOnHandTail2;
    // Page is captured by value because the callback is called after this function has returned.
    // The prefix match takes in the categories below the chosen one: code 01 finds 01 as well as
    // 0102.
    p.statement = [page](const QString& code, Params& params) {
        db::Condition c(QStringLiteral("t"));
        c.like(QStringLiteral("b.spflbh"), code, db::Condition::Like::Prefix);
        params << c.params();
        return onHand(page, c);
    };
    p.columns = {catalogued("spbh").counting()};
    p.columns << catalogued({"spmc", "spgg", "spflmc", "spdwmc", "sumkcsl"});
    // Only the second statement selects ckmc; the totals page has no single warehouse to show.
    if (!first) p.columns << catalogued("ckmc");
    p.columns << catalogued("spbz");
    p.layoutFile = first ? QStringLiteral("table/spkc1") : QStringLiteral("table/spkc2");
    p.printLayout = first ? QStringLiteral("report/sp_spkc1.frf") : QStringLiteral("report/sp_spkc2.frf");
    p.printCaption = first ? QStringLiteral("总仓库打印") : QStringLiteral("子仓库打印");
    p.designCaption = first ? QStringLiteral("总仓库设计") : QStringLiteral("子仓库设计");
    p.queryDialog = first ? QStringLiteral("Tsp_spkc1_find_frm") : QStringLiteral("Tsp_spkc2_find_frm");
    // The quantity filter works on sumkcsl, an alias that both pages' statements return.
    p.quantityFilter = true;
    p.filterField = QStringLiteral("sumkcsl");
    // The limits belong to the product as a whole, so only the page of totals is coloured by them;
    // one warehouse's share is not measured against them.
    if (first) p.rowColour = onHandColour;
    return p;
}

// Describes one page of the alarm view: page 0 lists products below their lower limit, page 1
// those above their upper limit. The title is reused for the tab, the print captions and the
// export.
frames::StockPageSpec alarmPage(int page) {
    frames::StockPageSpec p;
    const bool first = page == 0;
    const QString title = first ? QStringLiteral("库存数量小于库存下限") : QStringLiteral("库存数量大于库存上限");
    p.tab = QStringLiteral("     ") + title + QStringLiteral("     ");
    // firstSql holds text alone, so the values collected for the empty filter are not kept.
    Params none;
    p.firstSql = alarms(page, {}, true, none);
    p.statement = [page](const QString& code, Params& params) {
        // Only the category is set, so choosing one does not carry over what was typed in the
        // query dialog.
        pickers::AlarmFilter f;
        f.categoryCode = code;
        return alarms(page, f, false, params);
    };
    p.columns = pickers::alarmColumns();
    // The row count is added to this page's own copy of the columns that come from the picker's
    // code.
    p.columns.first() = p.columns.first().counting();
    p.layoutFile = first ? QStringLiteral("table/kcbj1") : QStringLiteral("table/kcbj2");
    p.printLayout = first ? QStringLiteral("report/sp_kcbj1.frf") : QStringLiteral("report/sp_kcbj2.frf");
    p.printCaption = title + QStringLiteral("打印");
    p.designCaption = title + QStringLiteral("设计");
    p.exportTitle = title;
    p.queryDialog = first ? QStringLiteral("Tsp_kcbj1_find_frm") : QStringLiteral("Tsp_kcbj2_find_frm");
    p.rowColour = stoppedRed;
    return p;
}

// Labels are UTF-8 because they hold Chinese text; widget names are plain ASCII, so Latin-1 is
// enough. The column must carry the alias used in the statement that the condition will join.
QueryInput text(const char* label, const char* widget, const QString& column, Match m = Match::Equals) {
    return frames::queryText(QString::fromUtf8(label), QString::fromLatin1(widget), column, m);
}

// Turns a text input into a combo box and keeps its label, widget name, column and match. The
// entries come from itemsSql or from the fixed items.
QueryInput combo(QueryInput q, const QString& itemsSql, frames::Fill fill, const QStringList& items = {}) {
    q.kind = frames::InputKind::Combo;
    q.itemsSql = itemsSql;
    q.items = items;
    q.fill = fill;
    return q;
}

// A warehouse box with a picker button. The list is set to fill on creation; balanceSheetQuery()
// overrides that.
QueryInput warehouse(const char* widget, const QString& column) {
    QueryInput w = frames::withPicker(text("仓库名称", widget, column), frames::Picker::Warehouses,
                                      QStringLiteral("SpeedButton81"));
    w.kind = frames::InputKind::Warehouse;
    w.itemsSql = QStringLiteral("select ckmc from sp_ckb order by ckmc");
    w.fill = frames::Fill::OnCreate;
    return w;
}

const QString kUnits = QStringLiteral("select dwmc from sp_dwb order by dwmc");

// Finds the page a query dialog has to run in. It throws when the window or the page is absent, so
// callers can use the result without a null test.
frames::StockViewPage* openPage(frames::ReportQueryFrame& d, int page) {
    frames::ReportWindowFrame* w = d.report();
    frames::StockViewPage* p = w ? w->page(page) : nullptr;
    if (!p) throw std::runtime_error("stock view is not open");
    return p;
}

// Looks for a combo box of that name first and then for a line edit; when neither exists, the
// result is an empty string and no error.
QString boxText(const QWidget& d, const char* widget) {
    const QString name = QString::fromLatin1(widget);
    if (auto* c = d.findChild<QComboBox*>(name)) return c->currentText();
    if (auto* e = d.findChild<QLineEdit*>(name)) return e->text();
    return {};
}

} // namespace

frames::ReportSpec stockViewSpec(StockView view) {
    frames::ReportSpec s;
    const bool hand = view == StockView::OnHand;
    s.className = hand ? QStringLiteral("Tsp_spkc_frm") : QStringLiteral("Tsp_kcbj_frm");
    s.caption = hand ? QStringLiteral("商品库存信息") : QStringLiteral("库存报警信息");
    s.variant = frames::ReportVariant::TwoPageStock;
    s.flatTabs = hand;
    s.tree = {QStringLiteral("select * from sp_flb order by flbh"), QStringLiteral("商品分类信息"),
              QStringLiteral("flbh"), QStringLiteral("flmc")};
    // The position in pages is the same 0 or 1 that the query dialogs later pass to openPage(), so
    // the order must not change.
    for (int page = 0; page < 2; ++page)
        s.pages << (hand ? onHandPage(page) : alarmPage(page));
    // The rights are told apart by position. Stock on hand leaves the fourth one empty so that the
    // fifth stays in its place.
    if (hand)
        s.rights = {QStringLiteral("06b6f1z"), QStringLiteral("06b6f2z"), QStringLiteral("06b6f3z"), QString(),
                    QStringLiteral("06b6f1z")};
    else
        s.rights = {QStringLiteral("06b7f1z"), QStringLiteral("06b7f2z"), QStringLiteral("06b7f3z"),
                    QStringLiteral("06b7f4z"), QStringLiteral("06b7f1z")};
    return s;
}

// Describes the query dialog of one page. The on-hand dialogs use the condition the frame builds
// from the inputs, while the alarm dialogs read their boxes themselves.
frames::ReportQuerySpec stockViewQuery(StockView view, int page) {
    frames::ReportQuerySpec q;
    const frames::Fill fill = frames::Fill::OnCreate;
    if (view == StockView::OnHand) {
        q.className = page == 0 ? QStringLiteral("Tsp_spkc1_find_frm") : QStringLiteral("Tsp_spkc2_find_frm");
        q.reportClass = QStringLiteral("Tsp_spkc_frm");
        q.warehouseMessage = QStringLiteral("仓库名称不规范!");
        // These columns go straight into the where clause of the on-hand statements, where b is
        // the product table and c the warehouse table.
        q.inputs << frames::withPicker(text("商品编号", "Edit21", QStringLiteral("b.spbh")),
                                       frames::Picker::Product, QStringLiteral("SpeedButton6"))
                 << text("商品名称%", "Edit22", QStringLiteral("b.spmc"), Match::Contains)
                 << text("商品规格%", "Edit24", QStringLiteral("b.spgg"), Match::Contains)
                 << frames::treeInput(frames::Picker::Category, QStringLiteral("分类名称"),
                                      QStringLiteral("Edit25"), QStringLiteral("b.spflbh"),
                                      QStringLiteral("SpeedButton8"))
                 << combo(text("单位", "ComboBox1", QStringLiteral("b.spdwmc")), kUnits, fill);
        // Only the second page's statement joins the warehouse table as c; on the first page a
        // c.ckmc condition would name an unknown table.
        if (page == 1) q.inputs << warehouse("ComboBox3", QStringLiteral("c.ckmc"));
        q.inputs << text("备注%", "Edit1", QStringLiteral("b.spbz"), Match::Contains);
        q.tabOrder = {QStringLiteral("Edit21"), QStringLiteral("Edit22"), QStringLiteral("Edit24"),
                      QStringLiteral("Edit1"),  QStringLiteral("Edit25"), QStringLiteral("ComboBox1")};
        // Page is captured by value because the spec, and this callback with it, outlives the
        // call. The same condition supplies both the SQL text and its values, so they stay in
        // step.
        q.run = [page](frames::ReportQueryFrame& d, const db::Condition& c) {
            openPage(d, page)->run(onHand(page, c), c.params());
        };
        return q;
    }
    q.className = page == 0 ? QStringLiteral("Tsp_kcbj1_find_frm") : QStringLiteral("Tsp_kcbj2_find_frm");
    q.reportClass = QStringLiteral("Tsp_kcbj_frm");
    q.inputs << frames::withPicker(text("商品编号", "Edit21", QStringLiteral("p.spbh")), frames::Picker::Product,
                                   QStringLiteral("SpeedButton6"))
             << text("商品名称%", "Edit22", QStringLiteral("p.spmc"), Match::Contains)
             << text("条形码%", "Edit23", QStringLiteral("p.sptxm"), Match::Contains)
             << text("商品规格%", "Edit24", QStringLiteral("p.spgg"), Match::Contains)
             << frames::treeInput(frames::Picker::Category, QStringLiteral("分类名称"), QStringLiteral("Edit25"),
                                  QStringLiteral("p.spflbh"), QStringLiteral("SpeedButton8"))
             << combo(text("单位", "ComboBox1", QStringLiteral("p.spdwmc")), kUnits, fill)
             << combo(text("停用", "ComboBox2", QStringLiteral("p.spty")), QString(), frames::Fill::Never,
                      {QStringLiteral("Y"), QStringLiteral("N")})
             << text("备注%", "Edit1", QStringLiteral("p.spbz"), Match::Contains);
    // Both halves of the alarm list take the boxes, each under its own column names.
    q.run = [page](frames::ReportQueryFrame& d, const db::Condition&) {
        // The fields are filled by position, and because they are all strings a swapped pair would
        // still compile. Edit25 is read through code(), which gives the category's code and not
        // the text in the box.
        pickers::AlarmFilter f{boxText(d, "Edit21"),
                               boxText(d, "Edit22"),
                               boxText(d, "Edit23"),
                               boxText(d, "Edit24"),
                               d.code(QStringLiteral("Edit25")),
                               boxText(d, "ComboBox1"),
                               boxText(d, "ComboBox2"),
                               boxText(d, "Edit1")};
        Params params;
        // alarms() fills params while it builds the text, so it has to finish before run()
        // receives both.
        const QString sql = alarms(page, f, false, params);
        openPage(d, page)->run(sql, params);
    };
    return q;
}

// Describes the balance sheet: one row per product with opening, incoming, outgoing and closing
// stock, each as a quantity and as an amount.
frames::ReportSpec balanceSheetSpec() {
    frames::ReportSpec s;
    s.className = QStringLiteral("Tsp_kcjcd_frm");
    s.caption = QStringLiteral("库存结存单");
    s.exportTitle = QStringLiteral("库存结存单");
    // Amounts are each stock row's quantity times the product's spcbj, then summed: 5 and 3 pieces
    // at 2.5 give 12.5 + 7.5 = 20. The warehouse table c supplies no column and is joined so that
    // the query can filter on c.ckmc. Such a filter works before the summing, so the sheet then
    // shows the figures of that warehouse alone.
    s.selectPrefix = QStringLiteral(
        "select  a.spbh,  sum(a.qcsl)as sumqcsl,  sum(a.qcsl*e.spcbj)as sumqcje,  sum(a.kcsl)as sumkcsl,  "
        "sum(a.kcsl*e.spcbj)as sumkcje,  sum(a.rksl)as sumrksl,  sum(a.rksl*e.spcbj)as sumrkje,  sum(a.cksl)as "
        "sumcksl,  sum(a.cksl*e.spcbj)as sumckje,  e.spmc,e.sptxm,e.spgg,e.spdwmc,e.spflmc,e.spbz  from  "
        "((sp_spkcb as a  left join sp_spb as e on e.spbh=a.spbh)  left join sp_ckb as c on a.ckbh=c.ckbh) ");
    // The group by has to list every selected column that is not a sum.
    s.tail = QStringLiteral(" group by a.spbh,e.spmc,e.sptxm,e.spgg,e.spdwmc,e.spflmc,e.spbz  order by a.spbh ");
    const auto amount = [](const char* f, const char* t) {
        ReportColumn c = col(f, t, 70, Mask::Amount, Footer::Sum, "总额");
        // A product gone from the product table has no price: its amounts are 0.
        c.zeroWhenNull = true;
        return c;
    };
    // Borrows the catalogued sumkcsl column and changes just its title and field, so the four
    // quantities share one appearance.
    const auto quantity = [](const char* f, const char* t) {
        ReportColumn c = catalogued("sumkcsl").titled(QString::fromUtf8(t));
        c.field = QString::fromLatin1(f);
        return c;
    };
    s.columns = {catalogued("spbh").counting()};
    s.columns << catalogued({"spmc", "spgg", "spflmc", "spdwmc"});
    // Each field name must equal an alias in selectPrefix. All quantities come first, then the
    // amounts in the same order.
    s.columns << QList<ReportColumn>{quantity("sumqcsl", "期初数量"),
                                     quantity("sumrksl", "入库数量"),
                                     quantity("sumcksl", "出库数量"),
                                     quantity("sumkcsl", "期末数量"),
                                     amount("sumqcje", "期初金额"),
                                     amount("sumrkje", "入库金额"),
                                     amount("sumckje", "出库金额"),
                                     amount("sumkcje", "期末金额"),
                                     catalogued("sptxm"),
                                     catalogued("spbz")};
    s.layoutFile = QStringLiteral("table/kcjcd");
    s.printLayout = QStringLiteral("report/sp_kcjcd.frf");
    s.printCaption = QStringLiteral("库存结存单打印");
    s.designCaption = QStringLiteral("库存结存单设计");
    s.rights = {QStringLiteral("06b8f1z"), QStringLiteral("06b8f2z"), QStringLiteral("06b8f3z"),
                QStringLiteral("06b8f4z")};
    s.queryDialog = QStringLiteral("Tsp_kcjcdfind_frm");
    s.chooserWidth = 180;
    return s;
}

// Describes the balance sheet's query dialog. No run callback is set here; the sheet's own spec
// holds the statement in two parts, with room for the condition between them. The product table is
// called e in that statement, not b.
frames::ReportQuerySpec balanceSheetQuery() {
    frames::ReportQuerySpec q;
    q.className = QStringLiteral("Tsp_kcjcdfind_frm");
    q.reportClass = QStringLiteral("Tsp_kcjcd_frm");
    q.warehouseMessage = QStringLiteral("仓库名称不规范!");
    q.inputs << frames::withPicker(text("商品编号", "Edit50", QStringLiteral("a.spbh")), frames::Picker::Product,
                                   QStringLiteral("SpeedButton6"))
             << text("商品名称%", "Edit51", QStringLiteral("e.spmc"), Match::Contains)
             << text("条形码%", "Edit52", QStringLiteral("e.sptxm"), Match::Contains)
             << text("商品规格%", "Edit53", QStringLiteral("e.spgg"), Match::Contains)
             << frames::treeInput(frames::Picker::Category, QStringLiteral("分类名称"), QStringLiteral("Edit54"),
                                  QStringLiteral("e.spflbh"), QStringLiteral("SpeedButton8"))
             << combo(text("单位", "ComboBox50", QStringLiteral("e.spdwmc")), kUnits, frames::Fill::OnShow)
             << text("备注%", "Edit62", QStringLiteral("e.spbz"), Match::Contains);
    QueryInput w = warehouse("ComboBox3", QStringLiteral("c.ckmc"));
    // Replaces the OnCreate that warehouse() sets, so this list fills at the same moment as the
    // unit box.
    w.fill = frames::Fill::OnShow;
    q.inputs << w;
    return q;
}

} // namespace inventory
