/*
 * Describes the detail and summary reports of the three purchase document types and the dialogs
 * that filter them. reportSpec takes a type's rights, SQL and field lists from info, has each
 * field turned into a grid column by column, and passes the whole to the shared report builder.
 * querySpec lists the dialog inputs for the same type. The inputs written out here name columns of
 * the a and b tables that the type's select joins, so a change to one side has to be checked
 * against the other.
 */
#include "documents/purchase/purchase_reports.h"

#include "frames/column_catalogue.h"
#include "frames/document_report.h"

#include <QHash>

namespace purchase {
namespace {

using frames::Footer;
using frames::Mask;
using frames::ReportColumn;

// An empty rights code leaves its control unguarded.
using TypeInfo = frames::DocumentReportText;

// The table is static, so the reference returned stays valid after the call.
const TypeInfo& info(DocType t) {
    // Each row holds the type, two sets of rights codes, the detail select, the summary select and
    // the field lists of both. The selects stop after the join, so conditions and the summary's
    // grouping by b.spbh have to be added behind them. The left join keeps a document without
    // lines as one row with null b fields. Some literals break inside a name: "lxr_" and "bm,"
    // join to lxr_bm, so nothing may be inserted at the break.
    static const TypeInfo types[] = {
        {frames::DocumentType::Cgdd,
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
        {frames::DocumentType::Cgzh,
         {"04a3f2k1z", "04a3f2k2z", "04a3f2k3z", ""},
         {"04a3f3k1z", "04a3f3k2z", "04a3f3k3z", ""},
         "select  a.djbh,a.kdrq,a.jbrxm,a.wldwbh,a.wldwmc,a.dz,a.dh,a.cz,a.sfsh,a.sfzf,a.ckmc,a.wldwdh,  "
         "b.spbh,b.spmc,b.spgg,b.spdwmc,b.spflmc,b.sl,b.dj,b.je,b.bz  from  "
         "( sp_cgzhb as a left join sp_cgzhjlb as b  on a.djbh=b.djbh) ",
         "select  b.spbh,  sum(b.sl) as sumsl,  sum(b.je) as sumwqsje  from  "
         "( sp_cgzhb as a left join sp_cgzhjlb as b  on a.djbh=b.djbh) ",
         "djbh,kdrq,ckmc,spbh,spmc,spgg,spflmc,spdwmc,sl,dj,je,wldwbh,wldwmc,dz,dh,cz,jbrxm,sfsh,sfzf,bz",
         "spbh,spmc,spgg,spflmc,spdwmc,sumsl,avgwqsdj,sumwqsje,spbz"},
        {frames::DocumentType::Cghh,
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
    return frames::documentReportText(types, typeRow(t).type);
}

// Every column a purchase report shows, by field: the purchase lists' but where the reports show
// narrower figures and names, or the catalogue's.
ReportColumn column(const QString& field, const frames::DocumentTypeRow& row) {
    // kdrq has an empty title because it is filled in below from the row. Fields missing here,
    // such as sumwqsje, hsl and ckmc, start from the list's column. sl and sumsl have equal
    // settings, as have dj and avgwqsdj, so these columns look alike in detail and summary.
    static const QHash<QString, frames::ReportColumnDef> narrower = {
        {"djbh", {"单据编号", 110, Mask::Plain, Footer::Count, "记录数"}},
        {"kdrq", {"", 80, Mask::Date}},
        {"spmc", {"商品名称", 120}},
        {"sl", {"数量", 70, Mask::Quantity, Footer::Sum, "总计"}},
        {"dj", {"单价", 70, Mask::Price}},
        {"je", {"金额", 80, Mask::Amount, Footer::Sum, "总额"}},
        {"sumsl", {"数量", 70, Mask::Quantity, Footer::Sum, "总计"}},
        {"avgwqsdj", {"单价", 70, Mask::Price}},
        {"jzfs", {"结帐方式", 70}},
        {"wldwmc", {"供应商名称", 130}},
        {"wldwdh", {"供应商单号", 90}},
        {"fkqx", {"付款期限", 80, Mask::Date}},
        {"lxr_xm", {"联系人", 70}},
        {"lxr_bm", {"部门", 70}},
        {"jbrxm", {"经办人", 70}},
        {"bz", {"备注", 140}},
        {"spbz", {"备注", 140}},
        {"sptxm", {"条形码", 100}},
    };
    const auto own = narrower.constFind(field);
    // The buffer of qPrintable lives only until the end of this statement, so listColumn must not
    // keep the pointer.
    ReportColumn c = own != narrower.constEnd() ? frames::reportColumn(field, *own)
                                                : listColumn(qPrintable(field));
    // This caption and the next depend on the document type, so they override the title from
    // either source.
    if (field == QLatin1String("kdrq")) c.title = row.dateCaption;
    if (field == QLatin1String("ckmc")) c.title = row.warehouseCaption();
    return c;
}

frames::DocumentReportKind kind(DocType type) {
    const frames::DocumentTypeRow& row = typeRow(type);
    // The lambda binds row, because column needs the type's date and warehouse captions besides
    // the field name.
    return frames::documentReportKind(info(type), [&row](const QString& f) { return column(f, row); });
}

} // namespace

frames::ReportSpec reportSpec(DocType type, bool summary) {
    return frames::documentReportSpec(kind(type), summary);
}

frames::ReportQuerySpec querySpec(DocType type, bool summary) {
    using frames::Match;
    using frames::queryText;
    const frames::DocumentTypeRow& row = typeRow(type);
    // r leaves inputs out, e adds some, and o has a second date range in place of the warehouse.
    const bool o = type == DocType::Order, r = type == DocType::Receipt, e = type == DocType::Exchange;
    auto upper = [](frames::QueryInput q) {
        q.upperCase = true;
        return q;
    };

    // Receipts pass false here and in the next call; their select carries neither b.sptxm nor the
    // a.lxr_ fields.
    QList<frames::QueryInput> in = frames::documentProductInputs(summary, !r);
    in << frames::documentPartyInputs(QStringLiteral("供应商"), !r);
    in << frames::documentFlagInputs();
    // b.sqdh is read by the order and exchange selects, not by the receipt one.
    if (!r) in << upper(queryText(QStringLiteral("申请单号"), QStringLiteral("Edit78"), QStringLiteral("b.sqdh")));
    // Of the three selects, only the exchange one reads b.dddh and b.zhdh.
    if (e) {
        in << upper(queryText(QStringLiteral("订单单号"), QStringLiteral("Edit79"), QStringLiteral("b.dddh")));
        in << upper(queryText(QStringLiteral("进货单号"), QStringLiteral("Edit80"), QStringLiteral("b.zhdh")));
        in << queryText(QStringLiteral("供应商单号%"), QStringLiteral("Edit77"), QStringLiteral("a.wldwdh"),
                        Match::Contains);
    }
    // The order select reads no a.ckmc, unlike the other two.
    if (!o) in << frames::documentWarehouseInput(row.warehouseCaption());
    in << frames::documentDateRange(row.dateCaption, QStringLiteral("DateTimePicker1"),
                                    QStringLiteral("DateTimePicker2"), QStringLiteral("a.kdrq"));
    // a.fkqx is read by the order select alone; its range needs its own pair of pickers, as the
    // first pair already serves a.kdrq.
    if (o)
        in << frames::documentDateRange(QStringLiteral("付款期限"), QStringLiteral("DateTimePicker5"),
                                        QStringLiteral("DateTimePicker6"), QStringLiteral("a.fkqx"), false);

    return frames::documentReportQuery(row.code, summary, in, row.warehouseCaption() + QStringLiteral("不规范!"));
}

} // namespace purchase
