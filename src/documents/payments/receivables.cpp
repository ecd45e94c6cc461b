/*
 * Describes the windows that show settled and open amounts per document, and their query dialogs,
 * for both sides and in two forms, list and analysis. openSide() holds what differs by side and
 * rowOf() leads from there to the settled document's table and captions. openAmountsSpec() builds
 * the select, order and columns of a window; openAmountsQuery() builds the dialog's inputs and
 * preset conditions. The form classes at the end pass a fixed side and form to these two
 * functions. Window and dialog refer to each other by class names made from stem(), which must
 * match the registered classes.
 */
#include "documents/payments/receivables.h"

#include "frames/column_catalogue.h"
#include "frames/document_types.h"
#include "frames/list_query.h"
#include "shell/form_registry.h"

#include <algorithm>

namespace payments {
namespace {

using frames::catalogued;
using frames::Column;
using frames::Footer;
using frames::Mask;

// What each side's two windows are made of beside the side's words.
struct OpenSide {
    // Decides the header table and, through its row, the partner, warehouse and date captions.
    frames::DocumentType type; // the documents settled
    // Each stem is the middle of two class names, as in Tsp_ysklb_frm and Tsp_ysklbfind_frm, and
    // part of the layout names.
    QString listStem, analysisStem;
    frames::ReportRights listRights, analysisRights;
};

// Both records are built on first use and live until the program ends, so the reference may be
// kept.
const OpenSide& openSide(Side side) {
    static const OpenSide received{
        frames::DocumentType::Xsch,
        QStringLiteral("ysklb"),
        QStringLiteral("chskfxb"),
        {QStringLiteral("07a3f1z"), QStringLiteral("07a3f2z"), QStringLiteral("07a3f3z"),
         QStringLiteral("07a3f4z")},
        {QStringLiteral("07a9f1z"), QStringLiteral("07a9f2z"), QStringLiteral("07a9f3z"),
         QStringLiteral("07a9f4z")},
    };
    static const OpenSide paid{
        frames::DocumentType::Cgzh,
        QStringLiteral("yfklb"),
        QStringLiteral("jhfkfxb"),
        {QStringLiteral("07a4f1z"), QStringLiteral("07a4f2z"), QStringLiteral("07a4f3z"),
         QStringLiteral("07a4f4z")},
        {QStringLiteral("07b1f1z"), QStringLiteral("07b1f2z"), QStringLiteral("07b1f3z"),
         QStringLiteral("07b1f4z")},
    };
    return side == Side::Received ? received : paid;
}

// The row of the document being settled, unlike typeRow(), which gives the row of the payment
// itself.
const frames::DocumentTypeRow& rowOf(Side side) { return frames::documentType(openSide(side).type); }

QString stem(Side side, bool analysis) { return analysis ? openSide(side).analysisStem : openSide(side).listStem; }

// The paid side reads "进货付款分析表" as an analysis and "应付款列表" as a list.
QString caption(Side side, bool analysis) {
    const QString money = words(side).money;
    if (analysis) return words(side).settled + money + QStringLiteral("款分析表"); // "出货收款分析表"
    return QStringLiteral("应") + money + QStringLiteral("款列表");
}

// Titles both the term column and the dialog's term range, so the two read alike: "收款期限" or
// "付款期限".
QString termTitle(Side side) { return words(side).money + QStringLiteral("款期限"); }

// The columns after the amounts, as the catalogue shows them; the staff responsible for a
// customer and its department only on the delivery side.
struct Plain {
    const char* field;
    // True leaves the column out on the paid side.
    bool customerOnly;
};
// The order here is the order on screen. Five of the 24 entries are for customers only, so the
// paid side shows 19.
constexpr Plain kPlainColumns[] = {
    {"hsl", false},   {"jzfs", false},   {"wldwdh", false}, {"dz", false},       {"dh", false},
    {"cz", false},    {"zrxm", true},    {"kfyxm", true},   {"gdyxm", true},     {"ywyxm", true},
    {"bmmc", true},   {"lxr_xm", false}, {"lxr_bm", false}, {"lxr_lxdh", false}, {"sfsh", false},
    {"shrxm", false}, {"sfzf", false},   {"zfrxm", false},  {"jbrxm", false},    {"czyxm", false},
    {"shrq", false},  {"zfrq", false},   {"czrq", false},   {"bz", false},
};

// Six leading columns, three amounts and the plain ones make 33 columns for received and 28 for
// paid. The term stands before the document number in a list and after the date in an analysis, in
// line with the sort order of each.
QList<Column> columns(Side side, bool analysis) {
    const frames::DocumentTypeRow& row = rowOf(side);
    const QString partner = row.partnerWord(), money = words(side).money;
    QList<Column> out;
    out << catalogued("wldwbh").titled(partner + QStringLiteral("编号")).sized(85).counting()
        << catalogued("wldwmc").titled(partner + QStringLiteral("名称"));
    const Column term = catalogued("fkqx").titled(termTitle(side)).sized(70);
    if (!analysis) out << term;
    out << catalogued("djbh") << catalogued("ckmc").titled(row.warehouseCaption())
        << catalogued("kdrq").titled(row.dateCaption);
    if (analysis) out << term;
    const int amountWidth = side == Side::Received ? 80 : 70;
    // "ze" and "yje" come from the header table; "wje" is no stored field but the difference
    // computed in selectPrefix, so its name must match the alias there.
    for (const auto& [field, title] : {std::pair{"ze", words(side).settled + QStringLiteral("总额")},
                                       std::pair{"yje", QStringLiteral("已") + money + QStringLiteral("金额")},
                                       std::pair{"wje", QStringLiteral("未") + money + QStringLiteral("金额")}}) {
        out << frames::column(QString::fromLatin1(field), title, amountWidth, Mask::Amount, Footer::Sum,
                              QStringLiteral("总额"));
        out.last().zeroWhenNull = true; // an empty amount, and so its open amount, reads as 0
    }
    for (const Plain& p : kPlainColumns) {
        if (p.customerOnly && side != Side::Received) continue;
        // A local copy, so the width and title changed below stay with this report.
        Column c = catalogued(p.field);
        if (c.field == QLatin1String("hsl")) c.width = 50;
        if (c.field == QLatin1String("wldwdh")) c.title = partner + QStringLiteral("单号");
        out << c;
    }
    return out;
}

} // namespace

frames::ReportSpec openAmountsSpec(Side side, bool analysis) {
    const QString name = stem(side, analysis), title = caption(side, analysis);
    frames::ReportSpec s;
    s.className = QStringLiteral("Tsp_%1_frm").arg(name);
    s.caption = title;
    s.exportTitle = title;
    // The open amount is worked out per row: a total of 1000 with 300 settled leaves 700. The
    // space at the end keeps the statement apart from what is appended.
    s.selectPrefix = QStringLiteral("select *,  (ze-yje)as wje  from  %1 ").arg(rowOf(side).headerTable);
    // A list puts each partner's documents in order of term, then number; an analysis goes by
    // number alone.
    s.tail = analysis ? QStringLiteral(" order by wldwbh,djbh ") : QStringLiteral(" order by wldwbh,fkqx,djbh ");
    s.columns = columns(side, analysis);
    s.layoutFile = QStringLiteral("table/") + name;
    s.printLayout = QStringLiteral("report/sp_%1.frf").arg(name);
    s.printCaption = title + QStringLiteral("打印");
    s.designCaption = title + QStringLiteral("设计");
    s.rights = analysis ? openSide(side).analysisRights : openSide(side).listRights;
    // Must equal the className that openAmountsQuery() gives for the same side and form.
    s.queryDialog = QStringLiteral("Tsp_%1find_frm").arg(name);
    s.statusColours = true; // voided rows are never listed, so approved ones are the coloured ones
    s.chooserWidth = 180;
    return s;
}

frames::ReportQuerySpec openAmountsQuery(Side side, bool analysis) {
    const frames::DocumentTypeRow& row = rowOf(side);
    frames::DocumentBoxes b;
    b.partner = row.partnerWord();
    b.remarks = false;
    // A choice about voided documents would have no effect, as the fixed condition below already
    // leaves them out.
    b.voidedBox = false;
    b.partnerNumber = true;
    b.warehouse = row.warehouseCaption();
    b.dateTitle = row.dateCaption;
    b.dueTitle = termTitle(side);
    b.paidWord = words(side).money;
    frames::ReportQuerySpec s;
    s.className = QStringLiteral("Tsp_%1find_frm").arg(stem(side, analysis));
    s.reportClass = QStringLiteral("Tsp_%1_frm").arg(stem(side, analysis));
    s.inputs = frames::documentQueryInputs(b);
    // Here the approval condition goes before the settlement method's.
    const auto at = [&s](const char* widget) {
        return std::find_if(
                   s.inputs.cbegin(), s.inputs.cend(),
                   [widget](const frames::QueryInput& in) { return in.widget == QLatin1String(widget); }) -
               s.inputs.cbegin();
    };
    // Both indexes are taken before the move; ComboBox1 lands at the index ComboBox92 had, and the
    // other inputs keep their order.
    s.inputs.move(at("ComboBox1"), at("ComboBox92"));
    // By reference, since the defaults are changed in place.
    for (frames::QueryInput& in : s.inputs) {
        if (in.kind != frames::InputKind::DateRange) continue;
        const bool term = in.column == QLatin1String("fkqx");
        // The lists look at this month's terms, the analyses at this month's documents.
        in.ticked = term != analysis;
        // A list shows only documents that carry a term.
        if (term && !analysis) in.whenUnticked = QStringLiteral("fkqx is not null");
    }
    s.warehouseMessage = b.warehouse + QStringLiteral("不规范!");
    // In SQL a null sfzf does not pass this comparison either, so a listed document has a value
    // there other than 'Y'.
    s.fixedCondition = QStringLiteral("sfzf<>'Y'"); // voided documents are never listed
    // Refers to inputs by widget name, so the order of conditions changed above does not alter it.
    s.tabOrder = QStringList{
        QStringLiteral("Edit1"),       QStringLiteral("ComboBox1"),  QStringLiteral("Edit3"),
        QStringLiteral("Edit4"),       QStringLiteral("Edit5"),      QStringLiteral("Edit6"),
        QStringLiteral("ComboBox120"), QStringLiteral("ComboBox92"), QStringLiteral("Edit77")};
    return s;
}

} // namespace payments

