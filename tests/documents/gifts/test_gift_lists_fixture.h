/*
 * Gives the tests of the five gift document types a logged-in session, short helpers that write
 * headers, lines and stock straight into the tables, and readers that return the result as compact
 * strings. The helpers choose tables and columns from the type's row, so a test can loop over
 * kFive without knowing which shape a type has.
 */
#pragma once

#include "frames/document_types.h"
#include "shell/form_registry.h"
#include "support/opened_windows.h"
#include "support/logintest.h"
#include "support/stock_checks.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <string>

// The borrow-in, gift and requisition documents entered straight into their tables, in warehouse
// CK1 "甲库", and the windows the tests open.
class GiftDocumentsTest : public LoggedInTest {
protected:
    using T = frames::DocumentType;
    static constexpr T kFive[] = {T::Jrd, T::Hzd, T::Zsd, T::Lyd, T::Lyghd};

    // Windows are closed before the base class tears down the session they work in.
    void TearDown() override {
        m_windows.closeAll();
        LoggedInTest::TearDown();
    }

    static const frames::DocumentTypeRow& row(T t) { return frames::documentType(t); }
    // Decides which columns header() and line() fill: priced types have a partner and prices, the
    // others a department and plain quantities.
    static bool priced(T t) { return row(t).lines == frames::LineShape::Priced; }
    static bool incoming(T t) { return row(t).stock == frames::StockEffect::In; }
    static std::string name(T t) { return row(t).code.toStdString(); }

    // The defaults give a document that is entered, not audited and not voided. No auditor is
    // written, so flags() returns "NN/" for it.
    void header(T t, const QString& djbh, const QString& sfsh = QStringLiteral("N"),
                const QString& sfzf = QStringLiteral("N")) {
        if (priced(t))
            run(QStringLiteral(
                    "insert into %1 (djbh,kdrq,ckbh,ckmc,wldwbh,wldwmc,dz,dh,cz,lxr_xm,lxr_bm,lxr_lxdh,"
                    "hsl,jbrxm,czyxm,bz,sfsh,sfzf) values (:a,'2026-03-01 00:00:00','CK1','甲库','W001',"
                    "'甲单位','东路1号','021-1','021-2','赵六','采购部','139','17','王五','张三','备用',:b,:c)")
                    .arg(row(t).headerTable),
                {djbh, sfsh, sfzf});
        else
            run(QStringLiteral(
                    "insert into %1 (djbh,kdrq,ckbh,ckmc,bmbh,bmmc,jbrxm,czyxm,bz,sfsh,sfzf) "
                    "values (:a,'2026-03-01 00:00:00','CK1','甲库','0001','行政部','王五','张三','备用',:b,:c)")
                    .arg(row(t).headerTable),
                {djbh, sfsh, sfzf});
    }
    // The product name is the number with 名 added, so P1 becomes P1名. The amount je is sl * dj;
    // types without prices ignore dj.
    void line(T t, const QString& djbh, const QString& spbh, double sl, double dj = 1) {
        if (priced(t))
            run(QStringLiteral("insert into %1 (djbh,spbh,spmc,sl,dj,je) values (:a,:b,:c,:d,:e,:f)")
                    .arg(row(t).lineTable),
                {djbh, spbh, spbh + QStringLiteral("名"), sl, dj, sl * dj});
        else
            run(QStringLiteral("insert into %1 (djbh,spbh,spmc,sl) values (:a,:b,:c,:d)").arg(row(t).lineTable),
                {djbh, spbh, spbh + QStringLiteral("名"), sl});
    }
    // The stock row of spbh in CK1 as "kcsl,rksl,cksl,qcsl", or "none".
    static QString stockOf(const QString& spbh) {
        return support::stockRow(spbh, QStringLiteral("CK1"), QStringLiteral("kcsl,rksl,cksl,qcsl"));
    }
    static QString flags(T t, const QString& djbh) { return support::documentFlags(row(t).headerTable, djbh); }
    static QString scalar(const QString& sql) { return support::scalar(sql); }
    // Empties the stock table as well, after which stockOf() returns "none" until a test or a
    // posting adds a row.
    void clearDocuments() {
        for (T t : kFive) {
            run(QStringLiteral("delete from %1").arg(row(t).headerTable), {});
            run(QStringLiteral("delete from %1").arg(row(t).lineTable), {});
        }
        run(QStringLiteral("delete from sp_spkcb"), {});
    }

    template <class W>
    W* open(const QString& className) {
        return m_windows.open<W>(className);
    }

private:
    OpenedWindows m_windows;
};
