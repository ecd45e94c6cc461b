#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>

// The six stock document types of the stock reports, over one set of documents.
enum class StockKind { Transfer, Loss, Surplus, Count, OtherReceipt, OtherIssue };

inline const char* stockCode(StockKind k) {
    switch (k) {
    case StockKind::Transfer:
        return "spdb";
    case StockKind::Loss:
        return "spbs";
    case StockKind::Surplus:
        return "spby";
    case StockKind::Count:
        return "sppd";
    case StockKind::OtherReceipt:
        return "qtrk";
    case StockKind::OtherIssue:
        return "qtck";
    }
    return "";
}

inline QString stockHeaderTable(StockKind k) { return QStringLiteral("sp_%1b").arg(QLatin1String(stockCode(k))); }
inline QString stockLineTable(StockKind k) { return QStringLiteral("sp_%1jlb").arg(QLatin1String(stockCode(k))); }
inline bool withPartner(StockKind k) { return k == StockKind::OtherReceipt || k == StockKind::OtherIssue; }

// Documents of one type, this month unless told otherwise, warehouse 总仓 unless told otherwise
// (a transfer goes out of and into the same, but D5 goes into 门店):
//   D1 approved:            P1 2 x 10 = 20
//   D2 entered, 门店:       P1 3 x 20 = 60, P2 0 x 5 = 5
//   D3 voided:              P1 100 x 1 = 100
//   D4 last month:          P1 1 x 1 = 1
//   D5 no lines, 仓三
//   D6 entered:             P9 (no longer a product) 1 x 4 = 4
// A count holds its quantity as counted (pdsl) and its amount as counted (pdje); D1 and D3 were
// approved on the month's second day. The other receipts and issues name partner W1, whose
// name D1 stored before it was renamed (旧名单位; the others 乙单位).
inline void insertStockDocuments(StockKind kind,
                                 const std::function<void(const QString&, const QVariantList&)>& run) {
    run(QStringLiteral("insert into sp_spb (spbh,spmc,spgg,spdwmc,spflbh,spflmc,spbz) values "
                       "('P1','螺丝','M6','个','0001','五金','常用'),('P2','螺母','M8','个','0001','五金','')"),
        {});
    run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc) values ('W1','新名单位')"), {});
    const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    struct Doc {
        const char *djbh, *ckmc, *sfsh, *sfzf;
        QDate day;
    };
    const Doc docs[] = {
        {"D1", "总仓", "Y", "N", first},
        {"D2", "门店", "N", "N", first.addDays(1)},
        {"D3", "总仓", "Y", "Y", first},
        {"D4", "总仓", "N", "N", first.addDays(-1)},
        {"D5", "仓三", "N", "N", first.addDays(2)},
        {"D6", "总仓", "N", "N", first},
    };
    for (const Doc& d : docs) {
        const QVariant approved = QByteArray(d.sfsh) == "Y" ? QVariant(QDateTime(first.addDays(1), QTime(9, 0)))
                                                            : QVariant(QMetaType::fromType<QDateTime>());
        const QString djbh = QString::fromLatin1(d.djbh);
        const QString wh = QString::fromUtf8(d.ckmc);
        const QString in = djbh == QLatin1String("D5") ? QStringLiteral("门店") : wh;
        const QVariantList common{djbh, QDateTime(d.day, QTime(10, 0)), QString::fromLatin1(d.sfsh),
                                  QString::fromLatin1(d.sfzf), approved};
        if (kind == StockKind::Transfer)
            run(QStringLiteral("insert into sp_spdbb (djbh,kdrq,sfsh,sfzf,shrq,ckckmc,rkckmc,jbrxm) "
                               "values (:a,:b,:c,:d,:e,:f,:g,'张三')"),
                common + QVariantList{wh, in});
        else if (withPartner(kind))
            run(QStringLiteral("insert into %1 (djbh,kdrq,sfsh,sfzf,shrq,ckmc,wldwbh,wldwmc,jbrxm) "
                               "values (:a,:b,:c,:d,:e,:f,'W1',:g,'张三')")
                    .arg(stockHeaderTable(kind)),
                common + QVariantList{wh, djbh == QLatin1String("D1") ? QStringLiteral("旧名单位")
                                                                      : QStringLiteral("乙单位")});
        else
            run(QStringLiteral("insert into %1 (djbh,kdrq,sfsh,sfzf,shrq,ckmc,jbrxm) "
                               "values (:a,:b,:c,:d,:e,:f,'张三')")
                    .arg(stockHeaderTable(kind)),
                common + QVariantList{wh});
    }
    struct Line {
        const char *djbh, *spbh;
        double sl, dj, je;
    };
    const Line lines[] = {{"D1", "P1", 2, 10, 20},   {"D2", "P1", 3, 20, 60}, {"D2", "P2", 0, 5, 5},
                          {"D3", "P1", 100, 1, 100}, {"D4", "P1", 1, 1, 1},   {"D6", "P9", 1, 4, 4}};
    for (const Line& l : lines)
        run(QString::fromLatin1(kind == StockKind::Count
                                    ? "insert into %1 (djbh,spbh,spmc,pdsl,dj,pdje,qcsl,kcsl,sysl) "
                                      "values (:a,:b,:c,:d,:e,:f,1,1,:g)"
                                    : "insert into %1 (djbh,spbh,spmc,sl,dj,je) values (:a,:b,:c,:d,:e,:f)")
                .arg(stockLineTable(kind)),
            {QString::fromLatin1(l.djbh), QString::fromLatin1(l.spbh),
             QString::fromLatin1(l.spbh) + QStringLiteral("名"), l.sl, l.dj, l.je, l.sl - 1});
}