using payments::Side;

// Starts as null; the registration below is given this pointer together with the class.
Tsp_ysklb_frm* sp_ysklb_frm = nullptr;
// False picks the list form, true further down the analysis.
Tsp_ysklb_frm::Tsp_ysklb_frm(QWidget* parent)
    : ReportWindowFrame(payments::openAmountsSpec(Side::Received, false), parent) {}
// The class name registered here is the one the specs build as text from the stem "ysklb".
INVFREE_REGISTER_FORM(Tsp_ysklb_frm, sp_ysklb_frm)

Tsp_ysklbfind_frm* sp_ysklbfind_frm = nullptr;
// Must take the same side and form as Tsp_ysklb_frm, or its reportClass would name another window.
Tsp_ysklbfind_frm::Tsp_ysklbfind_frm(QWidget* parent)
    : ReportQueryFrame(payments::openAmountsQuery(Side::Received, false), parent) {}
INVFREE_REGISTER_FORM(Tsp_ysklbfind_frm, sp_ysklbfind_frm)

Tsp_yfklb_frm* sp_yfklb_frm = nullptr;
// Payables list: the term is required and the customer staff columns are left out.
Tsp_yfklb_frm::Tsp_yfklb_frm(QWidget* parent)
    : ReportWindowFrame(payments::openAmountsSpec(Side::Paid, false), parent) {}
