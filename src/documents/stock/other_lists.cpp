/*
 * Supplies the list window and the query dialog for other receipts and issues, both built from the
 * type row that otherRow returns. Captions that differ between the two types come from that row,
 * so the columns and print memos are written once for both.
 */
#include "documents/stock/other_lists.h"

#include "frames/column_catalogue.h"

namespace stock {
namespace {

using frames::catalogued;
using frames::Footer;
using frames::ReportColumn;

QList<ReportColumn> headerColumns(OtherType type) {
    const frames::DocumentTypeRow& row = otherRow(type);
    QList<ReportColumn> c;
    // The caption of the record count stands under djbh and the count itself under kdrq, so the
    // two columns have to stay side by side to read as one footer.
    c << catalogued("djbh").footed(Footer::None, QStringLiteral("记录数"))
      << catalogued("kdrq").titled(row.dateCaption).footed(Footer::Count)
      << catalogued("ckmc").titled(row.warehouseCaption()) << catalogued("wldwbh").sized(85)
      << catalogued({"wldwmc", "ze", "dz", "dh", "cz"})
      << catalogued({"sfsh", "shrxm", "sfzf", "zfrxm", "jbrxm", "czyxm", "czrq", "shrq", "zfrq", "bz"});
    return c;
}

QList<ReportColumn> lineColumns() {
    QList<ReportColumn> c;
    c << catalogued("spbh").counting() << catalogued({"spmc", "spgg", "spflmc", "spdwmc", "sl", "dj", "je"})
      << catalogued("bz");
    return c;
}

} // namespace

QList<QPair<QString, QString>> otherMemos() {
    QList<QPair<QString, QString>> m;
    // The braced pairs form one initializer list, so each entry must stay a pair of two string
    // literals or the loop no longer compiles.
    for (const auto& [memo, field] :
         {std::pair{"Memo18", "czyxm"}, std::pair{"Memo22", "djbh"}, std::pair{"Memo15", "kdrq"},
          std::pair{"Memo23", "jbrxm"}, std::pair{"Memo24", "wldwbh"}, std::pair{"Memo25", "wldwmc"},
          std::pair{"Memo14", "dh"}, std::pair{"Memo17", "cz"}, std::pair{"Memo43", "dz"},
          std::pair{"Memo26", "bz"}, std::pair{"Memo450", "ckmc"}})
        m << qMakePair(QString::fromLatin1(memo), QString::fromLatin1(field));
    return m;
}

frames::DocumentListSpec otherListSpec(OtherType type) {
    frames::DocumentListSpec s = frames::documentListSpec(otherRow(type));
    // These assignments overwrite what documentListSpec filled in and therefore have to follow it.
    s.headerColumns = headerColumns(type);
    s.lineColumns = lineColumns();
    s.memos = otherMemos();
    return s;
}

frames::ListQuerySpec otherListQuery(OtherType type) {
    frames::DocumentBoxes b;
    b.partner = QStringLiteral("往来单位");
    b.settlement = false;
    return frames::documentListQuery(otherRow(type), b);
}

} // namespace stock
