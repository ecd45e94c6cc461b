#pragma once

#include "frames/column_catalogue.h"
#include "frames/document_types.h"
#include "frames/query_dialog.h"
#include "frames/report_query.h"
#include "frames/report_window.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>

namespace frames {

// A document type's detail report (one row per line, header a left-joined to lines b) and its
// summary report (the lines totalled per product, with the product table c joined outside).
struct DocumentReportKind {
    QString abbr; // the type code: window "Tsp_<abbr>mx_frm", dialog "Tsp_<abbr>mxfind_frm", files "<abbr>mx"
    QString name; // "销售出货": caption "销售出货明细表"
    // Query, print, design and export codes; an empty code leaves its control unguarded.
    QStringList detailRights, summaryRights;
    QString detailPrefix;   // the detail statement up to its condition
    QString summaryPrefix;  // the lines grouped by b.spbh: spbh, sumsl, sumwqsje
    QString productColumns; // what the summary shows of c: "c.spmc,c.sptxm,c.spgg,..."
    // What the summary's outer statement shows of the totals s, and avgwqsdj over them
    // (empty: no average).
    QString totals = QStringLiteral("s.sumsl,  s.sumwqsje");
    QString average = QStringLiteral("s.sumwqsje/s.sumsl");
    // The average that shows 0 for the documents without lines and stays empty over a quantity
    // that sums to zero.
    static QString averageZeroWithoutLines() {
        return QStringLiteral("case when s.sumsl is null then 0 else s.sumwqsje/s.sumsl end");
    }
    QList<ReportColumn> detailColumns, summaryColumns;
    bool exportButton = true;
};

// A kind as a document type's table writes it, in UTF-8 literals; the column lists are
// comma-separated fields. Abbreviation, name and date title are the type row's.
struct DocumentReportText {
    DocumentType type;
    const char* detailRights[4];
    const char* summaryRights[4];
    const char* detailPrefix;
    const char* summaryPrefix;
    const char* detailColumns;
    const char* summaryColumns;
};

// Where every document report shows a field otherwise than the column catalogue: the number
// counting the rows, the amount, partner name and handler wider or narrower. Members add their
// own and the partner's words.
const QHash<QString, ReportColumnDef>& documentReportColumnDefs();

// The column of field in a family's table, else the catalogue's; "kdrq" takes the type's date
// title and "ckmc" its warehouse's.
ReportColumn documentReportColumn(const QHash<QString, ReportColumnDef>& defs, const QString& field,
                                  const DocumentTypeRow& row);

// The text of type in a family's table, or its first.
const DocumentReportText& documentReportText(std::span<const DocumentReportText> texts, DocumentType type);

// The kind of a text, with column making each listed field a column; the summary shows the
// barcode of c when its columns list sptxm. The rest keep their defaults for the caller to set.
// abbr and name come from the text's row.
DocumentReportKind documentReportKind(const DocumentReportText& text,
                                      const std::function<ReportColumn(const QString& field)>& column);

// The detail or the summary window of a kind; the summary counts products in its first column.
ReportSpec documentReportSpec(const DocumentReportKind& kind, bool summary);

// The query dialog of a kind's detail or summary report.
ReportQuerySpec documentReportQuery(const QString& abbr, bool summary, const QList<QueryInput>& inputs,
                                    const QString& warehouseMessage);

// A text box and its condition.
QueryInput queryText(const QString& label, const QString& widget, const QString& column,
                     Match match = Match::Equals);
// q with a picker behind button.
QueryInput withPicker(QueryInput q, Picker picker, const QString& button);

// The product inputs of these dialogs, in tab order: "商品编号" (product picker), "商品名称%",
// "条形码%" (with barcode), "商品规格%", "分类名称" (category picker), "单位", "备注%". The
// summaries test the product's current values in sp_spb (c), the details the lines' copies (b).
QList<QueryInput> documentProductInputs(bool summary, bool barcode);
// "单据编号", partner + "编号" (partner picker), partner + "名称%" (none for an empty partner),
// "经办人编号" (staff picker), "经办人姓名" and, with settlement, "结帐方式".
QList<QueryInput> documentPartyInputs(const QString& partner, bool settlement);
// "审核", empty at showing, and "作废", "N" at showing.
QList<QueryInput> documentFlagInputs();
// The warehouse box on a.ckmc with its multi-picker "多仓库".
QueryInput documentWarehouseInput(const QString& label);
// Two ticked date boxes on a column, in the long date format.
QueryInput documentDateRange(const QString& label, const QString& from, const QString& to, const QString& column,
                             bool ticked = true);

} // namespace frames
