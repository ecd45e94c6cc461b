#pragma once

#include "frames/document_types.h"
#include "shell/form_registry.h"
#include "support/logintest.h"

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

    void TearDown() override {
        for (const QPointer<QWidget>& w : m_windows)
            delete w;
        m_windows.clear();
        LoggedInTest::TearDown();
    }

    static const frames::DocumentTypeRow& row(T t) { return frames::documentType(t); }
    static bool priced(T t) { return row(t).lines == frames::LineShape::Priced; }
    static bool incoming(T t) { return row(t).stock == frames::StockEffect::In; }
    static std::string name(T t) { return row(t).code.toStdString(); }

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
    QString stockOf(const QString& spbh) {
        db::Query q;
        q.sql().add(QStringLiteral("select kcsl,rksl,cksl,qcsl from sp_spkcb where spbh=:a and ckbh='CK1'"));
        q.paramByName("a").setValue(spbh);
        q.open();
        if (q.isEmpty()) return QStringLiteral("none");
        QStringList out;
        for (int i = 0; i < 4; ++i)
            out << (q.value(0, i).isNull() ? QStringLiteral("null") : QString::number(q.value(0, i).toDouble()));
        return out.join(QLatin1Char(','));
    }
    // "sfsh sfzf/shrxm", or "gone".
    QString flags(T t, const QString& djbh) {
        db::Query q;
        q.sql().add(QStringLiteral("select sfsh,sfzf,shrxm from %1 where djbh=:a").arg(row(t).headerTable));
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
    void clearDocuments() {
        for (T t : kFive) {
            run(QStringLiteral("delete from %1").arg(row(t).headerTable), {});
            run(QStringLiteral("delete from %1").arg(row(t).lineTable), {});
        }
        run(QStringLiteral("delete from sp_spkcb"), {});
    }

    template <class W>
    W* open(const QString& className) {
        const shell::FormFactory* f = shell::findForm(className);
        EXPECT_NE(f, nullptr) << className.toStdString();
        if (!f) return nullptr;
        auto* w = qobject_cast<W*>(f->create());
        EXPECT_NE(w, nullptr) << className.toStdString();
        if (!w) return nullptr;
        m_windows << w;
        w->show();
        return w;
    }

private:
    QList<QPointer<QWidget>> m_windows;
};
