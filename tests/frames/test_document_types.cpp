/*
 * Checks the table of document types from two sides: against literal values written here, and
 * against the schema of the database. The plain tests pin the order of the rows, the lookup by
 * code and the names derived from a code, and the parameterized test pins the confirmation
 * question that a type and a command give together. The schema test then walks the rows and
 * compares what each claims about partner, warehouses, line shape and rights with the columns and
 * right codes found in the database, which is why it alone uses the database fixture.
 */
#include "frames/document_types.h"
#include "support/dbfixture.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

using frames::DocumentType;
using frames::documentType;
using frames::documentTypes;

QSet<QString> columnsOf(const QString& table) {
    QSet<QString> out;
    for (const QString& c : column(QStringLiteral("select name from pragma_table_info('%1')").arg(table)))
        out.insert(c);
    return out;
}

TEST(DocumentTypesTest, OneRowPerTypeInTheOrderOfTheEnumeration) {
    // The position in this list is the expected enumerator value: cgdd is 0, cgzh is 1 and lyghd,
    // the last, is 23.
    const QStringList codes = {"cgdd", "cgzh",  "cghh", "xsch",  "xsdd", "xsbj", "xshh", "xsth",
                               "skd",  "fkd",   "qtrk", "qtck",  "spbs", "spby", "spdb", "sppd",
                               "jrd",  "jrghd", "jcd",  "jcghd", "hzd",  "zsd",  "lyd",  "lyghd"};
    // Fatal, because the loop indexes the table with the positions of this list and would run past
    // the end of a shorter one.
    ASSERT_EQ(documentTypes().size(), codes.size());
    for (int i = 0; i < codes.size(); ++i) {
        const frames::DocumentTypeRow& r = documentTypes()[i];
        EXPECT_EQ(int(r.type), i);
        EXPECT_EQ(r.code, codes[i]);
        // Compares addresses, so the lookup must return the row inside the table and not a copy of
        // it.
        EXPECT_EQ(frames::findDocumentType(codes[i]), &r);
    }
    // A known code with one letter added, so a lookup that matched only the prefix cgzh would be
    // caught.
    EXPECT_EQ(frames::findDocumentType(u"cgzhx"), nullptr);
}

TEST(DocumentTypesTest, NamesThatFollowARuleComeFromTheCode) {
    const frames::DocumentTypeRow& r = documentType(DocumentType::Cgzh);
    EXPECT_EQ(r.className(u"gl"), QStringLiteral("Tsp_cgzhgl_frm"));
    EXPECT_EQ(r.className(u"glupdate"), QStringLiteral("Tsp_cgzhglupdate_frm"));
    EXPECT_EQ(r.listLayout(2), QStringLiteral("table/cgzhgl2"));
    EXPECT_EQ(r.printLayout(), QStringLiteral("report/sp_cgzhgl.frf"));
    EXPECT_EQ(r.settingsPrefix(), QStringLiteral("cgzhgl_"));
    EXPECT_EQ(r.rights.settings, QStringLiteral("04a3f1l2z"));
}

struct QuestionCase {
    DocumentType type;
    frames::DocumentCommand command;
    const char* text;
};

class DocumentQuestionTest : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(DocumentQuestionTest, TheEffectGivesTheQuestion) {
    const QuestionCase& c = GetParam();
    EXPECT_EQ(documentType(c.type).question(c.command), QString::fromUtf8(c.text));
}

