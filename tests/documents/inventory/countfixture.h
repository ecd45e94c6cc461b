/*
 * Seeds the database through SQL before each test and gives the count tests their helpers. Each
 * count goes straight into the document tables, the list form then works on it, and the stock
 * table is read back as plain strings for comparison. Nothing stored here touches stock by itself,
 * so a change in stock comes from the form or from a test's own SQL. A test stores its counts
 * first, opens the list, then selects a document before it presses a command.
 */
#pragma once

#include "frames/document_list.h"
#include "platform/db/query.h"
#include "shell/form_registry.h"
#include "support/logintest.h"

#include <gtest/gtest.h>

#include <QStringList>

// Warehouse A (A01) holding P1 10 (opening 4, in 8, out 2), P2 −5 (out 5) and P3 3 (opening 3);
// warehouse B (B01) empty; products P1 to P4 at cost 2.
class CountTest : public LoggedInTest {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        run("insert into sp_ckb (ckbh,ckmc) values ('A01','A'),('B01','B')", {});
        for (const char* p : {"P1", "P2", "P3", "P4"})
            run("insert into sp_spb (spbh,spmc,spdwmc,spcbj,spjj,spsj,spty) values (:a,:b,'个',2,3,5,'N')",
                {QString::fromLatin1(p), QString::fromLatin1(p) + "名"});
        // These rows keep kcsl = qcsl + rksl − cksl: 4 + 8 − 2 = 10 for P1, 0 + 0 − 5 = −5 for P2.
        // P4 gets no row, so a test can count a product without stock.
        stock("P1", 10, 4, 8, 2);
        stock("P2", -5, 0, 0, 5);
        stock("P3", 3, 3, 0, 0);
    }
    void TearDown() override {
        // A test that opened no list, or deleted it itself, finds current() null here. The form
        // goes before the base class tears down.
        for (const char* c : {"Tsp_sppdgl_frm"})
            if (auto* f = shell::findForm(QString::fromLatin1(c)); f && f->current()) delete f->current();
        LoggedInTest::TearDown();
    }

    void stock(const char* spbh, double kcsl, double qcsl, double rksl, double cksl, const char* ckbh = "A01") {
        run("insert into sp_spkcb (spbh,ckbh,kcsl,qcsl,rksl,cksl) values (:a,:b,:c,:d,:e,:f)",
            {QString::fromLatin1(spbh), QString::fromLatin1(ckbh), kcsl, qcsl, rksl, cksl});
    }

public:
    struct Line {
        const char* spbh;
        double book, opening; // kcsl and qcsl when the count was loaded
        // A QVariant, so a case can also store text that is not a number.
        QVariant pdsl;
    };

protected:
    // An unapproved count of warehouse A at price 2, as the editor saves it.
    void count(const QString& djbh, const QList<Line>& lines) {
        double ze = 0;
        for (const Line& l : lines) {
            const double p = l.pdsl.toDouble();
            // With book 10, opening 4 and counted 8 the line gets sysl −2, qcje 8, kcje 20, pdje
            // 16 and syje −4. Text in pdsl is stored as it stands, while the derived figures take
            // it as 0.
            run("insert into sp_sppdjlb (djbh,spbh,spmc,kcsl,qcsl,pdsl,sysl,dj,qcje,kcje,pdje,syje) values "
                "(:a,:b,:c,:d,:e,:f,:g,2,:h,:i,:j,:k)",
                {djbh, QString::fromLatin1(l.spbh), QString::fromLatin1(l.spbh) + "名", l.book, l.opening, l.pdsl,
                 p - l.book, l.opening * 2, l.book * 2, p * 2, (p - l.book) * 2});
            ze += p * 2;
        }
        run("insert into sp_sppdb (djbh,kdrq,czrq,czybh,czyxm,sfsh,sfzf,ckbh,ckmc,ze,jbrxm,bz) values "
            "(:a,'2026-03-02 00:00:00','2026-03-02 10:00:00','00000','管理员','N','N','A01','A',:b,'张三','月末')",
            {djbh, ze});
    }

    // "spbh kcsl qcsl rksl cksl" of warehouse A's rows.
    static QStringList stockOfA() {
        db::Query q;
        q.sql().add("select spbh,kcsl,qcsl,rksl,cksl from sp_spkcb where ckbh='A01' order by spbh");
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next()) {
            QStringList r{q.field(0).asString()};
            // QString::number drops trailing zeros, so 8.0 reads "8" and 7.5 stays "7.5".
            for (int i = 1; i < 5; ++i)
                r << QString::number(q.field(i).asFloat());
            out << r.join(' ');
        }
        return out;
    }

    frames::DocumentListFrame* openList() {
        const shell::FormFactory* f = shell::findForm(QStringLiteral("Tsp_sppdgl_frm"));
        EXPECT_NE(f, nullptr);
        // An open list is reused, so a test that needs a new one must delete the old first.
        auto* w = qobject_cast<frames::DocumentListFrame*>(f->current() ? f->current() : f->create());
        w->show();
        return w;
    }
    static void select(frames::DocumentListFrame* w, const QString& djbh) {
        // The button comes before the lookup, so the list is fetched again and the row shows what
        // earlier commands wrote.
        w->SpeedButton1Click();
        ASSERT_TRUE(w->ADOQuery1->locate("djbh", djbh));
    }
};
