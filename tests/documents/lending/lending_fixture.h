#pragma once

#include "documents/lending/lending_documents.h"
#include "shell/form_registry.h"
#include "support/logintest.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

// Lending documents entered straight into their tables, in warehouse CK1 "主仓", and the
// windows the tests open.
class LendingTest : public LoggedInTest {
protected:
    using LendingType = lending::LendingType;
    static constexpr LendingType kTypes[] = {LendingType::ReturnBorrowed, LendingType::LendOut,
                                             LendingType::ReturnLent};

    void TearDown() override {
        for (const QPointer<QWidget>& w : m_windows)
            delete w;
        m_windows.clear();
        LoggedInTest::TearDown();
    }

    static const frames::DocumentTypeRow& row(LendingType t) { return lending::lendingRow(t); }
    static QString headerTable(LendingType t) { return row(t).headerTable; }
    static QString lineTable(LendingType t) { return row(t).lineTable; }
    static std::string name(LendingType t) { return row(t).code.toStdString(); }

    void header(LendingType t, const QString& djbh, const QString& sfsh = QStringLiteral("N"),
                const QString& sfzf = QStringLiteral("N")) {
        run(QStringLiteral(
                "insert into %1 (djbh,kdrq,ckbh,ckmc,wldwbh,wldwmc,dz,dh,cz,lxr_xm,lxr_bm,lxr_lxdh,hsl,"
                "jbrxm,czyxm,bz,sfsh,sfzf) values (:a,'2026-03-01 00:00:00','CK1','主仓','W001',"
                "'甲单位','东路1号','021-1','021-2','李联','采购部','139','17','王五','张三','备用',:b,:c)")
                .arg(headerTable(t)),
            {djbh, sfsh, sfzf});
    }
    void line(LendingType t, const QString& djbh, const QString& spbh, double sl, double dj = 1) {
        run(QStringLiteral("insert into %1 (djbh,spbh,spmc,sl,dj,je) values (:a,:b,:c,:d,:e,:f)")
                .arg(lineTable(t)),
            {djbh, spbh, spbh + QStringLiteral("名"), sl, dj, sl * dj});
    }
    // The stock row of spbh in CK1 as "kcsl,cksl,rksl,qcsl", or "none".
    QString stockOf(const QString& spbh) {
        db::Query q;
        q.sql().add(QStringLiteral("select kcsl,cksl,rksl,qcsl from sp_spkcb where spbh=:a and ckbh='CK1'"));
        q.paramByName("a").setValue(spbh);
        q.open();
        if (q.isEmpty()) return QStringLiteral("none");
        QStringList out;
        for (int i = 0; i < 4; ++i)
            out << (q.value(0, i).isNull() ? QStringLiteral("null") : q.value(0, i).toString());
        return out.join(QLatin1Char(','));
    }
    QString flags(LendingType t, const QString& djbh) {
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
        const shell::FormFactory* f = shell::findForm(className);
        EXPECT_NE(f, nullptr) << className.toStdString();
        if (!f) return nullptr;
        auto* w = qobject_cast<T*>(f->create());
        EXPECT_NE(w, nullptr) << className.toStdString();
        if (!w) return nullptr;
        m_windows << w;
        w->show();
        return w;
    }

private:
    QList<QPointer<QWidget>> m_windows;
};
