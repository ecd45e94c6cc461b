#include "support/list_documents.h"

#include "frames/document_list.h"

#include <gtest/gtest.h>

#include <vector>

// The lists of the documents that move the stock of one warehouse, every type a run.
namespace {

using frames::DocumentListFrame;
using frames::DocumentType;

class StockListTest : public ListDocumentsTest {};

// Approval posts line by line in one transaction: a line that fails takes back the lines before.
TEST_P(StockListTest, AFailureAtTheSecondLineLeavesStockAndFlags) {
    struct Line {
        const char* spbh;
        double sl;
    };
    struct Case {
        const char* what;
        const char* trigger; // refuses the second line's posting
        const char* stocked; // the product with a stock row before, of kcsl, rksl, cksl
        double kcsl, rksl, cksl;
        std::vector<Line> lines;
        const char* failed; // the product named in the message
        const char* before; // the stocked product's row after: "kcsl,rksl,cksl,qcsl"
    } cases[] = {
        {"the second posting of a product",
         "before update on sp_spkcb when abs(old.kcsl-5.678)>0.001",
         "P",
         5.678,
         1,
         1,
         {{"P", 3}, {"P", 1.234}},
         "P",
         "5.678,1,1,0"},
        {"a new stock row for the second product",
         "before insert on sp_spkcb when new.spbh='B'",
         "A",
         10,
         10,
         0,
         {{"A", 2}, {"B", 3}},
         "B",
         "10,10,0,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearDocuments();
        run(QStringLiteral("drop trigger if exists refuse"), {});
        run(QStringLiteral("create trigger refuse %1 begin select raise(abort,'refused'); end")
                .arg(QString::fromLatin1(c.trigger)),
            {});
        run(QStringLiteral("insert into sp_spkcb (spbh,ckbh,kcsl,rksl,cksl,qcsl) values (:a,'CK1',:b,:c,:d,0)"),
            {QString::fromLatin1(c.stocked), c.kcsl, c.rksl, c.cksl});
        header(QStringLiteral("D1"));
        for (const Line& l : c.lines)
            line(QStringLiteral("D1"), QString::fromLatin1(l.spbh), l.sl);
        DocumentListFrame* w = list();
        ASSERT_NE(w, nullptr);
        rec->clear();
        rec->answerYes();
        w->SpeedButton6Click();
        EXPECT_EQ(rec->lastText(), QStringLiteral("保存商品编号%1时出现错误!").arg(QString::fromLatin1(c.failed)));
        EXPECT_EQ(stockOf(QString::fromLatin1(c.stocked)), QString::fromLatin1(c.before));
        EXPECT_EQ(flags(QStringLiteral("D1")), QStringLiteral("NN/"));
        EXPECT_EQ(w->ADOQuery1->fieldByName("sfsh").asString(), QStringLiteral("N"));
        EXPECT_FALSE(conn->inTransaction());
        delete w;
    }
}

INSTANTIATE_TEST_SUITE_P(Types, StockListTest,
                         ::testing::Values(DocumentType::Jrd, DocumentType::Hzd, DocumentType::Zsd,
                                           DocumentType::Lyd, DocumentType::Lyghd, DocumentType::Qtrk,
                                           DocumentType::Qtck),
                         ListDocumentsTest::typeName);

} // namespace
