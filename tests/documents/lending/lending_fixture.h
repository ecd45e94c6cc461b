/*
 * Gives lending tests their stored documents, the names belonging to each document type and
 * windows that close themselves. Headers and lines are inserted with plain SQL and meet through
 * the document number, so a test calls header() and line() with the same type and number before it
 * opens a window. Table names come from the program's own type row, while codes and captions are
 * also written out here, so that a test doesn't check the program against itself. TearDown closes
 * the windows before the base fixture goes.
 */
#pragma once

#include "documents/lending/lending_documents.h"
#include "shell/form_registry.h"
#include "support/logintest.h"
#include "support/opened_windows.h"
#include "support/stock_checks.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

// Lending documents entered straight into their tables, in warehouse CK1 "主仓", and the
// windows the tests open.
class LendingTest : public LoggedInTest {
protected:
    using LendingType = lending::LendingType;
    // Tests loop over this list, so a new type needs an entry here and a branch in written().
    static constexpr LendingType kTypes[] = {LendingType::ReturnBorrowed, LendingType::LendOut,
                                             LendingType::ReturnLent};

    void TearDown() override {
        m_windows.closeAll();
        LoggedInTest::TearDown();
    }

    static const frames::DocumentTypeRow& row(LendingType t) { return lending::lendingRow(t); }
    static QString headerTable(LendingType t) { return row(t).headerTable; }
    static QString lineTable(LendingType t) { return row(t).lineTable; }
    static std::string name(LendingType t) { return row(t).code.toStdString(); }

    // What each type shows and stores, written out: its code, its name and its warehouse's caption.
    struct Written {
        const char *code, *name, *warehouse;
    };
    static Written written(LendingType t) {
        // There is no default branch. A value without a case falls through to the empty strings at
        // the end, which match no caption or class name.
        switch (t) {
        case LendingType::ReturnBorrowed:
            return {"jrghd", "借入归还单", "出库仓库"};
        case LendingType::LendOut:
            return {"jcd", "借出单", "出库仓库"};
        case LendingType::ReturnLent:
            return {"jcghd", "借出归还单", "入库仓库"};
        }
        return {"", "", ""};
    }
    static QString typeName(LendingType t) { return QString::fromUtf8(written(t).name); }
    static QString warehouseCaption(LendingType t) { return QString::fromUtf8(written(t).warehouse); }
    // "jcdgl_": the key prefix of its entry settings.
    static QString settingsPrefix(LendingType t) { return QString::fromLatin1(written(t).code) + "gl_"; }
    // "Tsp_jcdglupdate_frm" for role "glupdate".
    static QString classOf(LendingType t, const char* role) {
        return QStringLiteral("Tsp_%1%2_frm").arg(QLatin1String(written(t).code), QLatin1String(role));
    }

    // Just the number and the two flags vary. The other columns are fixed texts that tests can
    // look for, and both flags start as N.
    void header(LendingType t, const QString& djbh, const QString& sfsh = QStringLiteral("N"),
                const QString& sfzf = QStringLiteral("N")) {
        run(QStringLiteral(
                "insert into %1 (djbh,kdrq,ckbh,ckmc,wldwbh,wldwmc,dz,dh,cz,lxr_xm,lxr_bm,lxr_lxdh,hsl,"
                "jbrxm,czyxm,bz,sfsh,sfzf) values (:a,'2026-03-01 00:00:00','CK1','主仓','W001',"
                "'甲单位','东路1号','021-1','021-2','李联','采购部','139','17','王五','张三','备用',:b,:c)")
                .arg(headerTable(t)),
            {djbh, sfsh, sfzf});
    }
    // The amount is worked out here as sl * dj, 3 at 2.5 giving 7.5, so lines agree with
    // themselves. With the default price of 1 the amount equals the quantity.
    void line(LendingType t, const QString& djbh, const QString& spbh, double sl, double dj = 1) {
        run(QStringLiteral("insert into %1 (djbh,spbh,spmc,sl,dj,je) values (:a,:b,:c,:d,:e,:f)")
                .arg(lineTable(t)),
            {djbh, spbh, spbh + QStringLiteral("名"), sl, dj, sl * dj});
    }
    // The stock row of spbh in CK1 as "kcsl,cksl,rksl,qcsl", or "none".
    static QString stockOf(const QString& spbh) {
        return support::stockRow(spbh, QStringLiteral("CK1"), QStringLiteral("kcsl,cksl,rksl,qcsl"));
    }
    static QString flags(LendingType t, const QString& djbh) {
        return support::documentFlags(headerTable(t), djbh);
    }
    static QString scalar(const QString& sql) { return support::scalar(sql); }

    template <class T>
    T* open(const QString& className) {
        // The opened window belongs to m_windows, so a test must not delete it.
        return m_windows.open<T>(className);
    }

private:
    OpenedWindows m_windows;
};
