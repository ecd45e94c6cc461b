#include "documents/purchase/purchase_price_sql.h"

namespace purchase {

namespace {

const QString joins = QStringLiteral(
    " sp_cgzhb as a inner join sp_cgzhjlb as b on a.djbh=b.djbh"
    " left join sp_spb as c on b.spbh=c.spbh"
    " left join sp_wldwb as d on a.wldwbh=d.wldwbh ");

// The where text of one use of the filter: not voided, the user's conditions, then the
// date range under the given parameter names.
QString whereText(const db::Condition& filter, const DateRange& range, const QString& from, const QString& to) {
    QString w = QStringLiteral(" where a.sfzf<>'Y'") + filter.andText();
    if (range.from.isValid())
        w += QStringLiteral(" and a.kdrq >=:") + from;
    if (range.to.isValid())
        w += QStringLiteral(" and a.kdrq <:") + to;
    return w + QLatin1Char(' ');
}

void addRangeParams(Statement& s, const DateRange& range, const QString& from, const QString& to) {
    if (range.from.isValid())
        s.params.push_back({from, QDateTime(range.from, QTime(0, 0))});
    if (range.to.isValid())
        s.params.push_back({to, QDateTime(range.to.addDays(1), QTime(0, 0))});
}

// The latest date is taken from the line side of its join (the two are equal there), so the
// result keeps the column's date type.
QString analysisSql(const QString& f, const QString& f2, const QString& f3) {
    return QStringLiteral(
               "select a.spbh,a.spmc,a.sptxm,a.spgg,a.spdwmc,a.spflmc,a.spbz,"
               " a.wmaxdj,a.wmindj,a.wavgdj, b.zjkdrq,b.avgwqszjdj"
               " from (select b.spbh,c.spmc,c.sptxm,c.spgg,c.spdwmc,c.spflmc,c.spbz,"
               " max(b.dj) as wmaxdj, min(b.dj) as wmindj, sum(b.je)/sum(b.sl) as wavgdj"
               " from") +
           joins + f +
           QStringLiteral(" group by b.spbh,c.spmc,c.sptxm,c.spgg,c.spdwmc,c.spflmc,c.spbz) as a"
                          " inner join (select a.spbh,a.zjkdrq,max(a.avgwqsdj) as avgwqszjdj"
                          " from (select a.spbh,b.kdrq as zjkdrq,b.avgwqsdj"
                          " from (select b.spbh, max(a.kdrq) as zjkdrq from") +
           joins + f2 +
           QStringLiteral(" group by b.spbh) as a"
                          " inner join (select b.spbh,a.kdrq,b.dj as avgwqsdj from") +
           joins + f3 +
           QStringLiteral(") as b on (a.spbh=b.spbh) and (a.zjkdrq=b.kdrq)) as a"
                          " group by a.spbh,a.zjkdrq) as b on a.spbh=b.spbh"
                          " order by a.spbh ");
}

QString historySql(const QString& f) {
    return QStringLiteral("select a.djbh,a.kdrq,a.wldwbh,a.wldwmc,"
                          " b.spbh,b.spmc,b.sptxm,b.spgg,b.spflmc,b.bz, c.spdwmc,"
                          " (b.sl) as sl, (b.je) as sumwqsje, (b.je)/(b.sl) as avgwqsdj"
                          " from sp_cgzhb as a inner join sp_cgzhjlb as b on a.djbh=b.djbh"
                          " left join sp_spb as c on b.spbh=c.spbh") +
           f + QStringLiteral(" order by b.spbh,a.kdrq desc,a.wldwbh ");
}

const QString nothing = QStringLiteral(" where 1=2 ");

} // namespace

std::optional<Statement> priceAnalysisStatement(const ReceiptFilter& f, const DateRange& range) {
    db::Condition filter;
    const FilterColumns cols{QStringLiteral("c.spmc"), QStringLiteral("c.sptxm"), QStringLiteral("c.spgg"),
                             QStringLiteral("c.spflbh"), QStringLiteral("d.wldwmc")};
    if (!addReceiptFilter(filter, f, cols))
        return std::nullopt;
    Statement s;
    s.sql = analysisSql(whereText(filter, range, QStringLiteral("A"), QStringLiteral("B")),
                        whereText(filter, range, QStringLiteral("C"), QStringLiteral("D")),
                        whereText(filter, range, QStringLiteral("E"), QStringLiteral("F")));
    s.params = filter.params();
    addRangeParams(s, range, QStringLiteral("A"), QStringLiteral("B"));
    addRangeParams(s, range, QStringLiteral("C"), QStringLiteral("D"));
    addRangeParams(s, range, QStringLiteral("E"), QStringLiteral("F"));
    return s;
}

Statement priceAnalysisEmpty() { return {analysisSql(nothing, nothing, nothing), {}}; }

std::optional<Statement> priceHistoryStatement(const ReceiptFilter& f, const DateRange& range) {
    db::Condition filter;
    const FilterColumns cols{QStringLiteral("b.spmc"), QStringLiteral("b.sptxm"), QStringLiteral("b.spgg"),
                             QStringLiteral("b.spflbh"), QStringLiteral("a.wldwmc")};
    if (!addReceiptFilter(filter, f, cols))
        return std::nullopt;
    Statement s;
    s.sql = historySql(whereText(filter, range, QStringLiteral("A"), QStringLiteral("B")));
    s.params = filter.params();
    addRangeParams(s, range, QStringLiteral("A"), QStringLiteral("B"));
    return s;
}

Statement priceHistoryEmpty() { return {historySql(nothing), {}}; }

} // namespace purchase
