/*
 * Describes the list of requisitions and of their returns, and builds the requisition window from
 * it. The spec starts as the general document list and then gets its own columns and print memos.
 * The return list, the editors, the query and the settings also draw on functions from here, so a
 * change spreads beyond this one window.
 */
#include "documents/gifts/requisition_list.h"

#include "frames/column_catalogue.h"

#include "shell/form_registry.h"

namespace gifts {
namespace {

using frames::catalogued;
using frames::Footer;
using frames::ReportColumn;

QList<ReportColumn> headerColumns(const frames::DocumentTypeRow& row) {
    QList<ReportColumn> c;
    // The label stands under the document number and the count itself under the date next to it,
    // so these two columns belong side by side.
    c << catalogued("djbh").footed(Footer::None, QStringLiteral("记录数"))
      << catalogued("kdrq").titled(row.dateCaption).footed(Footer::Count)
      << catalogued("ckmc").titled(row.warehouseCaption())
      << catalogued("bmmc").titled(departmentCaption(row)).sized(100)
      << catalogued({"sfsh", "shrxm", "sfzf", "zfrxm", "jbrxm", "czyxm", "czrq", "shrq", "zfrq", "bz"});
    return c;
}

QList<ReportColumn> lineColumns() {
    QList<ReportColumn> c;
    // One name yields a single column that can be sized or given a footer, a braced list yields
    // several with their catalogue settings; a column that needs its own width must leave the
    // list.
    c << catalogued("spbh").counting() << catalogued({"spmc", "spgg", "spflmc", "sl", "spdwmc"})
      << catalogued("sptxm").sized(90) << catalogued("bz");
    return c;
}

QList<QPair<QString, QString>> memos() {
    QList<QPair<QString, QString>> m;
    // Each pair ties a memo of the print layout to the field that fills it.
    for (const auto& [memo, field] :
         {std::pair{"Memo18", "czyxm"}, std::pair{"Memo22", "djbh"}, std::pair{"Memo15", "kdrq"},
          std::pair{"Memo23", "jbrxm"}, std::pair{"Memo29", "bmmc"}, std::pair{"Memo26", "bz"},
          std::pair{"Memo450", "ckmc"}})
        m << qMakePair(QString::fromLatin1(memo), QString::fromLatin1(field));
    return m;
}

} // namespace

QString departmentCaption(const frames::DocumentTypeRow& row) { return row.departmentCaption(); }

frames::DocumentListSpec requisitionListSpec(const frames::DocumentTypeRow& row) {
    frames::DocumentListSpec s = frames::documentListSpec(row);
    s.headerColumns = headerColumns(row);
    s.lineColumns = lineColumns();
    s.memos = memos();
    s.amountMemo.clear(); // quantities only: no amount to spell
    return s;
}

} // namespace gifts

Tsp_lydgl_frm* sp_lydgl_frm = nullptr;

Tsp_lydgl_frm::Tsp_lydgl_frm(QWidget* parent)
    : DocumentListFrame(gifts::requisitionListSpec(frames::documentType(frames::DocumentType::Lyd)), parent) {}

INVFREE_REGISTER_FORM(Tsp_lydgl_frm, sp_lydgl_frm)
