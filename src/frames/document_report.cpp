/*
 * Turns a document type's compact text entry into the description of its detail or summary report
 * window, and builds the inputs of the matching query dialogs. A text is picked by type,
 * documentReportKind() expands it with columns and product fields, and documentReportSpec() adds
 * the SQL pieces, file names and captions. The dialog functions return plain input values that
 * refer to the same aliases as those statements: a for headers, b for lines, c for products.
 * Window and dialog names are composed separately for each side, so both must follow one pattern.
 */
#include "frames/document_report.h"

#include <tuple>

namespace frames {

// Built on the first call and kept for the whole run, so the returned reference stays valid. The
// last two entries give only a title and a width; their mask and footer keep the defaults of
// ReportColumnDef.
const QHash<QString, ReportColumnDef>& documentReportColumnDefs() {
    static const QHash<QString, ReportColumnDef> defs = {
        {"djbh", {"单据编号", 80, Mask::Plain, Footer::Count, "记录数"}},
        {"je", {"金额", 70, Mask::Amount, Footer::Sum, "总额"}},
        {"wldwmc", {"往来单位名称", 100}},
        {"jbrxm", {"经办人", 60}},
    };
    return defs;
}

// The lookup runs first and the type's titles are laid over the result, so a title given to "kdrq"
// or "ckmc" in defs is replaced as well. For a transfer or a stock count warehouseCaption() is
// empty, and so is the title of "ckmc".
ReportColumn documentReportColumn(const QHash<QString, ReportColumnDef>& defs, const QString& field,
                                  const DocumentTypeRow& row) {
    ReportColumn c = catalogued(defs, field);
    if (field == QLatin1String("kdrq")) c.title = row.dateCaption;
    if (field == QLatin1String("ckmc")) c.title = row.warehouseCaption();
    return c;
}

// The result refers into the caller's table, which must outlive it and must hold at least one
// entry, because front() of an empty span is undefined. After a fallback the entry carries its own
// type, not the one asked for.
const DocumentReportText& documentReportText(std::span<const DocumentReportText> texts, DocumentType type) {
    for (const DocumentReportText& x : texts)
        if (x.type == type) return x;
    return texts.front();
}

// The row comes from text.type, so a kind built from a fallback entry is named after that entry's
// type.
DocumentReportKind documentReportKind(const DocumentReportText& text,
                                      const std::function<ReportColumn(const QString& field)>& column) {
    DocumentReportKind k;
    const DocumentTypeRow& row = documentType(text.type);
    k.abbr = row.code;
    k.name = row.name;
    // The position is the meaning: documentReportSpec() reads the codes back by index, so the
    // order in the table must not change.
    for (int i = 0; i < 4; ++i) {
        k.detailRights << QString::fromUtf8(text.detailRights[i]);
        k.summaryRights << QString::fromUtf8(text.summaryRights[i]);
    }
    k.detailPrefix = QString::fromUtf8(text.detailPrefix);
    k.summaryPrefix = QString::fromUtf8(text.summaryPrefix);
    // The lists are split at commas with nothing trimmed and empty parts kept. A blank after a
    // comma would become part of the field name, and an empty list still asks column for one field
    // with an empty name.
    for (const QString& f : QString::fromUtf8(text.detailColumns).split(QLatin1Char(',')))
        k.detailColumns << column(f);
    const QStringList summary = QString::fromUtf8(text.summaryColumns).split(QLatin1Char(','));
    for (const QString& f : summary)
        k.summaryColumns << column(f);
    // contains() compares whole list entries, so only a field spelled exactly "sptxm" brings in
    // the barcode.
    k.productColumns = summary.contains(QLatin1String("sptxm"))
                           ? QStringLiteral("c.spmc,c.sptxm,c.spgg,c.spdwmc,c.spflmc,c.spbz")
                           : QStringLiteral("c.spmc,c.spgg,c.spdwmc,c.spflmc,c.spbz");
    return k;
}

// For "cgzh" and a detail report this gives the dialog "Tsp_cgzhmxfind_frm" and the window
// "Tsp_cgzhmx_frm". documentReportSpec() composes the same two names on its own, so a change to
// the pattern has to be made in both.
ReportQuerySpec documentReportQuery(const QString& abbr, bool summary, const QList<QueryInput>& inputs,
                                    const QString& warehouseMessage) {
    const QString full = abbr + (summary ? QStringLiteral("hz") : QStringLiteral("mx"));
    ReportQuerySpec s;
    s.className = QStringLiteral("Tsp_%1find_frm").arg(full);
    s.reportClass = QStringLiteral("Tsp_%1_frm").arg(full);
    s.inputs = inputs;
    s.warehouseMessage = warehouseMessage;
    return s;
}

// The suffix becomes part of abbr before any name is made, so the two reports of a type keep
// separate layouts, such as "table/cgzhmx" and "table/cgzhhz".
ReportSpec documentReportSpec(const DocumentReportKind& kind, bool summary) {
    const QString abbr = kind.abbr + (summary ? QStringLiteral("hz") : QStringLiteral("mx"));
    const QString title = kind.name + (summary ? QStringLiteral("汇总表") : QStringLiteral("明细表"));
    const QStringList& rights = summary ? kind.summaryRights : kind.detailRights;
    ReportSpec s;
    s.className = QStringLiteral("Tsp_%1_frm").arg(abbr);
    s.caption = title;
    s.exportTitle = title;
    s.exportButton = kind.exportButton;
    if (summary) {
        s.selectPrefix = kind.summaryPrefix;
        s.tail = QStringLiteral(" group by b.spbh ");
        // The comma travels with the average, so a kind without one leaves no stray comma before
        // "from".
        const QString average = kind.average.isEmpty() ? QString()
                                                       : QStringLiteral(",  %1 as avgwqsdj").arg(kind.average);
        // The parenthesis opened here is closed by outerSuffix, which names the inner result s.
        // The left join there keeps the totals of a product that has no row in sp_spb.
        s.outerPrefix =
            QStringLiteral("select  s.spbh,%1,  %2%3  from  (").arg(kind.productColumns, kind.totals, average);
        s.outerSuffix = QStringLiteral(") as s  left join sp_spb as c  on s.spbh=c.spbh ");
        s.outerTail = QStringLiteral(" order by s.spbh ");
        s.outerAlias = QStringLiteral("c.");
        s.columns = kind.summaryColumns;
        // first() needs a column to exist. The footer is set on the copy in s, so the kind stays
        // as it was.
        if (!s.columns.isEmpty()) {
            s.columns.first().footer = Footer::Count;
            s.columns.first().footerLabel = QStringLiteral("记录数");
        }
    } else {
        s.selectPrefix = kind.detailPrefix;
        // Sorting by length first puts "CJ9" before "CJ10", which plain text order would reverse.
        // b.id then keeps the lines of one document in a fixed order.
        s.tail = QStringLiteral(" order by len(a.djbh),a.djbh,b.id ");
        s.columns = kind.detailColumns;
    }
    s.frozenCols = 2;
    s.layoutFile = QStringLiteral("table/") + abbr;
    s.printLayout = QStringLiteral("report/sp_%1.frf").arg(abbr);
    s.printCaption = title + QStringLiteral("打印");
    s.designCaption = title + QStringLiteral("设计");
    // value() yields an empty code for a missing position, so a kind with a shorter list does not
    // run past its end.
    s.rights = {rights.value(0), rights.value(1), rights.value(2), rights.value(3), {}};
    s.queryDialog = QStringLiteral("Tsp_%1find_frm").arg(abbr);
    s.statusColours = !summary;
    return s;
}

QueryInput queryText(const QString& label, const QString& widget, const QString& column, Match match) {
    QueryInput q;
    q.label = label;
    q.widget = widget;
    q.column = column;
    q.match = match;
    return q;
}

// q is taken by value and handed back changed, so calls can be nested around queryText().
QueryInput withPicker(QueryInput q, Picker picker, const QString& button) {
    q.picker = picker;
    q.button = button;
    return q;
}

namespace {

QueryInput combo(QueryInput q, const QString& itemsSql, Fill fill) {
    q.kind = InputKind::Combo;
    q.itemsSql = itemsSql;
    q.fill = fill;
    return q;
}

} // namespace

// The product number is tested on b.spbh in both reports, the column the summary groups by. The
// remark needs its own choice because the column is spbz in c but bz in b, so the prefix alone
// would not do.
QList<QueryInput> documentProductInputs(bool summary, bool barcode) {
    const QString p = summary ? QStringLiteral("c.") : QStringLiteral("b.");
    QList<QueryInput> in;
    in << withPicker(queryText(QStringLiteral("商品编号"), QStringLiteral("Edit50"), QStringLiteral("b.spbh")),
                     Picker::Product, QStringLiteral("SpeedButton6"));
    in << queryText(QStringLiteral("商品名称%"), QStringLiteral("Edit51"), p + QStringLiteral("spmc"),
                    Match::Contains);
    if (barcode)
        in << queryText(QStringLiteral("条形码%"), QStringLiteral("Edit52"), p + QStringLiteral("sptxm"),
                        Match::Contains);
    in << queryText(QStringLiteral("商品规格%"), QStringLiteral("Edit53"), p + QStringLiteral("spgg"),
                    Match::Contains);
    in << treeInput(Picker::Category, QStringLiteral("分类名称"), QStringLiteral("Edit54"),
                    p + QStringLiteral("spflbh"), QStringLiteral("SpeedButton8"));
    in << combo(queryText(QStringLiteral("单位"), QStringLiteral("ComboBox50"), p + QStringLiteral("spdwmc")),
                QStringLiteral("select dwmc from sp_dwb order by dwmc"), Fill::OnShow);
    in << queryText(QStringLiteral("备注%"), QStringLiteral("Edit62"),
                    summary ? QStringLiteral("c.spbz") : QStringLiteral("b.bz"), Match::Contains);
    return in;
}

QList<QueryInput> documentPartyInputs(const QString& partner, bool settlement) {
    QList<QueryInput> in;
    QueryInput number = queryText(QStringLiteral("单据编号"), QStringLiteral("Edit61"), QStringLiteral("a.djbh"));
    number.upperCase = true;
    in << number;
    // The word is put in front of both labels: "客户" gives "客户编号" and "客户名称%".
    if (!partner.isEmpty()) {
        in << withPicker(
            queryText(partner + QStringLiteral("编号"), QStringLiteral("Edit55"), QStringLiteral("a.wldwbh")),
            Picker::Partner, QStringLiteral("SpeedButton3"));
        in << queryText(partner + QStringLiteral("名称%"), QStringLiteral("Edit56"), QStringLiteral("a.wldwmc"),
                        Match::Contains);
    }
    in << withPicker(queryText(QStringLiteral("经办人编号"), QStringLiteral("Edit57"), QStringLiteral("a.jbrbh")),
                     Picker::Staff, QStringLiteral("SpeedButton4"));
    in << queryText(QStringLiteral("经办人姓名"), QStringLiteral("Edit58"), QStringLiteral("a.jbrxm"));
    // This list is filled when the dialog is created, while the unit list of the product inputs is
    // filled at each showing.
    if (settlement)
        in << combo(queryText(QStringLiteral("结帐方式"), QStringLiteral("ComboBox92"), QStringLiteral("a.jzfs")),
                    QStringLiteral("select jzfs from sp_jzfsb order by jzfs"), Fill::OnCreate);
    return in;
}

QList<QueryInput> documentFlagInputs() {
    QList<QueryInput> in;
    // Both tuples must deduce to the same type, here four const char*, or the braced list does not
    // compile.
    for (const auto& [label, widget, column, initial] :
         {std::tuple{"审核", "ComboBox51", "a.sfsh", ""}, std::tuple{"作废", "ComboBox52", "a.sfzf", "N"}}) {
        QueryInput flag = queryText(QString::fromUtf8(label), QString::fromLatin1(widget),
                                    QString::fromLatin1(column));
        flag.kind = InputKind::Combo;
        flag.items = QStringList{QStringLiteral("Y"), QStringLiteral("N")};
        flag.upperCase = true;
        flag.initial = QString::fromLatin1(initial);
        in << flag;
    }
    return in;
}

// The picker is added first and the kind set afterwards. combo() is not used because it would make
// this an ordinary combo box, so the statement and fill time are set by hand.
QueryInput documentWarehouseInput(const QString& label) {
    QueryInput wh = withPicker(queryText(label, QStringLiteral("ComboBox120"), QStringLiteral("a.ckmc")),
                               Picker::Warehouses, QStringLiteral("SpeedButton81"));
    wh.kind = InputKind::Warehouse;
    wh.itemsSql = QStringLiteral("select ckmc from sp_ckb order by ckmc");
    wh.fill = Fill::OnShow;
    return wh;
}

// Both boxes belong to one input: from is its widget, to its widget2, and they share the column.
// The single M and d in the format show March as 3, not 03.
QueryInput documentDateRange(const QString& label, const QString& from, const QString& to, const QString& column,
                             bool ticked) {
    QueryInput d = queryText(label, from, column);
    d.kind = InputKind::DateRange;
    d.widget2 = to;
    d.ticked = ticked;
    d.dateFormat = QStringLiteral("yyyy年M月d日");
    return d;
}

} // namespace frames
