/*
 * Describes the detail and summary reports of the five sales types and their query dialogs. info
 * holds the table of statements and column lists, column gives each field its look, and kind joins
 * the two for reportSpec. querySpec builds the dialog's inputs separately, but their conditions
 * name fields as a. and b., so they depend on the aliases in info's statements: a is the document
 * header and b its lines. A field added to a report therefore has to be in the select, in the
 * column list and known to the column definitions.
 */
#include "documents/sales/sales_reports.h"

#include "frames/document_report.h"

#include <QHash>

namespace sales {
namespace {

using frames::Footer;
using frames::Mask;
using frames::ReportColumn;

using TypeInfo = frames::DocumentReportText;

// Returns and exchanges show the same columns.
constexpr const char* kReturnDetailColumns =
    "djbh,kdrq,ckmc,spbh,spmc,spgg,spflmc,spdwmc,sl,dj,je,hsl,jzfs,sptxm,wldwbh,wldwmc,wldwdh,dz,dh,cz,zrxm,"
    "kfyxm,gdyxm,ywyxm,bmmc,lxr_xm,lxr_bm,lxr_lxdh,jbrxm,sfsh,sfzf,dddh,chdh,bz";
// sumsl and sumwqsje are aliases from the summary statements and must change together with them.
// avgwqsdj is in none of those statements.
constexpr const char* kReturnSummaryColumns = "spbh,spmc,spgg,spflmc,spdwmc,sumsl,avgwqsdj,sumwqsje,sptxm,spbz";

// Returns and exchanges come back from deliveries: their lines name the order and the delivery.
bool returned(ReportType t) { return t == ReportType::Return || t == ReportType::Exchange; }

// Finds the texts of one type. Each entry holds the type, the codes of the detail and the summary,
// the two statements and the two column lists, in that order; the entries are set by position, so
// strings must not be swapped.
const TypeInfo& info(ReportType t) {
    // The left joins keep documents without lines, with null in the b fields, which is why column
    // decides how a null shows. The summary statements mix b.spbh with sums and end before any
    // grouping, so a group by on b.spbh has to follow the conditions. The table is static because
    // a reference into it is returned.
    static const TypeInfo types[] = {
        {frames::DocumentType::Xsch,
         // The delivery detail and summary share their codes with the purchase receipt reports.
         {"04a3f2k1z", "04a3f2k2z", "04a3f2k3z", ""},
         {"04a3f3k1z", "04a3f3k2z", "04a3f3k3z", ""},
         "select  a.djbh,a.kdrq,a.jbrxm,a.wldwbh,a.wldwmc,a.dz,a.dh,a.cz,a.sfsh,a.sfzf,a.ckmc,a.wldwdh,  "
         "b.spbh,b.spmc,b.spgg,b.spdwmc,b.spflmc,b.sl,b.dj,b.je,b.bz  from  "
         "( sp_xschb as a left join sp_xschjlb as b  on a.djbh=b.djbh) ",
         "select  b.spbh,  sum(b.sl) as sumsl,  sum(b.je) as sumwqsje  from  "
         "( sp_xschb as a left join sp_xschjlb as b  on a.djbh=b.djbh) ",
         "djbh,kdrq,ckmc,spbh,spmc,spgg,spflmc,spdwmc,sl,dj,je,wldwbh,wldwmc,dz,dh,cz,jbrxm,sfsh,sfzf,bz",
         "spbh,spmc,spgg,spflmc,spdwmc,sumsl,avgwqsdj,sumwqsje,spbz"},
        {frames::DocumentType::Xsdd,
         {"05a1f4k1z", "05a1f4k2z", "05a1f4k3z", "05a1f4k4z"},
         {"05a1f5k1z", "05a1f5k2z", "05a1f5k3z", "05a1f5k4z"},
         "select  "
         "a.djbh,a.kdrq,a.jbrxm,a.wldwbh,a.wldwmc,a.dz,a.dh,a.cz,a.lxr_xm,a.lxr_bm,a.lxr_lxdh,a.sfsh,a.sfzf,"
         "a.fkqx,a.hsl,a.jzfs,a.wldwdh,a.zrxm,a.kfyxm,a.gdyxm,a.ywyxm,a.bmmc,  "
         "b.spbh,b.spmc,b.sptxm,b.spgg,b.spdwmc,b.spflmc,b.sl,b.dj,b.je,b.bz  from  "
         "( sp_xsddb as a left join sp_xsddjlb as b  on a.djbh=b.djbh) ",
         "select  b.spbh,  sum(b.sl) as sumsl,  sum(b.je) as sumwqsje  from  "
         "( sp_xsddb as a left join sp_xsddjlb as b  on a.djbh=b.djbh) ",
         "djbh,kdrq,spbh,spmc,spgg,spflmc,spdwmc,sl,dj,je,hsl,jzfs,sptxm,wldwbh,wldwmc,wldwdh,fkqx,dz,dh,cz,"
         "zrxm,kfyxm,gdyxm,ywyxm,bmmc,lxr_xm,lxr_bm,lxr_lxdh,jbrxm,sfsh,sfzf,bz",
         "spbh,spmc,spgg,spflmc,spdwmc,sumsl,avgwqsdj,sumwqsje,sptxm,spbz"},
        {frames::DocumentType::Xsbj,
         {"05a9f2k1z", "05a9f2k2z", "05a9f2k3z", "05a9f2k4z"},
         {"05a9f3k1z", "05a9f3k2z", "05a9f3k3z", "05a9f3k4z"},
         "select  "
         "a.djbh,a.kdrq,a.jbrxm,a.wldwbh,a.wldwmc,a.dz,a.dh,a.cz,a.lxr_xm,a.lxr_bm,a.lxr_lxdh,a.sfsh,a.sfzf,"
         "a.hsl,a.jzfs,a.zrxm,a.kfyxm,a.gdyxm,a.ywyxm,a.bmmc,  "
         "b.spbh,b.spmc,b.sptxm,b.spgg,b.spdwmc,b.spflmc,b.sl,b.dj,b.je,b.bz  from  "
         "( sp_xsbjb as a left join sp_xsbjjlb as b  on a.djbh=b.djbh) ",
         "select  b.spbh,  sum(b.sl) as sumsl,  sum(b.je) as sumwqsje  from  "
         "( sp_xsbjb as a left join sp_xsbjjlb as b  on a.djbh=b.djbh) ",
         "djbh,kdrq,spbh,spmc,spgg,spflmc,spdwmc,sl,dj,je,hsl,jzfs,sptxm,wldwbh,wldwmc,dz,dh,cz,"
         "zrxm,kfyxm,gdyxm,ywyxm,bmmc,lxr_xm,lxr_bm,lxr_lxdh,jbrxm,sfsh,sfzf,bz",
         "spbh,spmc,spgg,spflmc,spdwmc,sumsl,avgwqsdj,sumwqsje,sptxm,spbz"},
        {frames::DocumentType::Xsth,
         {"05a3f2k1z", "05a3f2k2z", "05a3f2k3z", "05a3f2k4z"},
         {"05a3f3k1z", "05a3f3k2z", "05a3f3k3z", "05a3f3k4z"},
         "select  "
         "a.djbh,a.kdrq,a.jbrxm,a.wldwbh,a.wldwmc,a.dz,a.dh,a.cz,a.lxr_xm,a.lxr_bm,a.lxr_lxdh,a.sfsh,a.sfzf,"
         "a.ckmc,a.hsl,a.jzfs,a.wldwdh,a.zrxm,a.kfyxm,a.gdyxm,a.ywyxm,a.bmmc,  "
         "b.spbh,b.spmc,b.sptxm,b.spgg,b.spdwmc,b.spflmc,b.sl,b.dj,b.je,b.bz,b.dddh,b.chdh  from  "
         "( sp_xsthb as a left join sp_xsthjlb as b  on a.djbh=b.djbh) ",
         "select  b.spbh,  sum(b.sl) as sumsl,  sum(b.je) as sumwqsje  from  "
         "( sp_xsthb as a left join sp_xsthjlb as b  on a.djbh=b.djbh) ",
         kReturnDetailColumns,
         kReturnSummaryColumns},
        {frames::DocumentType::Xshh,
         {"05a4f2k1z", "05a4f2k2z", "05a4f2k3z", "05a4f2k4z"},
         {"05a4f3k1z", "05a4f3k2z", "05a4f3k3z", "05a4f3k4z"},
         "select  "
         "a.djbh,a.kdrq,a.jbrxm,a.wldwbh,a.wldwmc,a.dz,a.dh,a.cz,a.lxr_xm,a.lxr_bm,a.lxr_lxdh,a.sfsh,a.sfzf,"
         "a.ckmc,a.hsl,a.jzfs,a.wldwdh,a.zrxm,a.kfyxm,a.gdyxm,a.ywyxm,a.bmmc,  "
         "b.spbh,b.spmc,b.sptxm,b.spgg,b.spdwmc,b.spflmc,b.sl,b.dj,b.je,b.bz,b.dddh,b.chdh  from  "
         "( sp_xshhb as a left join sp_xshhjlb as b  on a.djbh=b.djbh) ",
         "select  b.spbh,  sum(b.sl) as sumsl,  sum(b.je) as sumwqsje  from  "
         "( sp_xshhb as a left join sp_xshhjlb as b  on a.djbh=b.djbh) ",
         kReturnDetailColumns,
         kReturnSummaryColumns},
    };
    // The entry is picked by its document type, so the entries need not stand in the order of the
    // enum.
    return frames::documentReportText(types, typeRow(t).type);
}

// Every column a sales report shows, by field.
ReportColumn column(const QString& field, const frames::DocumentTypeRow& row) {
    using Def = frames::ReportColumnDef;
    // Copied from the frame's definitions once; insert replaces an entry of the same field, so
    // these three win over the frame's.
    static const QHash<QString, Def> defs = [] {
        QHash<QString, Def> d = frames::documentReportColumnDefs();
        d.insert(QStringLiteral("kdrq"), {"", 80, Mask::Date});
        d.insert(QStringLiteral("wldwbh"), {"客户编号", 80});
        d.insert(QStringLiteral("wldwmc"), {"客户名称", 100});
        return d;
    }();
    ReportColumn c = frames::documentReportColumn(defs, field, row);
    // A delivery, order or quotation without lines shows 0 for its quantity, price and amount;
    // returns and exchanges leave them empty.
    const bool zero = c.mask == Mask::Quantity || c.mask == Mask::Amount || field == QLatin1String("dj");
    // The cast is valid because SalesType takes its values from DocumentType and the rows reaching
    // this function come from typeRow. For a document without lines, an order shows sl as 0 and a
    // return shows it empty.
    c.zeroWhenNull = zero && !returned(SalesType(int(row.type)));
    return c;
}

// The column callback captures row by reference and is handed on to the frame. That holds because
// row itself refers to the type table's entry; turned into a local copy, it would be gone once
// this function returns.
frames::DocumentReportKind kind(ReportType type) {
    const frames::DocumentTypeRow& row = typeRow(type);
    frames::DocumentReportKind k = frames::documentReportKind(info(type),
                                                              [&row](const QString& f) { return column(f, row); });
    // Documents without lines total to nothing and show a price of 0 (returns and exchanges an
    // empty one); quantities that sum to zero leave the price empty.
    if (!returned(type)) k.average = frames::DocumentReportKind::averageZeroWithoutLines();
    // The delivery report is the one without an export button.
    k.exportButton = type != ReportType::Delivery;
    return k;
}

} // namespace

frames::ReportSpec reportSpec(ReportType type, bool summary) {
    return frames::documentReportSpec(kind(type), summary);
}

// The order of the appends is the order of the inputs in the dialog's spec, so each block's place
// matters. Which blocks are added follows the fields the type's statement has.
frames::ReportQuerySpec querySpec(ReportType type, bool summary) {
    using frames::Match;
    using frames::queryText;
    const frames::DocumentTypeRow& row = typeRow(type);
    const bool delivery = type == ReportType::Delivery, order = type == ReportType::Order;
    const bool back = returned(type);
    // Takes the input by value, so the flag is set on a copy that is then returned.
    auto upper = [](frames::QueryInput q) {
        q.upperCase = true;
        return q;
    };

    // The delivery's warehouse goes in at index 3, as the fourth input. A change in the number or
    // order of the product inputs moves it, and fewer than three would make the insert invalid.
    QList<frames::QueryInput> in = frames::documentProductInputs(summary, !delivery);
    // The warehouse box stands after "商品规格%" in the tab order.
    if (delivery) in.insert(3, frames::documentWarehouseInput(row.warehouseCaption()));
    in << frames::documentPartyInputs(QStringLiteral("客户"), !delivery);
    // Orders test the customer's number on the header by containment, so "12" also finds "A123".
    if (order)
        in << queryText(QStringLiteral("客户单号%"), QStringLiteral("Edit77"), QStringLiteral("a.wldwdh"),
                        Match::Contains);
    in << frames::documentFlagInputs();
    // dddh and chdh are line fields found just in the return and exchange statements, so these
    // inputs must stay within this test. Both typed numbers are put in capitals; the customer's
    // number is not.
    if (back) {
        in << upper(queryText(QStringLiteral("订单单号"), QStringLiteral("Edit78"), QStringLiteral("b.dddh")));
        in << upper(queryText(QStringLiteral("出货单号"), QStringLiteral("Edit79"), QStringLiteral("b.chdh")));
        in << queryText(QStringLiteral("客户单号%"), QStringLiteral("Edit77"), QStringLiteral("a.wldwdh"),
                        Match::Contains);
        // Changed as a local copy before it is added, so the exchange dialog keeps the frame's way
        // of filling it.
        frames::QueryInput warehouse = frames::documentWarehouseInput(row.warehouseCaption());
        // The return dialog fills it once, with the settlement methods.
        if (type == ReportType::Return) warehouse.fill = frames::Fill::OnCreate;
        in << warehouse;
    }
    in << frames::documentDateRange(row.dateCaption, QStringLiteral("DateTimePicker1"),
                                    QStringLiteral("DateTimePicker2"), QStringLiteral("a.kdrq"));
    // A second date range with its own pair of pickers. Among the detail statements here, fkqx is
    // selected just by the order's.
    if (order) {
        in << frames::documentDateRange(QStringLiteral("收款期限"), QStringLiteral("DateTimePicker5"),
                                        QStringLiteral("DateTimePicker6"), QStringLiteral("a.fkqx"), false);
    }

    // This word begins the message for a bad warehouse, for example "出库仓库不规范!". Returns and
    // exchanges use their own caption; the other types share the fixed word, though of these just
    // deliveries add a warehouse box here.
    const QString warehouse = back ? row.warehouseCaption() : QStringLiteral("出库仓库");
    frames::ReportQuerySpec s = frames::documentReportQuery(row.code, summary, in,
                                                            warehouse + QStringLiteral("不规范!"));
    // Laid out with the warehouse beside the clerk, before the settlement and the numbers.
    if (back)
        s.tabOrder = QStringList{"Edit50",     "Edit51", "Edit52",      "Edit53",     "Edit54",
                                 "ComboBox50", "Edit62", "Edit61",      "Edit55",     "Edit56",
                                 "Edit57",     "Edit58", "ComboBox120", "ComboBox92", "Edit78",
                                 "Edit79",     "Edit77", "ComboBox51",  "ComboBox52", "DateTimePicker1"};
    return s;
}

} // namespace sales
