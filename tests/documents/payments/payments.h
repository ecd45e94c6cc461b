/*
 * Lets one set of parameterized tests run for both money received and money paid. A PaymentSide
 * supplies the names that differ, and the fixture builds its SQL and window lookups from them.
 * Tests insert documents, payment headers and lines directly, open windows through the form
 * registry, and read the results back as plain values. Windows opened this way are tracked and
 * deleted before the login fixture is torn down.
 */
#pragma once

#include "platform/db/query.h"
#include "shell/form_registry.h"
#include "shell/menu_table.h"
#include "support/logintest.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

// One side of the payments: its windows, tables, the documents its lines settle and its words.
struct PaymentSide {
    const char* name;
    const char* handler;      // the main window's command that opens the list
    const char* code;         // "skd"
    const char* settledTable; // "sp_xschb"
    const char* settledWord;  // "出货"
    const char* money;        // "收"
    const char* numberPrefix; // "YS"

    // Builds a window class name from the side's code and a role: skd with gl gives Tsp_skdgl_frm.
    QString cls(const char* role) const {
        return QStringLiteral("Tsp_%1%2_frm").arg(QLatin1String(code), QLatin1String(role));
    }
    // For skd the header table is sp_skdb and the line table below is sp_skdjlb.
    QString header() const { return QStringLiteral("sp_%1b").arg(QLatin1String(code)); }
    QString lines() const { return QStringLiteral("sp_%1jlb").arg(QLatin1String(code)); }
    QString settled() const { return QString::fromLatin1(settledTable); }
    // The word is Chinese text in UTF-8, so reading it as Latin-1 like the table names would
    // garble it.
    QString word() const { return QString::fromUtf8(settledWord); }
};

inline const PaymentSide kReceived{"Received", "N700Click", "skd", "sp_xschb", "出货", "收", "YS"};
inline const PaymentSide kPaid{"Paid", "N703Click", "fkd", "sp_cgzhb", "进货", "付", "YF"};

// GoogleTest builds test names from this, so a side's name must be unique and hold only letters,
// digits or underscores.
inline std::string sideName(const ::testing::TestParamInfo<PaymentSide>& i) { return i.param.name; }

// A fresh database with the administrator logged in, documents to settle and payments entered
// straight into the tables.
class PaymentTest : public LoggedInTest, public ::testing::WithParamInterface<PaymentSide> {
protected:
    const PaymentSide& side() const { return GetParam(); }

    void TearDown() override {
        // A window that is already gone has a null QPointer, and deleting null does nothing. This
        // also covers a window listed twice because it was opened again while still current.
        for (const QPointer<QWidget>& w : m_windows)
            delete w;
        m_windows.clear();
        LoggedInTest::TearDown();
    }

    // A delivery or receipt to settle.
    void settledDoc(const QString& djbh, const QVariant& ze, const QVariant& yje,
                    const QString& sfsh = QStringLiteral("Y"), const QString& sfzf = QStringLiteral("N"),
                    const QString& wldwbh = QStringLiteral("W001")) {
        // Only the table name is put into the text; the values are bound, listed in the order of
        // the placeholders. The unit's name stays 甲单位 whichever wldwbh is passed.
        run(QStringLiteral("insert into %1 (djbh,kdrq,wldwbh,wldwmc,ze,yje,sfsh,sfzf) values "
                           "(:a,'2026-02-01 00:00:00',:b,'甲单位',:c,:d,:e,:f)")
                .arg(side().settled()),
            {djbh, wldwbh, ze, yje, sfsh, sfzf});
    }
    // Writes the header alone: no lines are added, and yje of the settled documents does not
    // change.
    void payment(const QString& djbh, double ze, const QString& sfsh = QStringLiteral("N"),
                 const QString& sfzf = QStringLiteral("N"),
                 const QString& kdrq = QStringLiteral("2026-03-01 00:00:00")) {
        run(QStringLiteral(
                "insert into %1 (djbh,kdrq,wldwbh,wldwmc,ze,sfsh,sfzf,czyxm,zffs,zhmc,ysdh,bz,jbrbh,jbrxm) "
                "values (:a,:b,'W001','甲单位',:c,:d,:e,'张三','现金','基本户','Y-1','','R1','李四')")
                .arg(side().header()),
            {djbh, kdrq, ze, sfsh, sfzf});
    }
    // The amounts are fixed at 500, 200 and the remaining 300, not read from the document. A test
    // that needs them to agree calls settledDoc with ze 500 and yje 200.
    void paymentLine(const QString& djbh, const QString& dh, const QVariant& bckje) {
        run(QStringLiteral("insert into %1 (djbh,dh,rq,ze,yje,wje,bckje,hsje,bz) values "
                           "(:a,:b,'2026-02-01 00:00:00',500,200,300,:c,0,'')")
                .arg(side().lines()),
            {djbh, dh, bckje});
    }
    // Returns the first column of the first row. No row and a NULL value both come back as empty
    // text.
    QString scalar(const QString& sql) {
        db::Query q;
        q.sql().add(sql);
        q.open();
        return q.isEmpty() ? QString() : q.value(0, 0).toString();
    }
    // A missing document also yields 0, so a zero alone does not prove that the row exists.
    double yje(const QString& djbh) {
        return scalar(QStringLiteral("select yje from %1 where djbh='%2'").arg(side().settled(), djbh)).toDouble();
    }
    // Joins both flags into one text, sfsh first: a payment inserted with the defaults reads NN.
    QString flags(const QString& djbh) {
        return scalar(QStringLiteral("select sfsh||sfzf from %1 where djbh='%2'").arg(side().header(), djbh));
    }

    // A window of the side's family, opened as the main menu or the list opens it.
    template <class T>
    T* open(const QString& className) {
        const shell::FormFactory* f = shell::findForm(className);
        EXPECT_NE(f, nullptr) << className.toStdString();
        if (!f) return nullptr;
        // Reuses the window that is currently open, if there is one, and creates one otherwise.
        // The cast gives null when the window is not a T.
        auto* w = qobject_cast<T*>(f->current() ? f->current() : f->create());
        EXPECT_NE(w, nullptr) << className.toStdString();
        if (!w) return nullptr;
        // Registers the window for deletion in TearDown, so the caller need not delete it.
        m_windows << w;
        w->show();
        return w;
    }
    // The list, through the main window's command.
    template <class T>
    T* openList() {
        const shell::FormCommandDef* c = shell::findFormCommand(QString::fromLatin1(side().handler));
        EXPECT_NE(c, nullptr);
        if (!c) return nullptr;
        // A mismatch is reported but does not stop the test; the class named by the command is the
        // one opened.
        EXPECT_EQ(QString::fromUtf16(c->formClass), side().cls("gl"));
        return open<T>(QString::fromUtf16(c->formClass));
    }

private:
    QList<QPointer<QWidget>> m_windows;
};
