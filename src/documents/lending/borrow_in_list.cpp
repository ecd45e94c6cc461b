/*
 * Describes the borrow-in document list and registers its window. partnerStockListSpec() starts
 * from the general list spec of a document type and replaces the header columns, the line columns
 * and the print memos. It takes the type as a parameter, so nothing in it is tied to borrow-in;
 * only the window's constructor names Jrd.
 */
#include "documents/lending/borrow_in_list.h"

#include "frames/column_catalogue.h"

#include "shell/form_registry.h"

#include <initializer_list>

namespace lending {
namespace {

using frames::catalogued;
using frames::Footer;
using frames::ReportColumn;

// The figures read 0 in their mask when the row holds none.
void zeroWhenEmpty(QList<ReportColumn>& columns, std::initializer_list<const char*> fields) {
    // Changes the columns in place and matches them by field name; a name that no column has is
    // passed over without an error.
    for (ReportColumn& c : columns)
        for (const char* f : fields)
            if (c.field == QLatin1String(f)) c.zeroWhenNull = true;
}

QList<ReportColumn> headerColumns(const frames::DocumentTypeRow& row) {
    QList<ReportColumn> c;
    // The first column's footer shows only the label, and the count itself stands under the date
    // column beside it. The date and warehouse titles come from the document type.
    c << catalogued("djbh").footed(Footer::None, QStringLiteral("记录数"))
      << catalogued("kdrq").titled(row.dateCaption).footed(Footer::Count)
      << catalogued("ckmc").titled(row.warehouseCaption()) << catalogued("wldwbh").sized(85)
      << catalogued({"wldwmc", "ze"}) << catalogued("hsl").sized(50)
      << catalogued({"dz", "dh", "cz", "lxr_xm", "lxr_bm", "lxr_lxdh"})
      << catalogued({"sfsh", "shrxm", "sfzf", "zfrxm", "jbrxm", "czyxm", "czrq", "shrq", "zfrq", "bz"});
    // Must follow the appends, since it only reaches columns already in the list.
    zeroWhenEmpty(c, {"ze"});
    return c;
}

QList<ReportColumn> lineColumns() {
    QList<ReportColumn> c;
    c << catalogued("spbh").counting() << catalogued({"spmc", "spgg", "spflmc", "spdwmc", "sl", "dj", "je"})
      << catalogued("sptxm").sized(90) << catalogued("bz");
    // Quantity, price and amount are the figures of a line.
    zeroWhenEmpty(c, {"sl", "dj", "je"});
    return c;
}

// Pairs each memo name of the print layout with the header field that fills it.
QList<QPair<QString, QString>> memos() {
    QList<QPair<QString, QString>> m;
    // The literals decay to const char*, so all pairs have one type despite their different
    // lengths, and the braced list can be deduced.
    for (const auto& [memo, field] :
         {std::pair{"Memo18", "czyxm"}, std::pair{"Memo22", "djbh"}, std::pair{"Memo15", "kdrq"},
          std::pair{"Memo23", "jbrxm"}, std::pair{"Memo24", "wldwbh"}, std::pair{"Memo25", "wldwmc"},
          std::pair{"Memo14", "dh"}, std::pair{"Memo17", "cz"}, std::pair{"Memo43", "dz"},
          std::pair{"Memo33", "lxr_xm"}, std::pair{"Memo36", "lxr_bm"}, std::pair{"Memo42", "lxr_lxdh"},
          std::pair{"Memo92", "hsl"}, std::pair{"Memo26", "bz"}, std::pair{"Memo450", "ckmc"}})
        m << qMakePair(QString::fromLatin1(memo), QString::fromLatin1(field));
    return m;
}

} // namespace

frames::DocumentListSpec partnerStockListSpec(const frames::DocumentTypeRow& row) {
    // The general spec comes first, because the assignments below overwrite parts of it.
    frames::DocumentListSpec s = frames::documentListSpec(row);
    s.headerColumns = headerColumns(row);
    s.lineColumns = lineColumns();
    s.memos = memos();
    return s;
}

} // namespace lending

Tsp_jrdgl_frm* sp_jrdgl_frm = nullptr;

Tsp_jrdgl_frm::Tsp_jrdgl_frm(QWidget* parent)
    : DocumentListFrame(lending::partnerStockListSpec(frames::documentType(frames::DocumentType::Jrd)), parent) {}

INVFREE_REGISTER_FORM(Tsp_jrdgl_frm, sp_jrdgl_frm)
