/*
 * Seeds documents by SQL for the document type a test is parameterised with, then opens that
 * type's list window on them. Table names and the window class come from type(), so one test body
 * serves different types. A document is one header() call plus line() calls given the same djbh,
 * and stockOf() and flags() read back the results.
 */
#pragma once

#include "frames/document_list.h"
#include "frames/document_types.h"
#include "support/logintest.h"
#include "support/opened_windows.h"
#include "support/stock_checks.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>

// Documents of the parameter's type entered straight into its tables, in warehouse CK1, and its
// list as the program registers it.
class ListDocumentsTest : public LoggedInTest, public ::testing::WithParamInterface<frames::DocumentType> {
public:
    // The type's code names its runs ("jrd").
    static std::string typeName(const ::testing::TestParamInfo<frames::DocumentType>& i) {
        return frames::documentType(i.param).code.toStdString();
    }

protected:
    // Windows go first, while the database and the shared login records still exist; m_windows'
    // own destructor would run only after the base TearDown.
    void TearDown() override {
        m_windows.closeAll();
        LoggedInTest::TearDown();
    }

    static const frames::DocumentTypeRow& type() { return frames::documentType(GetParam()); }

    void header(const QString& djbh, const QString& sfsh = QStringLiteral("N"),
                const QString& sfzf = QStringLiteral("N")) {
        // Table names cannot be bound as parameters, so arg() puts them in; the values bind in
        // order to :a, :b, :c.
        run(QStringLiteral("insert into %1 (djbh,kdrq,ckbh,ckmc,sfsh,sfzf) "
                           "values (:a,'2026-03-01 00:00:00','CK1','甲库',:b,:c)")
                .arg(type().headerTable),
            {djbh, sfsh, sfzf});
    }
    void line(const QString& djbh, const QString& spbh, double sl) {
        // The product name derives from its code: "P1" is stored as "P1名".
        run(QStringLiteral("insert into %1 (djbh,spbh,spmc,sl) values (:a,:b,:c,:d)").arg(type().lineTable),
            {djbh, spbh, spbh + QStringLiteral("名"), sl});
    }
    void clearDocuments() {
        run(QStringLiteral("delete from %1").arg(type().headerTable), {});
        run(QStringLiteral("delete from %1").arg(type().lineTable), {});
        // Stock goes too, for every warehouse, not only CK1.
        run(QStringLiteral("delete from sp_spkcb"), {});
    }

    // The stock row of spbh in CK1 as "kcsl,rksl,cksl,qcsl", or "none".
    static QString stockOf(const QString& spbh) {
        return support::stockRow(spbh, QStringLiteral("CK1"), QStringLiteral("kcsl,rksl,cksl,qcsl"));
    }
    static QString flags(const QString& djbh) { return support::documentFlags(type().headerTable, djbh); }

    frames::DocumentListFrame* list() {
        return m_windows.open<frames::DocumentListFrame>(type().className(u"gl"));
    }

private:
    OpenedWindows m_windows;
};
