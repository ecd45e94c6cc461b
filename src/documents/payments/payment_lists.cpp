/*
 * Builds the payment list window and its query dialog for either side. The side's type row and
 * words supply tables and titles, while the column sets, the memo table and the query boxes have
 * one form for both. The payment editor reuses the memos, the report file and the layout without
 * lines, and the payment reports build their inputs from queryBoxes, so a change here reaches
 * those as well.
 */
#include "documents/payments/payment_lists.h"

#include "frames/column_catalogue.h"

namespace payments {
namespace {

using frames::catalogued;
using frames::Footer;
using frames::Mask;
using frames::ReportColumn;

// The label 记录数 sits under the first column and the count under the second, so the footer reads as
// one phrase across the two.
QList<ReportColumn> headerColumns(const char* dateTitle) {
    QList<ReportColumn> c;
    c << catalogued("djbh").footed(Footer::None, QStringLiteral("记录数"))
      << catalogued("kdrq").titled(QString::fromUtf8(dateTitle)).footed(Footer::Count)
      << catalogued("wldwbh").sized(85)
      << catalogued({"wldwmc", "ze", "zffs", "zhmc", "ysdh", "dz", "dh", "cz", "lxr_xm", "lxr_bm", "lxr_lxdh"})
      << catalogued({"sfsh", "shrxm", "sfzf", "zfrxm", "jbrxm", "czyxm", "czrq", "shrq", "zfrq", "bz"});
    return c;
}

// Shows the fields of the editor's line buffer in the same order, without djbh, which the editor
// keeps but does not show.
QList<ReportColumn> lineColumns(const SideWords& w) {
    using frames::column;
    const QString amount = QStringLiteral("总额");
    ReportColumn dh = column(QStringLiteral("dh"), w.settled + QStringLiteral("单号"), 88, Mask::Plain,
                             Footer::Count, QStringLiteral("记录数"));
    dh.generatedAs = QStringLiteral("djbh"); // the settled document's number, not a telephone
    QList<ReportColumn> c;
    c << dh << column(QStringLiteral("rq"), w.settled + QStringLiteral("日期"), 70, Mask::Date)
      << column(QStringLiteral("ze"), w.settled + QStringLiteral("总额"), 80, Mask::Amount, Footer::Sum, amount)
      << column(QStringLiteral("yje"), QStringLiteral("已%1金额").arg(w.money), 80, Mask::Amount, Footer::Sum,
                amount)
      << column(QStringLiteral("wje"), QStringLiteral("未%1金额").arg(w.money), 80, Mask::Amount, Footer::Sum,
                amount)
      << column(QStringLiteral("bckje"), QStringLiteral("本次%1款金额").arg(w.money), 80, Mask::Amount,
                Footer::Sum, amount)
      << column(QStringLiteral("hsje"), QStringLiteral("还剩金额"), 80, Mask::Amount, Footer::Sum, amount)
      << catalogued("bz");
    return c;
}

QList<QPair<QString, QString>> memos() {
    QList<QPair<QString, QString>> m;
    // Each pair ties a memo of the print layout to the field that fills it. The memo names have to
    // match those in the layout, and their numbers follow no order.
    for (const auto& [memo, field] :
         {std::pair{"Memo18", "czyxm"}, std::pair{"Memo22", "djbh"}, std::pair{"Memo15", "kdrq"},
          std::pair{"Memo23", "jbrxm"}, std::pair{"Memo24", "wldwbh"}, std::pair{"Memo25", "wldwmc"},
          std::pair{"Memo14", "dh"}, std::pair{"Memo17", "cz"}, std::pair{"Memo43", "dz"},
          std::pair{"Memo33", "lxr_xm"}, std::pair{"Memo36", "lxr_bm"}, std::pair{"Memo42", "lxr_lxdh"},
          std::pair{"Memo26", "bz"}, std::pair{"Memo27", "zffs"}, std::pair{"Memo29", "zhmc"},
          std::pair{"Memo13", "ysdh"}})
        m << qMakePair(QString::fromLatin1(memo), QString::fromLatin1(field));
    return m;
}

} // namespace

frames::NoLinesPrint noLinesPrint() {
    frames::NoLinesPrint r;
    r.band = QStringLiteral("Band500");
    r.shorten = 20;
    // The upper bound is included, so this gives nine names, from Memo500 to Memo508.
    for (int i = 500; i <= 508; ++i)
        r.hidden << QStringLiteral("Memo%1").arg(i);
    return r;
}

frames::DocumentListSpec documentListSpec(Side side) {
    const frames::DocumentTypeRow& row = typeRow(side);
    frames::DocumentListSpec s = frames::documentListSpec(row);
    // The UTF-8 bytes live only until the end of this statement. That is enough because
    // headerColumns turns them into its own QString before it returns.
    s.headerColumns = headerColumns(row.dateCaption.toUtf8().constData());
    s.lineColumns = lineColumns(words(side));
    s.exportLineTitle = row.name + QStringLiteral("明细信息");
    s.memos = memos();
    // The amount that counts is what this payment settles on a line, not ze, the total of the
    // settled document.
    s.amountField = QStringLiteral("bckje");
    s.noLines = noLinesPrint();
    s.auditCaption = QStringLiteral("审核&S");
    return s;
}

frames::DocumentBoxes queryBoxes(Side side) {
    frames::DocumentBoxes b;
    b.partner = QStringLiteral("往来单位");
    b.settlement = false;
    b.payment = true;
    b.dateTitle = typeRow(side).dateCaption;
    return b;
}

frames::ListQuerySpec listQuerySpec(Side side) {
    const frames::DocumentTypeRow& row = typeRow(side);
    // The window code and class name both end in gl: a row code of abc gives the code abcgl.
    frames::ListQuerySpec s = frames::documentListQuery(row.code + QStringLiteral("gl"), row.className(u"gl"),
                                                        row.headerTable, queryBoxes(side));
    // The payment boxes set no warehouse, so whatever warehouse message documentListQuery filled
    // in is emptied.
    s.warehouseMessage.clear();
    return s;
}

} // namespace payments
