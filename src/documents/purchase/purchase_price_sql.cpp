/*
 * Builds the SQL of the purchase price analysis and price history reports. Each report has one
 * text builder that takes a complete where clause: the statements pass whereText() with the
 * filter's parameters, and the empty versions pass a clause that matches nothing, so both give the
 * same columns.
 */
#include "documents/purchase/purchase_price_sql.h"

namespace purchase {

namespace {

// The inner join leaves out receipts without lines, while the left joins keep lines whose product
// or supplier is missing. The spaces at both ends matter, as the text is glued between other
// parts.
const QString joins = QStringLiteral(" sp_cgzhb as a inner join sp_cgzhjlb as b on a.djbh=b.djbh"
                                     " left join sp_spb as c on b.spbh=c.spbh"
                                     " left join sp_wldwb as d on a.wldwbh=d.wldwbh ");

QString whereText(const db::Condition& filter) {
    return QStringLiteral(" where a.sfzf<>'Y'") + filter.andText() + QLatin1Char(' ');
}

// The three parts share one filter and so one set of parameters. The latest date is taken
// from the line side of its join (the two are equal there), so it keeps the column's date type.
QString analysisSql(const QString& f) {
    // The average is weighted by quantity: 10 at 5 and 30 at 7 give 260/40 = 6.5, not 6. If a
    // product has several prices on its latest date, the highest is reported.
    return QStringLiteral("select a.spbh,a.spmc,a.sptxm,a.spgg,a.spdwmc,a.spflmc,a.spbz,"
                          " a.wmaxdj,a.wmindj,a.wavgdj, b.zjkdrq,b.avgwqszjdj"
                          " from (select b.spbh,c.spmc,c.sptxm,c.spgg,c.spdwmc,c.spflmc,c.spbz,"
                          " max(b.dj) as wmaxdj, min(b.dj) as wmindj, sum(b.je)/sum(b.sl) as wavgdj"
                          " from") +
           joins + f +
           QStringLiteral(" group by b.spbh,c.spmc,c.sptxm,c.spgg,c.spdwmc,c.spflmc,c.spbz) as a"
                          " inner join (select a.spbh,a.zjkdrq,max(a.avgwqsdj) as avgwqszjdj"
                          " from (select a.spbh,b.kdrq as zjkdrq,b.avgwqsdj"
                          " from (select b.spbh, max(a.kdrq) as zjkdrq from") +
           joins + f +
           QStringLiteral(" group by b.spbh) as a"
                          " inner join (select b.spbh,a.kdrq,b.dj as avgwqsdj from") +
           joins + f +
           QStringLiteral(") as b on (a.spbh=b.spbh) and (a.zjkdrq=b.kdrq)) as a"
                          " group by a.spbh,a.zjkdrq) as b on a.spbh=b.spbh"
                          " order by a.spbh ");
}

QString historySql(const QString& f) {
    // The supplier table is not joined here, so a filter may use the aliases a, b and c, but not
    // d.
    return QStringLiteral("select a.djbh,a.kdrq,a.wldwbh,a.wldwmc,"
                          " b.spbh,b.spmc,b.sptxm,b.spgg,b.spflmc,b.bz, c.spdwmc,"
                          " (b.sl) as sl, (b.je) as sumwqsje, (b.je)/(b.sl) as avgwqsdj"
                          " from sp_cgzhb as a inner join sp_cgzhjlb as b on a.djbh=b.djbh"
                          " left join sp_spb as c on b.spbh=c.spbh") +
           f + QStringLiteral(" order by b.spbh,a.kdrq desc,a.wldwbh ");
}

// Stands in for the whole where clause and has no parameters to bind.
const QString nothing = QStringLiteral(" where 1=2 ");

} // namespace

Statement priceAnalysisStatement(const db::Condition& filter) {
    return {analysisSql(whereText(filter)), filter.params()};
}

Statement priceHistoryStatement(const db::Condition& filter) {
    return {historySql(whereText(filter)), filter.params()};
}

QString priceAnalysisEmpty() { return analysisSql(nothing); }
QString priceHistoryEmpty() { return historySql(nothing); }

} // namespace purchase
