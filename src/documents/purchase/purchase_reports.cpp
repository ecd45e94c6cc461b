#include "documents/purchase/purchase_reports.h"

#include <QHash>

namespace purchase {
namespace {

using frames::Footer;
using frames::Mask;
using frames::ReportColumn;

struct TypeInfo {
    const char* abbr;      // "cgzh"
    const char* name;      // "采购进货"
    const char* header;    // "sp_cgzhb"
    const char* lines;     // "sp_cgzhjlb"
    const char* dateTitle; // "进货日期"
    const char* warehouse; // "入库仓库", empty for orders
    // Query, print, design and export of the detail and of the summary report; an empty
    // code leaves its control unguarded.
    const char* detailRights[4];
    const char* summaryRights[4];
    const char* detailPrefix;
    const char* summaryPrefix; // the lines grouped by product; the product table joins outside
    const char* detailColumns;
    const char* summaryColumns;
};

const TypeInfo& info(DocType t) {
    static const TypeInfo types[] = {
        {"cgdd",
         "采购订单",
         "sp_cgddb",
         "sp_cgddjlb",
         "订单日期",
         "",
         {"04a2f2k1z", "04a2f2k2z", "04a2f2k3z", "04a2f2k4z"},
         {"04a2f3k1z", "04a2f3k2z", "04a2f3k3z", "04a2f3k4z"},
         "select  "
         "a.djbh,a.kdrq,a.jbrxm,a.wldwbh,a.wldwmc,a.dz,a.dh,a.cz,a.lxr_xm,a.lxr_bm,a.lxr_lxdh,a.sfsh,a.sfzf,"
         "a.fkqx,a.hsl,a.jzfs,  b.spbh,b.spmc,b.sptxm,b.spgg,b.spdwmc,b.spflmc,b.sl,b.dj,b.je,b.bz,b.sqdh  from  "
         "( sp_cgddb as a left join sp_cgddjlb as b  on a.djbh=b.djbh) ",
         "select  b.spbh,  sum(b.sl) as sumsl,  sum(b.je) as sumwqsje  from  "
         "( sp_cgddb as a left join sp_cgddjlb as b  on a.djbh=b.djbh) ",
         "djbh,kdrq,spbh,spmc,spgg,spflmc,spdwmc,sl,dj,je,hsl,jzfs,sptxm,wldwbh,wldwmc,fkqx,dz,dh,cz,lxr_xm,lxr_"
         "bm,"
         "lxr_lxdh,jbrxm,sfsh,sfzf,sqdh,bz",
         "spbh,spmc,spgg,spflmc,spdwmc,sumsl,avgwqsdj,sumwqsje,sptxm,spbz"},
        {"cgzh",
         "采购进货",
         "sp_cgzhb",
         "sp_cgzhjlb",
         "进货日期",
         "入库仓库",
         {"04a3f2k1z", "04a3f2k2z", "04a3f2k3z", ""},
         {"04a3f3k1z", "04a3f3k2z", "04a3f3k3z", ""},
         "select  a.djbh,a.kdrq,a.jbrxm,a.wldwbh,a.wldwmc,a.dz,a.dh,a.cz,a.sfsh,a.sfzf,a.ckmc,a.wldwdh,  "
         "b.spbh,b.spmc,b.spgg,b.spdwmc,b.spflmc,b.sl,b.dj,b.je,b.bz  from  "
         "( sp_cgzhb as a left join sp_cgzhjlb as b  on a.djbh=b.djbh) ",
         "select  b.spbh,  sum(b.sl) as sumsl,  sum(b.je) as sumwqsje  from  "
         "( sp_cgzhb as a left join sp_cgzhjlb as b  on a.djbh=b.djbh) ",
         "djbh,kdrq,ckmc,spbh,spmc,spgg,spflmc,spdwmc,sl,dj,je,wldwbh,wldwmc,dz,dh,cz,jbrxm,sfsh,sfzf,bz",
         "spbh,spmc,spgg,spflmc,spdwmc,sumsl,avgwqsdj,sumwqsje,spbz"},
        {"cghh",
         "采购换货",
         "sp_cghhb",
         "sp_cghhjlb",
         "换货日期",
         "出库仓库",
         {"04a5f2k1z", "04a5f2k2z", "04a5f2k3z", "04a5f2k4z"},
         {"04a5f3k1z", "04a5f3k2z", "04a5f3k3z", "04a5f3k4z"},
         "select  "
         "a.djbh,a.kdrq,a.jbrxm,a.wldwbh,a.wldwmc,a.dz,a.dh,a.cz,a.lxr_xm,a.lxr_bm,a.lxr_lxdh,a.sfsh,a.sfzf,"
         "a.ckmc,a.hsl,a.jzfs,a.wldwdh,  "
         "b.spbh,b.spmc,b.sptxm,b.spgg,b.spdwmc,b.spflmc,b.sl,b.dj,b.je,b.bz,b.sqdh,"
         "b.dddh,b.zhdh  from  ( sp_cghhb as a left join sp_cghhjlb as b  on a.djbh=b.djbh) ",
         "select  b.spbh,  sum(b.sl) as sumsl,  sum(b.je) as sumwqsje  from  "
         "( sp_cghhb as a left join sp_cghhjlb as b  on a.djbh=b.djbh) ",
         "djbh,kdrq,ckmc,spbh,spmc,spgg,spflmc,spdwmc,sl,dj,je,hsl,jzfs,sptxm,wldwbh,wldwmc,wldwdh,dz,dh,cz,lxr_"
         "xm,"
         "lxr_bm,lxr_lxdh,jbrxm,sfsh,sfzf,sqdh,dddh,zhdh,bz",
         "spbh,spmc,spgg,spflmc,spdwmc,sumsl,avgwqsdj,sumwqsje,sptxm,spbz"},
    };
    return types[int(t)];
}

QString u(const char* s) { return QString::fromUtf8(s); }

// Every column a purchase report shows, by field.
ReportColumn column(const QString& field, const TypeInfo& t) {
    struct Def {
        const char* title;
        int width;
        Mask mask;
        Footer footer;
        const char* footerLabel;
    };
    static const QHash<QString, Def> defs = {
        {"djbh", {"单据编号", 110, Mask::Plain, Footer::Count, "记录数"}},
        {"kdrq", {"", 80, Mask::Date, Footer::None, ""}},
        {"ckmc", {"", 90, Mask::Plain, Footer::None, ""}},
        {"spbh", {"商品编号", 90, Mask::Plain, Footer::None, ""}},
        {"spmc", {"商品名称", 120, Mask::Plain, Footer::None, ""}},
        {"spgg", {"商品规格", 80, Mask::Plain, Footer::None, ""}},
        {"spflmc", {"分类名称", 80, Mask::Plain, Footer::None, ""}},
        {"spdwmc", {"单位", 50, Mask::Plain, Footer::None, ""}},
        {"sl", {"数量", 70, Mask::Quantity, Footer::Sum, "总计"}},
        {"dj", {"单价", 70, Mask::Price, Footer::None, ""}},
        {"je", {"金额", 80, Mask::Amount, Footer::Sum, "总额"}},
        {"sumsl", {"数量", 70, Mask::Quantity, Footer::Sum, "总计"}},
        {"avgwqsdj", {"单价", 70, Mask::Price, Footer::None, ""}},
        {"sumwqsje", {"金额", 80, Mask::Amount, Footer::Sum, "总额"}},
        {"hsl", {"税率(%)", 60, Mask::Plain, Footer::None, ""}},
        {"jzfs", {"结帐方式", 70, Mask::Plain, Footer::None, ""}},
        {"sptxm", {"条形码", 100, Mask::Plain, Footer::None, ""}},
        {"wldwbh", {"供应商编号", 80, Mask::Plain, Footer::None, ""}},
        {"wldwmc", {"供应商名称", 130, Mask::Plain, Footer::None, ""}},
        {"wldwdh", {"供应商单号", 90, Mask::Plain, Footer::None, ""}},
        {"fkqx", {"付款期限", 80, Mask::Date, Footer::None, ""}},
        {"dz", {"地址", 140, Mask::Plain, Footer::None, ""}},
        {"dh", {"电话", 90, Mask::Plain, Footer::None, ""}},
        {"cz", {"传真", 90, Mask::Plain, Footer::None, ""}},
        {"lxr_xm", {"联系人", 70, Mask::Plain, Footer::None, ""}},
        {"lxr_bm", {"部门", 70, Mask::Plain, Footer::None, ""}},
        {"lxr_lxdh", {"联系电话", 90, Mask::Plain, Footer::None, ""}},
        {"jbrxm", {"经办人", 70, Mask::Plain, Footer::None, ""}},
        {"sfsh", {"审核", 40, Mask::Plain, Footer::None, ""}},
        {"sfzf", {"作废", 40, Mask::Plain, Footer::None, ""}},
        {"sqdh", {"申请单号", 100, Mask::Plain, Footer::None, ""}},
        {"dddh", {"订单单号", 100, Mask::Plain, Footer::None, ""}},
        {"zhdh", {"进货单号", 100, Mask::Plain, Footer::None, ""}},
        {"bz", {"备注", 140, Mask::Plain, Footer::None, ""}},
        {"spbz", {"备注", 140, Mask::Plain, Footer::None, ""}},
    };
    const Def& d = defs[field];
    ReportColumn c{field, u(d.title), d.width, d.mask, d.footer, u(d.footerLabel)};
    if (field == QLatin1String("kdrq")) c.title = u(t.dateTitle);
    if (field == QLatin1String("ckmc")) c.title = u(t.warehouse);
    return c;
}

} // namespace

frames::ReportSpec reportSpec(DocType type, bool summary) {
    const TypeInfo& t = info(type);
    const QString abbr = u(t.abbr) + (summary ? QStringLiteral("hz") : QStringLiteral("mx"));
    const QString title = u(t.name) + (summary ? QStringLiteral("汇总表") : QStringLiteral("明细表"));
    const char* const* rights = summary ? t.summaryRights : t.detailRights;
    frames::ReportSpec s;
    s.className = QStringLiteral("Tsp_%1_frm").arg(abbr);
    s.caption = title;
    s.exportTitle = title;
    s.selectPrefix = u(summary ? t.summaryPrefix : t.detailPrefix);
    s.tail = summary ? QStringLiteral(" group by b.spbh ") : QStringLiteral(" order by a.djbh,b.id ");
    if (summary) {
        // The receipt summary leaves out the barcode.
        s.outerPrefix = QStringLiteral(
                            "select  s.spbh,c.spmc,%1c.spgg,c.spdwmc,c.spflmc,c.spbz,  s.sumsl,  s.sumwqsje,  "
                            "s.sumwqsje/s.sumsl as avgwqsdj  from  (")
                            .arg(type == DocType::Receipt ? QString() : QStringLiteral("c.sptxm,"));
        s.outerSuffix = QStringLiteral(") as s  left join sp_spb as c  on s.spbh=c.spbh ");
        s.outerTail = QStringLiteral(" order by s.spbh ");
        s.outerAlias = QStringLiteral("c.");
    }
    for (const QString& f : u(summary ? t.summaryColumns : t.detailColumns).split(QLatin1Char(','))) {
        ReportColumn c = column(f, t);
        // The summary counts products in its first column.
        if (summary && f == QLatin1String("spbh")) {
            c.footer = Footer::Count;
            c.footerLabel = QStringLiteral("记录数");
        }
        s.columns << c;
    }
    s.frozenCols = 2;
    s.layoutFile = QStringLiteral("table/") + abbr;
    s.printLayout = QStringLiteral("report/sp_%1.frf").arg(abbr);
    s.printCaption = title + QStringLiteral("打印");
    s.designCaption = title + QStringLiteral("设计");
    s.rights = {u(rights[0]), u(rights[1]), u(rights[2]), u(rights[3])};
    s.queryDialog = QStringLiteral("Tsp_%1find_frm").arg(abbr);
    s.statusColours = !summary;
    return s;
}

frames::ReportQuerySpec querySpec(DocType type, bool summary) {
    using frames::Fill;
    using frames::InputKind;
    using frames::Match;
    using frames::Picker;
    using frames::QueryInput;
    const TypeInfo& t = info(type);
    const bool o = type == DocType::Order, r = type == DocType::Receipt, e = type == DocType::Exchange;
    const QString p = summary ? QStringLiteral("c.") : QStringLiteral("b.");
    const QString abbr = u(t.abbr) + (summary ? QStringLiteral("hz") : QStringLiteral("mx"));

    QList<QueryInput> in;
    auto text = [&in](const char* label, const char* widget, const QString& column, Match m) -> QueryInput& {
        QueryInput q;
        q.label = u(label);
        q.widget = QString::fromLatin1(widget);
        q.column = column;
        q.match = m;
        in << q;
        return in.last();
    };
    QueryInput& product = text("商品编号", "Edit50", QStringLiteral("b.spbh"), Match::Equals);
    product.picker = Picker::Product;
    product.button = QStringLiteral("SpeedButton6");
    text("商品名称%", "Edit51", p + QStringLiteral("spmc"), Match::Contains);
    if (!r) text("条形码%", "Edit52", p + QStringLiteral("sptxm"), Match::Contains);
    text("商品规格%", "Edit53", p + QStringLiteral("spgg"), Match::Contains);
    QueryInput& category = text("分类名称", "Edit54", p + QStringLiteral("spflbh"), Match::Prefix);
    category.kind = InputKind::Category;
    category.picker = Picker::Category;
    category.button = QStringLiteral("SpeedButton8");
    QueryInput& unit = text("单位", "ComboBox50", p + QStringLiteral("spdwmc"), Match::Equals);
    unit.kind = InputKind::Combo;
    unit.itemsSql = QStringLiteral("select dwmc from sp_dwb order by dwmc");
    unit.fill = Fill::OnShow;
    text("备注%", "Edit62", summary ? QStringLiteral("c.spbz") : QStringLiteral("b.bz"), Match::Contains);
    text("单据编号", "Edit61", QStringLiteral("a.djbh"), Match::Equals).upperCase = true;
    QueryInput& supplier = text("供应商编号", "Edit55", QStringLiteral("a.wldwbh"), Match::Equals);
    supplier.picker = Picker::Partner;
    supplier.button = QStringLiteral("SpeedButton3");
    text("供应商名称%", "Edit56", QStringLiteral("a.wldwmc"), Match::Contains);
    QueryInput& handler = text("经办人编号", "Edit57", QStringLiteral("a.jbrbh"), Match::Equals);
    handler.picker = Picker::Staff;
    handler.button = QStringLiteral("SpeedButton4");
    text("经办人姓名", "Edit58", QStringLiteral("a.jbrxm"), Match::Equals);
    if (!r) {
        QueryInput& pay = text("结帐方式", "ComboBox92", QStringLiteral("a.jzfs"), Match::Equals);
        pay.kind = InputKind::Combo;
        pay.itemsSql = QStringLiteral("select jzfs from sp_jzfsb order by jzfs");
        pay.fill = Fill::OnCreate;
    }
    for (const auto& [label, widget, column, initial] :
         {std::tuple{"审核", "ComboBox51", "a.sfsh", ""}, std::tuple{"作废", "ComboBox52", "a.sfzf", "N"}}) {
        QueryInput& flag = text(label, widget, QString::fromLatin1(column), Match::Equals);
        flag.kind = InputKind::Combo;
        flag.items = QStringList{QStringLiteral("Y"), QStringLiteral("N")};
        flag.upperCase = true;
        flag.initial = QString::fromLatin1(initial);
    }
    if (!r) text("申请单号", "Edit78", QStringLiteral("b.sqdh"), Match::Equals).upperCase = true;
    if (e) {
        text("订单单号", "Edit79", QStringLiteral("b.dddh"), Match::Equals).upperCase = true;
        text("进货单号", "Edit80", QStringLiteral("b.zhdh"), Match::Equals).upperCase = true;
        text("供应商单号%", "Edit77", QStringLiteral("a.wldwdh"), Match::Contains);
    }
    if (!o) {
        QueryInput& wh = text(t.warehouse, "ComboBox120", QStringLiteral("a.ckmc"), Match::Equals);
        wh.kind = InputKind::Warehouse;
        wh.picker = Picker::Warehouses;
        wh.button = QStringLiteral("SpeedButton81");
        wh.itemsSql = QStringLiteral("select ckmc from sp_ckb order by ckmc");
        wh.fill = Fill::OnShow;
    }
    QueryInput& dates = text(t.dateTitle, "DateTimePicker1", QStringLiteral("a.kdrq"), Match::Equals);
    dates.kind = InputKind::DateRange;
    dates.widget2 = QStringLiteral("DateTimePicker2");
    if (o) {
        QueryInput& due = text("付款期限", "DateTimePicker5", QStringLiteral("a.fkqx"), Match::Equals);
        due.kind = InputKind::DateRange;
        due.widget2 = QStringLiteral("DateTimePicker6");
        due.ticked = false;
    }

    frames::ReportQuerySpec s;
    s.className = QStringLiteral("Tsp_%1find_frm").arg(abbr);
    s.reportClass = QStringLiteral("Tsp_%1_frm").arg(abbr);
    s.inputs = in;
    s.warehouseMessage = u(t.warehouse) + QStringLiteral("不规范!");
    return s;
}

} // namespace purchase