using C = frames::DocumentCommand;
// A reversal turns the direction round: Cgzh promises an increase (增加) on audit and a decrease
// (减少) on reverse audit. Spdb names both warehouses with opposite directions, Sppd only says that
// the stock changes, and Cgdd and Xsbj mention no stock or money at all.
INSTANTIATE_TEST_SUITE_P(
    Effects, DocumentQuestionTest,
    ::testing::Values(
        QuestionCase{DocumentType::Cgdd, C::Audit, "审核过后,单据将不能修改与删除,真的要审核吗?"},
        QuestionCase{DocumentType::Xsbj, C::Void, "作废过后,单据将不能反审,真的要作废吗?"},
        QuestionCase{DocumentType::Cgzh, C::Audit,
                     "审核过后,商品的库存数量将会相应的增加,单据将不能修改与删除,真的要审核吗?"},
        QuestionCase{DocumentType::Cgzh, C::ReverseAudit,
                     "反审过后,商品的库存数量将会相应的减少,单据将可以修改与删除,真的要反审吗?"},
        QuestionCase{DocumentType::Xsch, C::Void,
                     "作废过后,商品的库存数量将会相应的增加,单据将不能反审,真的要作废吗?"},
        QuestionCase{
            DocumentType::Spdb, C::Audit,
            "审核过后,出库仓库的库存数量将会相应的减少,入库仓库的库存数量将会相应的增加,单据将不能修改与删除,"
            "真的要审核吗?"},
        QuestionCase{
            DocumentType::Spdb, C::ReverseAudit,
            "反审过后,出库仓库的库存数量将会相应的增加,入库仓库的库存数量将会相应的减少,单据将可以修改与删除,"
            "真的要反审吗?"},
        QuestionCase{DocumentType::Sppd, C::Void,
                     "作废过后,商品的库存数量将会相应的变化,单据将不能反审,真的要作废吗?"},
        QuestionCase{DocumentType::Skd, C::Audit,
                     "审核过后,出货单号的已收金额将会相应的增加,单据将不能修改与删除,真的要审核吗?"},
        QuestionCase{DocumentType::Fkd, C::Void,
                     "作废过后,进货单号的已付金额将会相应的减少,单据将不能反审,真的要作废吗?"}));

class DocumentTypeSchemaTest : public DbTest {};

// Each row's claims hold against the tables the program creates.
TEST_F(DocumentTypeSchemaTest, EveryRowMatchesItsTables) {
    // A number code used twice would be stored once, leaving the set smaller than the table.
    const QSet<QString> numberCodes = [] {
        QSet<QString> s;
        for (const auto& r : documentTypes())
            s.insert(r.numberCode);
        return s;
    }();
    EXPECT_EQ(numberCodes.size(), documentTypes().size());
    for (const frames::DocumentTypeRow& r : documentTypes()) {
        SCOPED_TRACE(r.code.toStdString());
        const QSet<QString> header = columnsOf(r.headerTable), lines = columnsOf(r.lineTable);
        ASSERT_TRUE(header.contains(QStringLiteral("djbh")) && header.contains(QStringLiteral("sfsh")));
        ASSERT_TRUE(lines.contains(QStringLiteral("djbh")));
        // Comparing two booleans checks both directions: the column must exist when the row names
        // a partner and be absent when it names none.
        EXPECT_EQ(header.contains(QStringLiteral("wldwbh")), r.partner != frames::PartnerKind::None);
        EXPECT_EQ(header.contains(QStringLiteral("ckbh")), r.warehouses == frames::WarehouseRoles::One);
        EXPECT_EQ(header.contains(QStringLiteral("rkckbh")) && header.contains(QStringLiteral("ckckbh")),
                  r.warehouses == frames::WarehouseRoles::OutAndIn);
        switch (r.lines) {
        case frames::LineShape::Priced:
            EXPECT_TRUE(lines.contains(QStringLiteral("spbh")) && lines.contains(QStringLiteral("dj")));
            break;
        case frames::LineShape::QuantityOnly:
            EXPECT_TRUE(lines.contains(QStringLiteral("sl")) && !lines.contains(QStringLiteral("dj")));
            break;
        case frames::LineShape::Count:
            EXPECT_TRUE(lines.contains(QStringLiteral("pdsl")) && lines.contains(QStringLiteral("kcsl")));
            break;
        case frames::LineShape::Settlement:
            EXPECT_TRUE(lines.contains(QStringLiteral("yje")) && !lines.contains(QStringLiteral("spbh")));
            break;
        }
        const frames::DocumentRights& g = r.rights;
        for (const QString& code : {g.add, g.modify, g.remove, g.view, g.audit, g.reverseAudit, g.voidDoc, g.print,
                                    g.design, g.exportGrid, g.settings}) {
            // An empty code is skipped; any other must be found exactly once.
            if (code.isEmpty()) continue;
            EXPECT_EQ(column(QStringLiteral("select qxbh from sp_xtqxb where qxbh='%1'").arg(code)).size(), 1)
                << code.toStdString();
        }
    }
}

} // namespace
