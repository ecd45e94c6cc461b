/*
 * Turns a document type into the specs of its report windows, report query dialogs and list query
 * dialog. A static table gives each type its SQL and column lists; the shared builders in frames
 * make a general spec from them, which is then adjusted. Two types depart from the common form:
 * Spdb has an out- and an in-warehouse, and Sppd has four quantities and four amounts, a second
 * date range and widget names of its own. Tab orders go by widget name, so a renamed box must
 * stand in them under its new name.
 */
#include "documents/stock/stock_reports.h"

#include "frames/column_catalogue.h"
#include "frames/document_report.h"

#include <QHash>

#include <initializer_list>
#include <utility>

namespace stock {
namespace {

using frames::DocumentType;
using frames::Footer;
using frames::Mask;
using frames::QueryInput;
using frames::ReportColumn;

// Shared by the types with one quantity and one amount. sumsl and sumwqsje must match the aliases
// in their summary selects; avgwqsdj is no alias there. Sppd brings its own list.
constexpr const char* kSummaryColumns = "spbh,spmc,spgg,spflmc,spdwmc,sumsl,avgwqsdj,sumwqsje,sptxm,spbz";

// The table is static so that a reference into it outlives the call.
const frames::DocumentReportText& text(DocumentType type) {
    // The detail selects join the lines left, so a document without lines still gives one row,
    // with null line fields. Header fields carry the alias a and line fields b; the query
    // conditions below rely on a.
    static const frames::DocumentReportText types[] = {
        {DocumentType::Spdb,
         {"06a9f2k1z", "06a9f2k2z", "06a9f2k3z", "06a9f2k4z"},
         {"06a9f3k1z", "06a9f3k2z", "06a9f3k3z", "06a9f3k4z"},
         "select  a.djbh,a.kdrq,a.jbrxm,a.sfsh,a.sfzf,a.ckckmc,a.rkckmc,  "
         "b.spbh,b.spmc,b.sptxm,b.spgg,b.spdwmc,b.spflmc,b.sl,b.dj,b.je,b.bz  from  "
         "( sp_spdbb as a left join sp_spdbjlb as b  on a.djbh=b.djbh) ",
         "select  b.spbh,  sum(b.sl) as sumsl,  sum(b.je) as sumwqsje  from  "
         "( sp_spdbb as a left join sp_spdbjlb as b  on a.djbh=b.djbh) ",
         "djbh,kdrq,ckckmc,rkckmc,spbh,spmc,spgg,spflmc,spdwmc,sl,dj,je,sptxm,jbrxm,sfsh,sfzf,bz",
         kSummaryColumns},
        {DocumentType::Spbs,
         {"06b1f2k1z", "06b1f2k2z", "06b1f2k3z", "06b1f2k4z"},
         {"06b1f3k1z", "06b1f3k2z", "06b1f3k3z", "06b1f3k4z"},
         "select  a.djbh,a.kdrq,a.jbrxm,a.sfsh,a.sfzf,a.ckmc,  "
         "b.spbh,b.spmc,b.sptxm,b.spgg,b.spdwmc,b.spflmc,b.sl,b.dj,b.je,b.bz  from  "
         "( sp_spbsb as a left join sp_spbsjlb as b  on a.djbh=b.djbh) ",
         "select  b.spbh,  sum(b.sl) as sumsl,  sum(b.je) as sumwqsje  from  "
         "( sp_spbsb as a left join sp_spbsjlb as b  on a.djbh=b.djbh) ",
         "djbh,kdrq,ckmc,spbh,spmc,spgg,spflmc,spdwmc,sl,dj,je,sptxm,jbrxm,sfsh,sfzf,bz",
         kSummaryColumns},
        {DocumentType::Spby,
         {"06b2f2k1z", "06b2f2k2z", "06b2f2k3z", "06b2f2k4z"},
         {"06b2f3k1z", "06b2f3k2z", "06b2f3k3z", "06b2f3k4z"},
         "select  a.djbh,a.kdrq,a.jbrxm,a.sfsh,a.sfzf,a.ckmc,  "
         "b.spbh,b.spmc,b.sptxm,b.spgg,b.spdwmc,b.spflmc,b.sl,b.dj,b.je,b.bz  from  "
         "( sp_spbyb as a left join sp_spbyjlb as b  on a.djbh=b.djbh) ",
         "select  b.spbh,  sum(b.sl) as sumsl,  sum(b.je) as sumwqsje  from  "
         "( sp_spbyb as a left join sp_spbyjlb as b  on a.djbh=b.djbh) ",
         "djbh,kdrq,ckmc,spbh,spmc,spgg,spflmc,spdwmc,sl,dj,je,sptxm,jbrxm,sfsh,sfzf,bz",
         kSummaryColumns},
        // A count without lines gives no summary row: its lines are joined inner.
        {DocumentType::Sppd,
         {"06b5f2k1z", "06b5f2k2z", "06b5f2k3z", ""},
         {"06b5f3k1z", "06b5f3k2z", "06b5f3k3z", ""},
         "select  a.djbh,a.kdrq,a.jbrxm,a.sfsh,a.sfzf,a.ckmc,a.shrq,  "
         "b.spbh,b.spmc,b.sptxm,b.spgg,b.spdwmc,b.spflmc,  b.dj,b.kcje,b.pdje,b.syje,  "
         "b.qcje,b.qcsl,b.kcsl,b.pdsl,b.sysl,b.bz  from  "
         "( sp_sppdb as a left join sp_sppdjlb as b  on a.djbh=b.djbh) ",
         "select  b.spbh,  sum(b.qcsl) as sumqcsl,  sum(b.kcsl) as sumkcsl,sum(b.pdsl) as sumpdsl,"
         "sum(b.sysl) as sumsysl,  sum(b.qcje) as sumqcje,  sum(b.kcje) as sumkcje,sum(b.pdje) as sumpdje,"
         "sum(b.syje) as sumsyje  from  ( sp_sppdb as a inner join sp_sppdjlb as b  on a.djbh=b.djbh) ",
         "djbh,kdrq,ckmc,spbh,spmc,spgg,spflmc,spdwmc,qcsl,kcsl,pdsl,sysl,dj,qcje,kcje,pdje,syje,jbrxm,sfsh,shrq,"
         "sfzf,bz",
         "spbh,spmc,spgg,spflmc,spdwmc,sumqcsl,sumkcsl,sumpdsl,sumsysl,sumqcje,sumkcje,sumpdje,sumsyje,spbz"},
    };
    return frames::documentReportText(types, type);
}

// The warehouse a one-warehouse type names, as its boxes and columns are titled.
QString warehouseTitle(const frames::DocumentTypeRow& row) {
    // The same title serves the report column, the query box and the 不规范! message, so the user
    // reads one name in all three.
    return row.type == DocumentType::Sppd ? QStringLiteral("盘点仓库") : row.warehouseCaption();
}

// Makes one report column from its field name. A total borrows the definition of the figure it
// sums: sumqcsl is looked up as qcsl when that name is known, and then gets its own field name
// back. A field starting with sum whose remainder is unknown is looked up whole, as sumwqsje is
// when wqsje is in neither table.
ReportColumn column(const QString& field, const frames::DocumentTypeRow& row) {
    using Def = frames::ReportColumnDef;
    // Where the stock reports show a field otherwise than every document report.
    static const QHash<QString, Def> defs = [] {
        // A copy of the shared definitions: the inserts add to it or replace entries here without
        // touching the other document reports.
        QHash<QString, Def> d = frames::documentReportColumnDefs();
        d.insert(QStringLiteral("avgwqsdj"), {"单价", 60, Mask::Price});
        d.insert(QStringLiteral("sumwqsje"), {"金额", 70, Mask::Amount, Footer::Sum, "总额"});
        d.insert(QStringLiteral("shrq"), {"审核日期", 70, Mask::Date});
        return d;
    }();
    // A count's totals take the look of the figures they sum.
    const QString summed = field.mid(3);
    // The prefix alone is not enough: the rest of the name must have a definition to borrow.
    const bool total = field.startsWith(QLatin1String("sum")) &&
                       (defs.contains(summed) || frames::columnCatalogue().contains(summed));
    ReportColumn c = frames::documentReportColumn(defs, total ? field.mid(3) : field, row);
    // Without this a total would be bound to the base name, such as qcsl, while the count's
    // summary select yields sumqcsl.
    c.field = field;
    if (field == QLatin1String("ckmc")) c.title = warehouseTitle(row);
    if (row.type == DocumentType::Sppd && field == QLatin1String("spmc")) c.width = 80;
    if (row.type == DocumentType::Sppd && field == QLatin1String("spbz")) c.width = 200;
    return c;
}

// Tries the pairs in order on each input's name as it then stands, so a pair's new name must not
// be the old name of a later pair, or the box would be renamed twice. Inputs that match no pair
// keep their names.
void rename(QList<QueryInput>& inputs, std::initializer_list<std::pair<const char*, const char*>> names) {
    for (QueryInput& q : inputs)
        for (const auto& [from, to] : names)
            if (q.widget == QLatin1String(from)) q.widget = QString::fromLatin1(to);
}

// A warehouse box of the transfer, on its out- or in-warehouse column, with its own message.
QueryInput transferWarehouse(const QString& label, const char* widget, const char* button, const QString& column) {
    // Starts from the shared warehouse input, then overrides what tells the two boxes apart. The
    // label also makes the message: 出库仓库 gives 出库仓库不规范!
    QueryInput q = frames::documentWarehouseInput(label);
    q.widget = QString::fromLatin1(widget);
    q.button = QString::fromLatin1(button);
    q.column = column;
    q.message = label + QStringLiteral("不规范!");
    return q;
}

// The alias goes before the column: the report queries pass "a." and test a.ckckmc and a.rkckmc in
// the join, the list query passes an empty string and tests the bare columns. The out-warehouse
// comes first in both.
QList<QueryInput> transferWarehouses(const QString& alias) {
    return {transferWarehouse(QStringLiteral("出库仓库"), "ComboBox3", "SpeedButton81",
                              alias + QStringLiteral("ckckmc")),
            transferWarehouse(QStringLiteral("入库仓库"), "ComboBox4", "SpeedButton82",
                              alias + QStringLiteral("rkckmc"))};
}

QStringList names(std::initializer_list<const char*> widgets) {
    QStringList out;
    for (const char* w : widgets)
        out << QString::fromLatin1(w);
    return out;
}

} // namespace

// Builds the report window's spec from the type's table entry; the callback passes the type's row
// to column(), which is how titles and widths come to differ by type. The count's changes to the
// kind must come before documentReportSpec, which reads it.
frames::ReportSpec stockReportSpec(DocumentType type, bool summary) {
    const frames::DocumentTypeRow& row = frames::documentType(type);
    frames::DocumentReportKind k = frames::documentReportKind(text(type),
                                                              [&row](const QString& f) { return column(f, row); });
    if (type == DocumentType::Sppd) {
        // Four quantities and four amounts, and no average; the barcode stays in the result.
        k.totals = QStringLiteral(
            "s.sumqcsl,s.sumkcsl,s.sumpdsl,s.sumsysl,  s.sumqcje,s.sumkcje,s.sumpdje,s.sumsyje");
        // The count's summary select yields neither sumsl nor sumwqsje, and its column list has no
        // avgwqsdj, so there is nothing to average.
        k.average.clear();
        k.productColumns = QStringLiteral("c.spmc,c.sptxm,c.spgg,c.spdwmc,c.spflmc,c.spbz");
        k.exportButton = false;
    }
    return frames::documentReportSpec(k, summary);
}

// Collects the inputs in the order their conditions are to have: product, party, flags, warehouse,
// dates. The order in which Tab visits the boxes is set apart from that, by widget name, at the
// end.
frames::ReportQuerySpec stockReportQuery(DocumentType type, bool summary) {
    const frames::DocumentTypeRow& row = frames::documentType(type);
    const bool count = type == DocumentType::Sppd;
    QList<QueryInput> in = frames::documentProductInputs(summary, !count);
    in << frames::documentPartyInputs(QString(), false);
    in << frames::documentFlagInputs();
    // The transfer asks two warehouses, each with its own column and message; the other types ask
    // one, titled by warehouseTitle.
    if (type == DocumentType::Spdb) {
        in << transferWarehouses(QStringLiteral("a."));
    } else {
        in << frames::documentWarehouseInput(warehouseTitle(row));
    }
    in << frames::documentDateRange(row.dateCaption, QStringLiteral("DateTimePicker1"),
                                    QStringLiteral("DateTimePicker2"), QStringLiteral("a.kdrq"));
    // The count alone can be asked by 审核日期, as its detail select is the one that reads a.shrq.
    if (count) {
        in << frames::documentDateRange(QStringLiteral("审核日期"), QStringLiteral("DateTimePicker5"),
                                        QStringLiteral("DateTimePicker6"), QStringLiteral("a.shrq"), false);
        // Runs once all inputs are in the list and before documentReportQuery takes them, so that
        // the spec holds the names its tab order uses: Edit62 becomes Edit12, ComboBox120 becomes
        // ComboBox3.
        rename(in, {{"Edit62", "Edit12"},
                    {"Edit61", "Edit1"},
                    {"Edit57", "Edit5"},
                    {"Edit58", "Edit6"},
                    {"ComboBox51", "ComboBox1"},
                    {"ComboBox52", "ComboBox2"},
                    {"ComboBox120", "ComboBox3"}});
        // Picked by kind and not by widget name, so this holds whatever the box is called after
        // the renaming.
        for (QueryInput& q : in)
            if (q.kind == frames::InputKind::Warehouse) q.fill = frames::Fill::OnCreate;
    }
    // The transfer's message names the out-warehouse; its in-warehouse box carries its own from
    // transferWarehouse. For a count this gives 盘点仓库不规范!
    const QString message = (type == DocumentType::Spdb ? QStringLiteral("出库仓库") : warehouseTitle(row)) +
                            QStringLiteral("不规范!");
    frames::ReportQuerySpec s = frames::documentReportQuery(row.code, summary, in, message);
    // The warehouses stand before the flags, while their conditions come after them.
    if (type == DocumentType::Spdb)
        s.tabOrder = names({"Edit50", "Edit51", "Edit52", "Edit53", "Edit54", "ComboBox50", "Edit62", "Edit61",
                            "Edit57", "Edit58", "ComboBox3", "ComboBox4", "ComboBox51", "ComboBox52",
                            "DateTimePicker1", "DateTimePicker2"});
    else if (count)
        s.tabOrder = names({"Edit50", "Edit51", "ComboBox3", "Edit53", "Edit54", "ComboBox50", "Edit12", "Edit1",
                            "Edit5", "Edit6", "ComboBox1", "ComboBox2", "DateTimePicker1", "DateTimePicker2",
                            "DateTimePicker5", "DateTimePicker6"});
    else
        s.tabOrder = names({"Edit50", "Edit51", "Edit52", "Edit53", "Edit54", "ComboBox50", "Edit62", "Edit61",
                            "Edit57", "Edit58", "ComboBox120", "ComboBox51", "ComboBox52", "DateTimePicker1",
                            "DateTimePicker2"});
    return s;
}

// Lets documentListQuery build the common dialog from the box choices, then fits it to the type.
// The choices must be set before that call; the inputs can be changed only after it, in the
// returned spec.
frames::ListQuerySpec stockListQuery(DocumentType type) {
    const frames::DocumentTypeRow& row = frames::documentType(type);
    frames::DocumentBoxes b;
    b.partnerBoxes = false;
    b.settlement = false;
    const bool count = type == DocumentType::Sppd;
    // For a count the due-date choice is used for 审核日期, on the header column shrq.
    if (count) {
        b.warehouse = warehouseTitle(row);
        b.dueTitle = QStringLiteral("审核日期");
        b.dueColumn = QStringLiteral("shrq");
    }
    frames::ListQuerySpec s = frames::documentListQuery(row, b);
    if (type == DocumentType::Spdb) {
        // Two warehouse boxes, out and in, before the dates.
        qsizetype at = 0;
        // Stops at the first date range. If there is none, at ends up at the size of the list and
        // the boxes are appended.
        while (at < s.inputs.size() && s.inputs[at].kind != frames::InputKind::DateRange)
            ++at;
        // Advancing at keeps the two in order: with the dates at index 6, the out-warehouse goes
        // to 6, the in-warehouse to 7, and the dates move to 8.
        for (const QueryInput& q : transferWarehouses(QString()))
            s.inputs.insert(at++, q);
        s.warehouseMessage = QStringLiteral("出库仓库不规范!");
        s.tabOrder = names({"Edit1", "Edit2", "Edit5", "Edit6", "ComboBox3", "ComboBox4", "ComboBox1", "ComboBox2",
                            "DateTimePicker1", "DateTimePicker2"});
    } else if (count) {
        // The tab order below uses the new names, Edit12 and ComboBox3, so the two must change
        // together.
        rename(s.inputs, {{"Edit2", "Edit12"}, {"ComboBox120", "ComboBox3"}});
        for (QueryInput& q : s.inputs)
            if (q.kind == frames::InputKind::Warehouse) q.fill = frames::Fill::OnCreate;
        s.tabOrder = names({"Edit1", "Edit12", "Edit5", "Edit6", "ComboBox3", "ComboBox1", "ComboBox2",
                            "DateTimePicker1", "DateTimePicker2", "DateTimePicker5", "DateTimePicker6"});
    } else {
        s.tabOrder = names({"Edit1", "Edit2", "Edit5", "Edit6", "ComboBox120", "ComboBox1", "ComboBox2",
                            "DateTimePicker1", "DateTimePicker2"});
    }
    return s;
}

} // namespace stock
