/*
 * Writes products, partners and purchase documents with plain SQL inserts, so a report test knows
 * the exact rows a report will read. doc() stores one header row and then its lines, tied together
 * by djbh; receipt() wraps it for the one-line case. Names and barcodes are copied into the line
 * rows from the arguments and are not looked up, so product() and partner() may be called before
 * or after doc().
 */
#pragma once

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "support/logintest.h"

#include <QDateTime>
#include <QString>

// Purchase documents entered straight into the tables, for the report tests (the
// administrator is logged in).
class ReceiptsTest : public LoggedInTest {
protected:
    // A negative je, the default included, makes doc() store sl * dj: {"P1", 2, 3} gives 6. A
    // negative amount can therefore not be passed in je itself; it comes out of a negative sl or
    // dj instead.
    struct Line {
        const char* spbh;
        double sl, dj;
        double je = -1; // -1: sl * dj
    };
    // The table name must end in a single "b" after its stem, because doc() derives the line table
    // from it. Set djbh and kdrq yourself, as they have no default.
    struct Doc {
        QString table = QStringLiteral("sp_cgzhb"); // header; lines in its "jlb" twin
        QString djbh;
        QString kdrq; // "yyyy-MM-dd HH:mm:ss"
        QString wldwbh = QStringLiteral("G001");
        QString wldwmc = QStringLiteral("甲供应商");
        QString ckmc = QStringLiteral("主仓");
        QString sfsh = QStringLiteral("N");
        QString sfzf = QStringLiteral("N");
    };

    void product(const QString& spbh, const QString& spmc, const QString& spflbh = QString(),
                 const QString& spgg = QString()) {
        db::Query q;
        // The barcode is "69" plus spbh, the same rule doc() uses for its lines, so both tables
        // agree on it.
        q.sql().add(QStringLiteral("insert into sp_spb (spbh,spmc,sptxm,spgg,spdwmc,spflbh,spflmc,spbz) "
                                   "values (:a,:b,:c,:d,'个',:e,'分类','备注')"));
        q.paramByName("a").setValue(spbh);
        q.paramByName("b").setValue(spmc);
        q.paramByName("c").setValue(QStringLiteral("69") + spbh);
        q.paramByName("d").setValue(spgg);
        q.paramByName("e").setValue(spflbh);
        q.execSql();
    }

    void partner(const QString& wldwbh, const QString& wldwmc, const QString& dqmc = QStringLiteral("华东")) {
        db::Query q;
        q.sql().add(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,dqmc,hymc) values (:a,:b,:c,'五金')"));
        q.paramByName("a").setValue(wldwbh);
        q.paramByName("b").setValue(wldwmc);
        q.paramByName("c").setValue(dqmc);
        q.execSql();
    }

    // Lines keep the product's name as "<spbh>名", unless the product table says otherwise later.
    void doc(const Doc& d, std::initializer_list<Line> lines) {
        db::Query h;
        // Orders have no warehouse.
        const bool stocked = d.table != QLatin1String("sp_cgddb");
        // %2 and %3 are filled or left empty together, which keeps the column list and the value
        // list equally long.
        h.sql().add(QStringLiteral("insert into %1 (djbh,kdrq,wldwbh,wldwmc,sfsh,sfzf%2) values "
                                   "(:a,:b,:c,:d,:f,:g%3)")
                        .arg(d.table, stocked ? QStringLiteral(",ckmc") : QString(),
                             stocked ? QStringLiteral(",:e") : QString()));
        h.paramByName("a").setValue(d.djbh);
        h.paramByName("b").setValue(d.kdrq);
        h.paramByName("c").setValue(d.wldwbh);
        h.paramByName("d").setValue(d.wldwmc);
        h.paramByName("e").setValue(d.ckmc);
        h.paramByName("f").setValue(d.sfsh);
        h.paramByName("g").setValue(d.sfzf);
        h.execSql();
        // Swaps the final "b" for "jlb": sp_cgzhb becomes sp_cgzhjlb, and sp_cgddb becomes
        // sp_cgddjlb.
        const QString lineTable = d.table.left(d.table.size() - 1) + QStringLiteral("jlb");
        for (const Line& l : lines) {
            db::Query q;
            q.sql().add(QStringLiteral("insert into %1 (djbh,spbh,spmc,sptxm,spgg,spflbh,sl,dj,je) values "
                                       "(:a,:b,:c,:d,'',:e,:f,:g,:h)")
                            .arg(lineTable));
            const QString spbh = QString::fromUtf8(l.spbh);
            q.paramByName("a").setValue(d.djbh);
            q.paramByName("b").setValue(spbh);
            q.paramByName("c").setValue(spbh + QStringLiteral("名"));
            q.paramByName("d").setValue(QStringLiteral("69") + spbh);
            // Lines carry no group code here, even when product() stored one for the same spbh.
            q.paramByName("e").setValue(QString());
            q.paramByName("f").setValue(l.sl);
            q.paramByName("g").setValue(l.dj);
            // An explicit je of 0 is kept as 0; the product is taken for values below zero.
            q.paramByName("h").setValue(l.je < 0 ? l.sl * l.dj : l.je);
            q.execSql();
        }
    }

    // Shorthand: a receipt of one line on a day.
    void receipt(const QString& djbh, const QString& kdrq, const char* spbh, double sl, double dj) {
        Doc d;
        d.djbh = djbh;
        d.kdrq = kdrq;
        // The Line leaves je at its default, so the amount is sl * dj, and the other header fields
        // keep the defaults of Doc: an unaudited, unvoided receipt from G001.
        doc(d, {{spbh, sl, dj}});
    }
};
