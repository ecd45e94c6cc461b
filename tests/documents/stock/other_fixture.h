#pragma once

#include "documents/stock/other_type.h"
#include "shell/form_registry.h"
#include "support/opened_windows.h"
#include "support/logintest.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

// Other receipts and issues entered straight into their tables, in warehouse CK1 "主仓" unless
// told otherwise, and the windows the tests open.
class OtherDocumentsTest : public LoggedInTest {
protected:
    void TearDown() override {
        m_windows.closeAll();
        LoggedInTest::TearDown();
    }

    static QString headerTable(stock::OtherType t) { return stock::otherRow(t).headerTable; }
    static QString lineTable(stock::OtherType t) { return stock::otherRow(t).lineTable; }
    static QString listClass(stock::OtherType t) { return stock::otherRow(t).className(u"gl"); }

    void header(stock::OtherType t, const QString& djbh, const QString& sfsh = QStringLiteral("N"),
                const QString& sfzf = QStringLiteral("N")) {
        run(QStringLiteral("insert into %1 (djbh,kdrq,ckbh,ckmc,wldwbh,wldwmc,dz,dh,cz,jbrxm,czyxm,bz,sfsh,sfzf) "
                           "values (:a,'2026-03-01 00:00:00','CK1','主仓','W001','甲单位','东路1号','021-1',"
                           "'021-2','王五','张三','备用',:b,:c)")
                .arg(headerTable(t)),
            {djbh, sfsh, sfzf});
    }
    void line(stock::OtherType t, const QString& djbh, const QString& spbh, double sl, double dj = 1) {
        run(QStringLiteral("insert into %1 (djbh,spbh,spmc,sl,dj,je) values (:a,:b,:c,:d,:e,:f)")
                .arg(lineTable(t)),
            {djbh, spbh, spbh + QStringLiteral("名"), sl, dj, sl * dj});
    }
    // The stock row of spbh in CK1 as "kcsl,rksl,cksl,qcsl" ("null" for an empty value), or "none".
    QString stockOf(const QString& spbh) {
        db::Query q;
        q.sql().add(QStringLiteral("select kcsl,rksl,cksl,qcsl from sp_spkcb where spbh=:a and ckbh='CK1'"));
        q.paramByName("a").setValue(spbh);
        q.open();
        if (q.isEmpty()) return QStringLiteral("none");
        QStringList out;
        for (int i = 0; i < 4; ++i)
            out << (q.value(0, i).isNull() ? QStringLiteral("null") : q.value(0, i).toString());
        return out.join(QLatin1Char(','));
    }
    QString flags(stock::OtherType t, const QString& djbh) {
        db::Query q;
        q.sql().add(QStringLiteral("select sfsh,sfzf,shrxm from %1 where djbh=:a").arg(headerTable(t)));
        q.paramByName("a").setValue(djbh);
        q.open();
        if (q.isEmpty()) return QStringLiteral("gone");
        return q.value(0, 0).toString() + q.value(0, 1).toString() + QLatin1Char('/') + q.value(0, 2).toString();
    }
    QString scalar(const QString& sql) {
        db::Query q;
        q.sql().add(sql);
        q.open();
        return q.isEmpty() ? QString() : q.value(0, 0).toString();
    }

    template <class T>
    T* open(const QString& className) {
        return m_windows.open<T>(className);
    }

private:
    OpenedWindows m_windows;
};
