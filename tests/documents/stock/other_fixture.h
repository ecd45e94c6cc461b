#pragma once

#include "documents/stock/other_type.h"
#include "shell/form_registry.h"
#include "support/opened_windows.h"
#include "support/logintest.h"
#include "support/stock_checks.h"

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
    static QString stockOf(const QString& spbh) {
        return support::stockRow(spbh, QStringLiteral("CK1"), QStringLiteral("kcsl,rksl,cksl,qcsl"));
    }
    static QString flags(stock::OtherType t, const QString& djbh) {
        return support::documentFlags(headerTable(t), djbh);
    }
    static QString scalar(const QString& sql) { return support::scalar(sql); }

    template <class T>
    T* open(const QString& className) {
        return m_windows.open<T>(className);
    }

private:
    OpenedWindows m_windows;
};