INVFREE_REGISTER_FORM(Tsp_yfklb_frm, sp_yfklb_frm)

Tsp_yfklbfind_frm* sp_yfklbfind_frm = nullptr;
// Its term range and paid amounts are worded with "付".
Tsp_yfklbfind_frm::Tsp_yfklbfind_frm(QWidget* parent)
    : ReportQueryFrame(payments::openAmountsQuery(Side::Paid, false), parent) {}
INVFREE_REGISTER_FORM(Tsp_yfklbfind_frm, sp_yfklbfind_frm)

Tsp_chskfxb_frm* sp_chskfxb_frm = nullptr;
// Collection analysis: sorted by partner and document number, with the term after the date.
Tsp_chskfxb_frm::Tsp_chskfxb_frm(QWidget* parent)
    : ReportWindowFrame(payments::openAmountsSpec(Side::Received, true), parent) {}
INVFREE_REGISTER_FORM(Tsp_chskfxb_frm, sp_chskfxb_frm)

Tsp_chskfxbfind_frm* sp_chskfxbfind_frm = nullptr;
// Starts with the document date range ticked and does not require a term.
Tsp_chskfxbfind_frm::Tsp_chskfxbfind_frm(QWidget* parent)
    : ReportQueryFrame(payments::openAmountsQuery(Side::Received, true), parent) {}
INVFREE_REGISTER_FORM(Tsp_chskfxbfind_frm, sp_chskfxbfind_frm)

Tsp_jhfkfxb_frm* sp_jhfkfxb_frm = nullptr;
// Payment analysis, under the stem "jhfkfxb", which shares no part with the list's "yfklb".
Tsp_jhfkfxb_frm::Tsp_jhfkfxb_frm(QWidget* parent)
    : ReportWindowFrame(payments::openAmountsSpec(Side::Paid, true), parent) {}
INVFREE_REGISTER_FORM(Tsp_jhfkfxb_frm, sp_jhfkfxb_frm)

Tsp_jhfkfxbfind_frm* sp_jhfkfxbfind_frm = nullptr;
// Reports to Tsp_jhfkfxb_frm, the window built with the same two arguments.
Tsp_jhfkfxbfind_frm::Tsp_jhfkfxbfind_frm(QWidget* parent)
    : ReportQueryFrame(payments::openAmountsQuery(Side::Paid, true), parent) {}
INVFREE_REGISTER_FORM(Tsp_jhfkfxbfind_frm, sp_jhfkfxbfind_frm)
