/*
 * Builds the detail and summary reports of other receipts and issues, together with their query
 * dialogs. The type picks an entry with SQL and column names from a static table, and the summary
 * flag then chooses between one row per line and totals per product. Both types share the column
 * lists; their queries differ in the tables they join.
 */
#include "documents/stock/other_reports.h"

#include "frames/document_report.h"

namespace stock {
namespace {

constexpr const char* kDetailColumns =
    "djbh,kdrq,ckmc,spbh,spmc,spgg,spflmc,spdwmc,sl,dj,je,wldwbh,wldwmc,dz,dh,cz,jbrxm,sfsh,sfzf,bz";
// The names sumsl and sumwqsje must match the aliases in the summary selects below. The select
// gives neither avgwqsdj nor the product's name and unit, just the code and the two sums.
constexpr const char* kSummaryColumns = "spbh,spmc,spgg,spflmc,spdwmc,sumsl,avgwqsdj,sumwqsje,spbz";

// The table is static because the function returns a reference that has to outlive the call. The
// left joins keep a document without lines, with its b fields empty.
const frames::DocumentReportText& text(OtherType t) {
    // The codes are those of the purchase receipt and sales delivery reports.
    static const frames::DocumentReportText types[] = {
        {frames::DocumentType::Qtrk,
         {"04a3f2k1z", "04a3f2k2z", "04a3f2k3z", ""},
         {"04a3f3k1z", "04a3f3k2z", "04a3f3k3z", ""},
         "select  a.djbh,a.kdrq,a.jbrxm,a.wldwbh,a.wldwmc,a.dz,a.dh,a.cz,a.sfsh,a.sfzf,a.ckmc,a.wldwdh,  "
         "b.spbh,b.spmc,b.spgg,b.spdwmc,b.spflmc,b.sl,b.dj,b.je,b.bz  from  "
         "( sp_qtrkb as a left join sp_qtrkjlb as b  on a.djbh=b.djbh) ",
         "select  b.spbh,  sum(b.sl) as sumsl,  sum(b.je) as sumwqsje  from  "
         "( sp_qtrkb as a left join sp_qtrkjlb as b  on a.djbh=b.djbh) ",
         kDetailColumns,
         kSummaryColumns},
        {frames::DocumentType::Qtck,
         {"04a3f2k1z", "04a3f2k2z", "04a3f2k3z", ""},
         {"04a3f3k1z", "04a3f3k2z", "04a3f3k3z", ""},
         "select  a.djbh,a.kdrq,a.jbrxm,a.wldwbh,a.wldwmc,a.dz,a.dh,a.cz,a.sfsh,a.sfzf,a.ckmc,a.wldwdh,  "
         "b.spbh,b.spmc,b.spgg,b.spdwmc,b.spflmc,b.sl,b.dj,b.je,b.bz  from  "
         "( sp_qtckb as a left join sp_qtckjlb as b  on a.djbh=b.djbh) ",
         "select  b.spbh,  sum(b.sl) as sumsl,  sum(b.je) as sumwqsje  from  "
         "( sp_qtckb as a left join sp_qtckjlb as b  on a.djbh=b.djbh) ",
         kDetailColumns,
         kSummaryColumns},
    };
    return frames::documentReportText(types, otherRow(t).type);
}

} // namespace

frames::ReportSpec otherReportSpec(OtherType type, bool summary) {
    const frames::DocumentTypeRow& row = otherRow(type);
    // A summed quantity of 0 leaves the price empty, and a document without lines empty sums.
    frames::DocumentReportKind k = frames::documentReportKind(text(type), [&row](const QString& f) {
        // The type's row goes along with each column name, so one set of column definitions can
        // serve both types.
        return frames::documentReportColumn(frames::documentReportColumnDefs(), f, row);
    });
    // Has to be cleared before the next call, which builds the finished spec from k.
    k.exportButton = false;
    return frames::documentReportSpec(k, summary);
}

frames::ReportQuerySpec otherReportQuery(OtherType type, bool summary) {
    const frames::DocumentTypeRow& row = otherRow(type);
    // The order of these appends is separate from the tab order set below, so a new input needs a
    // place in both.
    QList<frames::QueryInput> in = frames::documentProductInputs(summary, false);
    in << frames::documentPartyInputs(QStringLiteral("往来单位"), false);
    in << frames::documentFlagInputs();
    in << frames::documentWarehouseInput(row.warehouseCaption());
    in << frames::documentDateRange(row.dateCaption, QStringLiteral("DateTimePicker1"),
                                    QStringLiteral("DateTimePicker2"), QStringLiteral("a.kdrq"));
    frames::ReportQuerySpec s = frames::documentReportQuery(row.code, summary, in,
                                                            row.warehouseCaption() + QStringLiteral("不规范!"));
    // The warehouse box stands with the document boxes; its condition comes after the flags.
    s.tabOrder = QStringList{"Edit50",     "Edit51",     "Edit53",          "ComboBox120",
                             "Edit54",     "ComboBox50", "Edit62",          "Edit61",
                             "Edit55",     "Edit56",     "Edit57",          "Edit58",
                             "ComboBox51", "ComboBox52", "DateTimePicker1", "DateTimePicker2"};
    return s;
}

} // namespace stock
