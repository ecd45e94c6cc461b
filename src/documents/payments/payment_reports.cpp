/*
 * Builds the detail report and the per-partner summary of payments, and the query dialog of each.
 * paymentReportSpec supplies the SQL in pieces: a select over the header a joined with the lines
 * b, a tail, and for the summary an outer statement around the totals. paymentReportQuery puts the
 * matching table alias before each input's column, so aliases must agree between the two
 * functions. Both also derive the same abbreviation from the row code, because report and dialog
 * refer to each other by class name.
 */
#include "documents/payments/payment_reports.h"

#include "documents/payments/payment_lists.h"
#include "frames/column_catalogue.h"

namespace payments {
namespace {

using frames::catalogued;
using frames::column;
using frames::Footer;
using frames::Mask;
using frames::ReportColumn;
using frames::reportColumn;

// Query, print, design and export codes of the detail and of the summary.
struct SideRights {
    frames::ReportRights detail, summary;
};

const SideRights& sideRights(Side side) {
    // Both tables are built on the first call and live until the program ends, so the returned
    // reference stays valid.
    static const SideRights received{
        {QStringLiteral("07a1f2k1z"), QStringLiteral("07a1f2k2z"), QStringLiteral("07a1f2k3z"),
         QStringLiteral("07a1f2k4z")},
        {QStringLiteral("07a1f3k1z"), QStringLiteral("07a1f3k2z"), QStringLiteral("07a1f3k3z"),
         QStringLiteral("07a1f3k4z")},
    };
    static const SideRights paid{
        {QStringLiteral("07a2f2k1z"), QStringLiteral("07a2f2k2z"), QStringLiteral("07a2f2k3z"),
         QStringLiteral("07a2f2k4z")},
        {QStringLiteral("07a2f3k1z"), QStringLiteral("07a2f3k2z"), QStringLiteral("07a2f3k3z"),
         QStringLiteral("07a2f3k4z")},
    };
    return side == Side::Received ? received : paid;
}

// The header a joined with its lines b.
QString joined(Side side) {
    const frames::DocumentTypeRow& row = typeRow(side);
    // The left join keeps payments without lines as one row whose b fields are null, which is what
    // kAmount tests. A payment of 500 without lines counts as 500; one with lines of 300 and 200
    // gives two rows that count 300 and 200. An inner join would drop the first payment.
    return QStringLiteral("( %1 as a left join %2 as b  on a.djbh=b.djbh) ").arg(row.headerTable, row.lineTable);
}

// A payment without lines counts with its total.
const char* const kAmount = "iif(b.bckje is null,a.ze,b.bckje)";

QList<ReportColumn> detailColumns(Side side) {
    const SideWords w = words(side);
    const QString total = QStringLiteral("总额");
    // Amount columns are 70 wide unless told otherwise and share one footer label. Capturing total
    // by reference is enough, as the lambda is not used outside this function.
    auto amount = [&total](const char* field, const QString& title, int width = 70) {
        return column(QString::fromLatin1(field), title, width, Mask::Amount, Footer::Sum, total);
    };
    QList<ReportColumn> c;
    // The field names must match the select list of the detail report. There b.dh is renamed djdh,
    // because the header's own dh is selected too, and ze and bz come from the line rather than
    // the header.
    c << catalogued("wldwbh").counting() << catalogued("wldwmc").sized(100) << catalogued("djbh").sized(80)
      << catalogued("kdrq").titled(typeRow(side).dateCaption)
      << column(QStringLiteral("djdh"), w.settled + QStringLiteral("单号"), 88)
      << column(QStringLiteral("rq"), w.settled + QStringLiteral("日期"), 70, Mask::Date)
      << amount("bckje", QStringLiteral("本次%1款金额").arg(w.money), 80) << catalogued({"zffs", "zhmc", "ysdh"})
      << amount("ze", w.settled + QStringLiteral("总额")) << amount("yje", QStringLiteral("已%1金额").arg(w.money))
      << amount("wje", QStringLiteral("未%1金额").arg(w.money)) << amount("hsje", QStringLiteral("还剩金额"))
      << catalogued({"dz", "dh", "cz", "lxr_xm", "lxr_bm", "lxr_lxdh"}) << catalogued("jbrxm").sized(60)
      << catalogued({"sfsh", "sfzf", "bz"});
    return c;
}

} // namespace

frames::ReportSpec paymentReportSpec(Side side, bool summary) {
    const frames::DocumentTypeRow& row = typeRow(side);
    // File and class names hang on this abbreviation: with a row code of abc the summary gives
    // abchz, hence Tsp_abchz_frm, Tsp_abchzfind_frm and report/sp_abchz.frf.
    const QString abbr = row.code + (summary ? QStringLiteral("hz") : QStringLiteral("mx"));
    const QString title = row.name + (summary ? QStringLiteral("汇总表") : QStringLiteral("明细表"));
    frames::ReportSpec s;
    s.className = QStringLiteral("Tsp_%1_frm").arg(abbr);
    s.caption = title;
    s.exportTitle = title;
    s.layoutFile = QStringLiteral("table/") + abbr;
    s.printLayout = QStringLiteral("report/sp_%1.frf").arg(abbr);
    s.printCaption = title + QStringLiteral("打印");
    s.designCaption = title + QStringLiteral("设计");
    s.queryDialog = QStringLiteral("Tsp_%1find_frm").arg(abbr);
    s.rights = summary ? sideRights(side).summary : sideRights(side).detail;
    if (summary) {
        // The lines are totalled per partner first; the partner's current name is joined to
        // the totals, and a name condition goes to that outer statement.
        s.selectPrefix =
            QStringLiteral("select  a.wldwbh,  sum(%1) as sumwqsje  from  ").arg(QLatin1String(kAmount)) +
            joined(side);
        // Closes the inner statement, so that it yields one row per partner number before the
        // outer part joins names to it.
        s.tail = QStringLiteral(" group by a.wldwbh ");
        s.outerPrefix = QStringLiteral("select  s.wldwbh,c.wldwmc,  s.sumwqsje  from  (");
        // A left join again: a total whose partner number is not in sp_wldwb stays in the report
        // with an empty name.
        s.outerSuffix = QStringLiteral(") as s  left join sp_wldwb as c  on c.wldwbh=s.wldwbh ");
        s.outerTail = QStringLiteral(" order by s.wldwbh ");
        // Has to match the alias that paymentReportQuery gives the name condition, c.wldwmc. That
        // table is joined only outside the subquery, so the inner statement could not resolve the
        // name.
        s.outerAlias = QStringLiteral("c.");
        // These are exactly the three fields that the outer select returns.
        s.columns = {
            catalogued("wldwbh").counting(),
            catalogued("wldwmc").sized(150),
            column(QStringLiteral("sumwqsje"), QStringLiteral("%1款金额").arg(words(side).money), 100,
                   Mask::Amount, Footer::Sum, QStringLiteral("总额")),
        };
        s.frozenCols = 0;
        s.columnChooser = false;
        s.exitKeepsFifth = true;
        // The summary is complete here; what follows applies to the detail report only.
        return s;
    }
    s.selectPrefix =
        QStringLiteral(
            "select  a.djbh,a.kdrq,a.jbrxm,a.wldwbh,a.wldwmc,a.dz,a.dh,a.cz,a.lxr_xm,a.lxr_bm,a.lxr_lxdh,"
            "a.sfsh,a.sfzf,a.zffs,a.zhmc,a.ysdh,  b.dh as djdh,b.rq,b.ze,b.yje,b.wje,(%1)as bckje,"
            "b.hsje,b.bz  from  ")
            .arg(QLatin1String(kAmount)) +
        joined(side);
    // Payment numbers in their order of length, then text, as everywhere.
    s.tail = QStringLiteral(" order by a.wldwbh,len(a.djbh),a.djbh,b.id ");
    s.columns = detailColumns(side);
    // The first two entries of detailColumns are the partner's number and name, so reordering the
    // columns there changes which ones this covers.
    s.frozenCols = 2;
    s.chooserWidth = 180;
    s.statusColours = true;
    return s;
}

frames::ReportQuerySpec paymentReportQuery(Side side, bool summary) {
    // Must be formed just as in paymentReportSpec, or report and dialog would no longer find each
    // other's class name.
    const QString abbr = typeRow(side).code + (summary ? QStringLiteral("hz") : QStringLiteral("mx"));
    frames::ReportQuerySpec s;
    s.className = QStringLiteral("Tsp_%1find_frm").arg(abbr);
    s.reportClass = QStringLiteral("Tsp_%1_frm").arg(abbr);
    // The boxes of the payment list's dialog on the header a, the remark on the lines b, and
    // the settled document's number beside the payment's.
    QList<frames::QueryInput> in;
    // Holds the remark input back until the date range turns up, so that it is placed right before
    // it. This relies on documentQueryInputs listing Edit2 ahead of the date range.
    frames::QueryInput remark;
    for (frames::QueryInput q : frames::documentQueryInputs(queryBoxes(side))) {
        // Header and lines share field names such as djbh, dh and bz, so a bare column would be
        // ambiguous in the join. The cases below replace this prefix where the header is not the
        // right table.
        q.column = QStringLiteral("a.") + q.column;
        if (q.widget == QLatin1String("Edit2")) {
            q.column = QStringLiteral("b.bz");
            remark = q;
            continue;
        }
        // The summary filters on the partner's current name from sp_wldwb, while the detail keeps
        // to the name stored in the payment header.
        if (summary && q.widget == QLatin1String("Edit4")) q.column = QStringLiteral("c.wldwmc");
        if (q.widget == QLatin1String("ComboBox2")) q.initial = QStringLiteral("N");
        if (q.kind == frames::InputKind::DateRange) {
            in << remark;
            q.ticked = true;
        }
        in << q;
        if (q.widget == QLatin1String("Edit1")) {
            // The copy takes over the remaining properties of the payment number input; only
            // label, widget and column differ. The column is b.dh and not djdh, since a where
            // clause cannot use a select alias.
            frames::QueryInput settled = q;
            settled.label = words(side).settled + QStringLiteral("单号");
            settled.widget = QStringLiteral("Edit70");
            settled.column = QStringLiteral("b.dh");
            in << settled;
        }
    }
    s.inputs = in;
    // Names the widgets explicitly because the order differs from that of the inputs: Edit70,
    // added above, follows Edit1, and the remark Edit2 comes last.
    s.tabOrder = QStringList{QStringLiteral("Edit1"),      QStringLiteral("Edit70"),     QStringLiteral("Edit3"),
                             QStringLiteral("Edit4"),      QStringLiteral("Edit5"),      QStringLiteral("Edit6"),
                             QStringLiteral("ComboBox67"), QStringLiteral("ComboBox68"), QStringLiteral("Edit69"),
                             QStringLiteral("Edit2")};
    return s;
}

} // namespace payments
