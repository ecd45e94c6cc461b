/*
 * Drives the lists of three stock documents, transfers (Spdb), losses (Spbs) and surpluses (Spby),
 * through their button handlers and checks the effect on stock, flags, messages, windows and
 * print. A test usually writes a header and lines with the fixture's helpers, opens a list on that
 * number, calls handlers and reads the result back with stock, flags and scalar. The shared
 * recorder rec both supplies the answers to questions and keeps the texts shown, so answers are
 * queued before a handler runs and old texts are cleared before a comparison. The handlers work on
 * the list's current record, which is why tests locate a number before switching documents.
 */
#include "transfer_fixture.h"
#include "support/pdf_text.h"

#include "frames/rights.h"
#include "platform/report/report.h"
#include "shell/sp_main.h"
#include "support/opens_once.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QMdiArea>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <optional>

namespace {

using frames::DocumentListFrame;

class TransferListsTest : public StockDocumentsTest {
protected:
    // Runs a command of the list on its current document, answering its question Yes.
    void command(DocumentListFrame& l, char c) {
        // The answer has to be waiting before the click, because the handler asks its question
        // while it runs.
        rec->answerYes();
        if (c == 'S') l.SpeedButton6Click(); // 审核
        if (c == 'X') l.SpeedButton7Click(); // 反审
        if (c == 'R') l.SpeedButton8Click(); // 作废
        // Drops the question just shown, so texts from one command do not mix with what a test
        // compares later. A test that wants to check the question must call the handler itself.
        rec->clear();
    }
};

// A stock row before the actions; an unset total is stored as NULL.
struct Row {
    const char *spbh, *ckbh;
    // kcsl must be set in each row, since the insert dereferences it without a check; only rksl
    // and cksl may be left unset.
    std::optional<double> kcsl, rksl, cksl;
};

// The postings of the three effects, the quantity mask at two decimals.
TEST_F(TransferListsTest, PostingsMoveTheirOwnColumnsRoundedByTheQuantityMask) {
    // In the rounding case the stored 10.126 becomes 10.13 and the line's 1.004 becomes 1.00,
    // which leaves 9.13. Rounding only the difference, 9.122, would give 9.12, so the case tells
    // the two apart. The next case shows that a total the posting does not touch keeps its stored
    // form: A's NULL rksl stays null and B's cksl stays 1.006.
    struct Case {
        const char* name;
        DocumentType type;
        // Product and quantity of each line. A product may appear twice: quantities 1 and 2 of P1
        // end in a single stock row at -3, so the second line must build on the row the first one
        // made.
        QList<QPair<const char*, double>> lines;
        QList<Row> before;
        const char* actions;                      // S audit, X reverse audit, R void, in order
        // Values are compared as text, with "null" standing for a stored NULL, so null and 0 count
        // as different results.
        QList<QPair<QString, QStringList>> after; // "spbh/ckbh": kcsl rksl cksl qcsl
    } cases[] = {
        {"transfer into empty warehouses",
         DocumentType::Spdb,
         {{"P1", 5}},
         {},
         "S",
         {{"P1/A", {"-5", "0", "5", "0"}}, {"P1/B", {"5", "5", "0", "0"}}}},
        {"transfer and back",
         DocumentType::Spdb,
         {{"P1", 5}},
         {},
         "SX",
         {{"P1/A", {"0", "0", "0", "0"}}, {"P1/B", {"0", "0", "0", "0"}}}},
        {"transfer rounds both operands",
         DocumentType::Spdb,
         {{"P1", 1.004}},
         {{"P1", "A", 10.126, 0, 2}},
         "S",
         {{"P1/A", {"9.13", "0", "3", "0"}}, {"P1/B", {"1", "1", "0", "0"}}}},
        {"transfer leaves the other totals as stored",
         DocumentType::Spdb,
         {{"P1", 1}},
         {{"P1", "A", 4, std::nullopt, 0}, {"P1", "B", 0, 0, 1.006}},
         "S",
         {{"P1/A", {"3", "null", "1", "0"}}, {"P1/B", {"1", "1", "1.006", "0"}}}},
        {"loss out and voided back",
         DocumentType::Spbs,
         {{"P1", 3}},
         {{"P1", "A", 10, 0, 0}},
         "S",
         {{"P1/A", {"7", "0", "3", "0"}}}},
        {"loss voided",
         DocumentType::Spbs,
         {{"P1", 3}},
         {{"P1", "A", 10, 0, 0}},
         "SR",
         {{"P1/A", {"10", "0", "0", "0"}}}},
        {"surplus into no row", DocumentType::Spby, {{"P1", 2}}, {}, "S", {{"P1/A", {"2", "2", "0", "0"}}}},
        {"loss of one product on two lines",
         DocumentType::Spbs,
         {{"P1", 1}, {"P1", 2}},
         {},
         "S",
         {{"P1/A", {"-3", "0", "3", "0"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stock is emptied for each case, because the row count at the end of the loop covers the
        // whole table.
        run(QStringLiteral("delete from sp_spkcb"), {});
        // An unset total is bound as -1 and nullif turns it into NULL. A case therefore cannot
        // start with a real total of -1.
        for (const Row& r : c.before)
            run(QStringLiteral("insert into sp_spkcb (spbh,ckbh,kcsl,qcsl,rksl,cksl) "
                               "values (:a,:b,:c,0,nullif(:d,-1),nullif(:e,-1))"),
                {QString::fromLatin1(r.spbh), QString::fromLatin1(r.ckbh), *r.kcsl, r.rksl.value_or(-1),
                 r.cksl.value_or(-1)});
        // The number is built from the first 12 characters of the case name, and the loop removes
        // no headers. New case names must differ within those characters: "transfer and" and
        // "transfer int" do.
        const QString djbh = QStringLiteral("D-") + QString::fromUtf8(c.name).left(12);
        header(c.type, djbh);
        for (const auto& [spbh, sl] : c.lines)
            line(c.type, djbh, QString::fromLatin1(spbh), sl);
        DocumentListFrame* l = list(c.type, djbh);
        ASSERT_NE(l, nullptr);
        // Runs the letters from left to right, so "SR" audits and then voids. The document is
        // located again each time, since a command acts on whatever record is current.
        for (const char* a = c.actions; *a; ++a) {
            ASSERT_TRUE(l->ADOQuery1->locate(QStringLiteral("djbh"), djbh));
            command(*l, *a);
        }
        for (const auto& [where, values] : c.after) {
            const QStringList key = where.split(QLatin1Char('/'));
            EXPECT_EQ(stock(key[0], key[1]), values) << where.toStdString();
        }
        // Catches rows that no expectation names, for example a loss that also posted to a second
        // warehouse.
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from sp_spkcb")), QString::number(c.after.size()));
        delete l;
    }
}

// The questions name what each effect does to stock.
TEST_F(TransferListsTest, EachCommandAsksItsEffectsQuestion) {
    header(DocumentType::Spdb, QStringLiteral("KB1"));
    header(DocumentType::Spbs, QStringLiteral("KS1"));
    header(DocumentType::Spby, QStringLiteral("KY1"));
    // One document of each type is enough for all its questions. The documents have no lines, so
    // only the wording and the flags are under test here.
    struct Case {
        DocumentType type;
        const char *djbh, *audit, *reverse, *voided;
    } cases[] = {
        {DocumentType::Spdb, "KB1",
         "审核过后,出库仓库的库存数量将会相应的减少,入库仓库的库存数量将会相应的增加,单据将不能修改与删除,"
         "真的要审核吗?",
         "反审过后,出库仓库的库存数量将会相应的增加,入库仓库的库存数量将会相应的减少,单据将可以修改与删除,"
         "真的要反审吗?",
         "作废过后,出库仓库的库存数量将会相应的增加,入库仓库的库存数量将会相应的减少,单据将不能反审,"
         "真的要作废吗?"},
        {DocumentType::Spbs, "KS1", "审核过后,商品的库存数量将会相应的减少,单据将不能修改与删除,真的要审核吗?",
         "反审过后,商品的库存数量将会相应的增加,单据将可以修改与删除,真的要反审吗?",
         "作废过后,商品的库存数量将会相应的增加,单据将不能反审,真的要作废吗?"},
        {DocumentType::Spby, "KY1", "审核过后,商品的库存数量将会相应的增加,单据将不能修改与删除,真的要审核吗?",
         "反审过后,商品的库存数量将会相应的减少,单据将可以修改与删除,真的要反审吗?",
         "作废过后,商品的库存数量将会相应的减少,单据将不能反审,真的要作废吗?"},
    };
    for (const Case& c : cases) {
        DocumentListFrame* l = list(c.type, QString::fromLatin1(c.djbh));
        ASSERT_NE(l, nullptr);
        rec->clear();
        // Four answers for four clicks: audit, reverse audit, audit again, void. The second audit
        // is needed because a void is refused on a document that is not audited.
        rec->answerYes(4);
        l->SpeedButton6Click();
        l->SpeedButton7Click();
        l->SpeedButton6Click();
        l->SpeedButton8Click();
        EXPECT_EQ(rec->texts(), (QStringList{QString::fromUtf8(c.audit), QString::fromUtf8(c.reverse),
                                             QString::fromUtf8(c.audit), QString::fromUtf8(c.voided)}));
        // The first letter is the audit flag and the second the void flag. A void leaves the audit
        // flag set, so the end state is YY and not NY.
        EXPECT_EQ(flags(c.type, QString::fromLatin1(c.djbh)), QStringLiteral("YY"));
    }
}

// A count still open on one of the document's warehouses stops all three commands.
TEST_F(TransferListsTest, AnOpenStockCountOfItsWarehousesRefusesEveryCommand) {
    const QString transfer = QStringLiteral(
        "出库仓库或入库仓库的盘点资料有些没有审核,请先到商品盘点管理界面审核这些资料,不要的请删除!");
    const QString one = QStringLiteral(
        "此仓库的盘点资料有些没有审核,请先到商品盘点管理界面审核这些资料,不要的请删除!");
    // A transfer takes from A and brings into B, so an open count on either stops it, while one on
    // C does not. A loss or surplus only touches A, so a count on B leaves the loss free to be
    // audited. Reverse audit and void start from sfsh Y, as they need an audited document.
    struct Case {
        DocumentType type;
        const char *countOf, *sfsh;
        char action;
        bool refused;
    } cases[] = {
        {DocumentType::Spdb, "B", "N", 'S', true}, {DocumentType::Spdb, "B", "Y", 'R', true},
        {DocumentType::Spdb, "A", "Y", 'X', true}, {DocumentType::Spdb, "C", "N", 'S', false},
        {DocumentType::Spbs, "A", "N", 'S', true}, {DocumentType::Spbs, "B", "N", 'S', false},
        {DocumentType::Spby, "A", "Y", 'X', true}, {DocumentType::Spby, "C", "Y", 'R', false},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The trace shows the value before the increment below, so trace 0 belongs to document G1.
        SCOPED_TRACE(n);
        // Removes the previous case's count, which would otherwise still block this one and would
        // also share the number KP1.
        run(QStringLiteral("delete from sp_sppdb"), {});
        run(QStringLiteral("delete from sp_spkcb"), {});
        // sfsh 'N' marks the count as not yet audited, the state that holds up the commands.
        run(QStringLiteral("insert into sp_sppdb (djbh,ckbh,sfsh) values ('KP1',:a,'N')"),
            {QString::fromLatin1(c.countOf)});
        const QString djbh = QStringLiteral("G%1").arg(++n);
        header(c.type, djbh, QString::fromLatin1(c.sfsh));
        line(c.type, djbh, QStringLiteral("P1"), 2);
        DocumentListFrame* l = list(c.type, djbh);
        ASSERT_NE(l, nullptr);
        rec->clear();
        rec->answerYes();
        if (c.action == 'S') l->SpeedButton6Click();
        if (c.action == 'X') l->SpeedButton7Click();
        if (c.action == 'R') l->SpeedButton8Click();
        if (c.refused) {
            // The refusal has to be the only text, which proves the handler stops before it asks
            // its question. The queued Yes would let it post if it went on.
            EXPECT_EQ(rec->texts(), QStringList{c.type == DocumentType::Spdb ? transfer : one});
            EXPECT_EQ(flags(c.type, djbh), QString::fromLatin1(c.sfsh) + QStringLiteral("N"));
            EXPECT_EQ(scalar(QStringLiteral("select count(*) from sp_spkcb")), QStringLiteral("0"));
        } else {
            EXPECT_EQ(rec->texts().size(), 1); // the question alone
            // Any change of flags will do here, since the cases differ: an audit turns NN into YN,
            // a void turns YN into YY.
            EXPECT_NE(flags(c.type, djbh), QString::fromLatin1(c.sfsh) + QStringLiteral("N"));
        }
        delete l;
    }
}

// A line that cannot be posted undoes the lines before it and the flags.
TEST_F(TransferListsTest, AFailingSecondLineLeavesStockAndFlagsAsTheyWere) {
    // The trigger fires on inserts only, so P2 must have no stock row yet. In SQLite, raise(abort)
    // undoes just the failing statement; the row already written for P1 goes away only if the
    // command rolls back its whole transaction.
    run(QStringLiteral("create trigger no_p2 before insert on sp_spkcb when new.spbh='P2' "
                       "begin select raise(abort,'refused'); end"),
        {});
    for (DocumentType t : kStockTypes) {
        SCOPED_TRACE(rowOf(t).code.toStdString());
        const QString djbh = rowOf(t).numberCode + QStringLiteral("9");
        header(t, djbh);
        // P1 comes first so that something has been posted by the time P2 fails. With the lines
        // swapped, the test could pass without any rollback.
        line(t, djbh, QStringLiteral("P1"), 1);
        line(t, djbh, QStringLiteral("P2"), 1);
        DocumentListFrame* l = list(t, djbh);
        ASSERT_NE(l, nullptr);
        rec->clear();
        rec->answerYes();
        l->SpeedButton6Click();
        // Text 0 is the audit question and text 1 the error. value() gives an empty string when
        // there is no second text, so the check fails without an out-of-range access.
        EXPECT_EQ(rec->texts().value(1), QStringLiteral("保存商品编号P2时出现错误!"));
        EXPECT_EQ(flags(t, djbh), QStringLiteral("NN"));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from sp_spkcb")), QStringLiteral("0"));
        delete l;
    }
}

// What the flags allow: no void before audit, no reverse audit, modify or delete after a void, no delete
// while approved.
TEST_F(TransferListsTest, TheFlagsRefuseVoidReverseAndDeleteInTheirStates) {
    for (DocumentType t : kStockTypes) {
        SCOPED_TRACE(rowOf(t).code.toStdString());
        const QString n = rowOf(t).numberCode;
        // Three states side by side: number 1 is new, number 2 is audited and voided, number 3 is
        // audited only and has a line.
        header(t, n + QStringLiteral("1"));
        header(t, n + QStringLiteral("2"), QStringLiteral("Y"), QStringLiteral("Y"));
        header(t, n + QStringLiteral("3"), QStringLiteral("Y"));
        line(t, n + QStringLiteral("3"), QStringLiteral("P1"), 1);
        DocumentListFrame* l = list(t, n + QStringLiteral("1"));
        ASSERT_NE(l, nullptr);
        // No answers are queued for the clicks that follow, because each must end in a refusal
        // without asking anything.
        rec->clear();
        l->SpeedButton8Click();
        ASSERT_TRUE(l->ADOQuery1->locate(QStringLiteral("djbh"), n + QStringLiteral("2")));
        l->SpeedButton7Click();
        l->SpeedButton3Click();
        l->SpeedButton4Click();
        ASSERT_TRUE(l->ADOQuery1->locate(QStringLiteral("djbh"), n + QStringLiteral("3")));
        l->SpeedButton4Click();
        // The order follows the clicks: void on number 1, then reverse audit, modify and delete on
        // number 2, then delete on number 3. Modify and delete on the voided document give the
        // "audited" wording because its audit flag is still Y.
        EXPECT_EQ(rec->texts(),
                  (QStringList{QStringLiteral("此单据还没有审核,不能作废,如不需要请直接删除!"),
                               QStringLiteral("此单据已经作废,不能进行反审操作!"),
                               QStringLiteral("审核过的单据不能修改!"), QStringLiteral("审核过的单据不能删除!"),
                               QStringLiteral("审核过的单据不能删除!")}));
        // After its reverse audit it can go, lines and all.
        command(*l, 'X');
        // The delete works on the current record, so number 3 is looked up again after the reverse
        // audit.
        ASSERT_TRUE(l->ADOQuery1->locate(QStringLiteral("djbh"), n + QStringLiteral("3")));
        rec->answerYes();
        l->SpeedButton4Click();
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from %1 where djbh=:a").arg(rowOf(t).headerTable),
                         {n + QStringLiteral("3")}),
                  QStringLiteral("0"));
        // Counts the whole line table without a filter, which works because number 3 is the one
        // document here that was given a line.
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from %1").arg(rowOf(t).lineTable)), QStringLiteral("0"));
        delete l;
    }
}

// The commands follow the operator's rights codes of the type.
TEST_F(TransferListsTest, TheAuditButtonFollowsTheTypesRightsCode) {
    for (DocumentType t : kStockTypes) {
        const QString code = rowOf(t).rights.audit;
        // State 1 disables the audit button, while 2 and 3 both enable it.
        for (const char* state : {"1", "2", "3"}) {
            // The rights string holds the audit code alone, for example the code followed by
            // "_2/". That is why SpeedButton2, which opens the new editor, must stay disabled in
            // all three states. The login comes before the list is made, as the buttons are
            // checked right after.
            login(QStringLiteral("00001"), QStringLiteral("王五"),
                  code + QStringLiteral("_") + state + QStringLiteral("/"));
            DocumentListFrame* l = list(t);
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->SpeedButton6->isEnabled(), QLatin1String(state) != QLatin1String("1"))
                << code.toStdString() << state;
            EXPECT_FALSE(l->SpeedButton2->isEnabled());
            EXPECT_EQ(l->SpeedButton6->text(), QStringLiteral("审核&S"));
            delete l;
        }
    }
}

// Each list shows its own columns and menus and opens its own windows; a document saved in the
// new editor it opens is current in the list at once.
TEST_F(TransferListsTest, EachListShowsItsColumnsAndOpensItsWindows) {
    struct Case {
        DocumentType type;
        const char *caption, *warehouses, *layout, *name, *date;
    } cases[] = {
        {DocumentType::Spdb, "商品调拨管理", "ckckmc=出库仓库,rkckmc=入库仓库", "spdbgl", "商品调拨", "调拨日期"},
        {DocumentType::Spbs, "商品报损管理", "ckmc=出库仓库", "spbsgl", "商品报损", "报损日期"},
        {DocumentType::Spby, "商品报溢管理", "ckmc=入库仓库", "spbygl", "商品报溢", "报溢日期"}};
    for (const Case& c : cases) {
        const frames::DocumentTypeRow& row = rowOf(c.type);
        SCOPED_TRACE(row.code.toStdString());
        DocumentListFrame* l = list(c.type);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->windowTitle(), QString::fromUtf8(c.caption));
        QStringList header, warehouses;
        for (const auto& col : l->DBGridEh1->columns()) {
            // Matching on "ckmc" finds the single warehouse column of losses and surpluses as well
            // as ckckmc and rkckmc of transfers, since both of those end in it. The joined text
            // then checks fields, titles and order at once.
            header << col.fieldName;
            if (col.fieldName.contains(QStringLiteral("ckmc"))) warehouses << col.fieldName + "=" + col.title;
        }
        EXPECT_EQ(warehouses.join(QLatin1Char(',')), QString::fromUtf8(c.warehouses));
        EXPECT_EQ(header.first(), QStringLiteral("djbh"));
        EXPECT_EQ(l->DBGridEh1->columnByField(QStringLiteral("kdrq"))->title, QString::fromUtf8(c.date));
        QStringList lines;
        for (const auto& col : l->DBGridEh2->columns())
            lines << col.fieldName;
        EXPECT_EQ(lines.join(QLatin1Char(',')), QStringLiteral("spbh,spmc,spgg,spflmc,spdwmc,sl,dj,je,sptxm,bz"));
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(l->N1->text(), name + QStringLiteral("打印"));
        EXPECT_EQ(l->N3->text(), name + QStringLiteral("设计"));
        ASSERT_NE(l->SpeedButton10, nullptr);
        EXPECT_EQ(l->N4->text(), name + QStringLiteral("列表"));
        EXPECT_EQ(l->N6->text(), name + QStringLiteral("商品信息"));
        const QString layout = QString::fromLatin1(c.layout);
        EXPECT_EQ(l->descriptor().headerLayout, QStringLiteral("table/") + QString::fromLatin1(c.layout) + "1");
        EXPECT_EQ(l->descriptor().lineLayout, QStringLiteral("table/") + QString::fromLatin1(c.layout) + "2");
        EXPECT_EQ(l->descriptor().reportFile,
                  QStringLiteral("report/sp_") + QString::fromLatin1(c.layout) + ".frf");

        QStringList shown;
        QString saved;
        // Called for each modal window the list opens. It notes the class name, and only an editor
        // in New mode is filled in and saved; the update editor and the sz window are just
        // recorded. The lambda captures locals of this loop pass by reference.
        rec->onModal([&](QDialog* d) {
            shown << QString::fromLatin1(d->metaObject()->className());
            if (auto* e = qobject_cast<frames::DocumentEditorFrame*>(d);
                e && e->descriptor().mode == frames::EditorMode::New) {
                e->show();
                setWarehouses(*e, QStringLiteral("甲仓"), QStringLiteral("乙仓"));
                addLine(*e, QStringLiteral("P1"));
                type(*e, 0, "sl", QStringLiteral("2"));
                // The number is taken over only when the save succeeds, so an empty saved means
                // failure, and the assertion below then prints the recorded messages.
                if (e->SpeedButton2Click()) saved = e->Edit6->text();
            }
            return int(QDialog::Rejected);
        });
        l->SpeedButton2Click();
        ASSERT_FALSE(saved.isEmpty()) << rec->texts().join(QLatin1Char('|')).toStdString();
        // The new document must be the current record without a locate by the test, and the line
        // set must already show its one line.
        EXPECT_EQ(l->ADOQuery1->fieldByName("djbh").asString(), saved);
        EXPECT_EQ(l->ClientDataSet1->recordCount(), 1);
        l->SpeedButton3Click();
        l->SpeedButton12Click();
        // Removes the callback before shown and saved go out of scope, as it refers to both.
        rec->onModal({});
        EXPECT_EQ(shown, (QStringList{"Tsp_" + layout + "add_frm", "Tsp_" + layout + "update_frm",
                                      "Tsp_" + layout + "sz_frm"}));
        delete l;
    }
}

// The printed document names its number, its warehouses, its lines and its total in words.
TEST_F(TransferListsTest, ThePrintedDocumentShowsNumberWarehousesLinesAndTotal) {
    header(DocumentType::Spdb, QStringLiteral("KB2503010001"));
    // The lines come to 3 x 2.5 = 7.5 and 1 x 4 = 4, together 11.5, which is 壹拾壹元伍角 in words.
    // Neither line alone gives that text, so it proves that both are summed.
    line(DocumentType::Spdb, QStringLiteral("KB2503010001"), QStringLiteral("P1"), 3, 2.5);
    line(DocumentType::Spdb, QStringLiteral("KB2503010001"), QStringLiteral("P2"), 1, 4);
    header(DocumentType::Spbs, QStringLiteral("KS2503010001"));
    // 2 x 1 = 2, printed as 贰元, a whole amount with no 角 part.
    line(DocumentType::Spbs, QStringLiteral("KS2503010001"), QStringLiteral("P3"), 2, 1);
    DocumentListFrame* l = list(DocumentType::Spdb, QStringLiteral("KB2503010001"));
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(l->preparePrint());
    const QString text = support::pdfText(*l->frReport1);
    // The product names are checked rather than the codes, so the print has to carry the joined
    // name of each line. A transfer must show both warehouses, the loss below just one.
    for (const char* part : {"KB2503010001", "甲仓", "乙仓", "P1名", "P2名", "壹拾壹元伍角", "商品调拨单"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    DocumentListFrame* loss = list(DocumentType::Spbs, QStringLiteral("KS2503010001"));
    ASSERT_TRUE(loss->preparePrint());
    const QString lossText = support::pdfText(*loss->frReport1);
    for (const char* part : {"KS2503010001", "甲仓", "P3名", "贰元", "商品报损单"})
        EXPECT_TRUE(lossText.contains(QString::fromUtf8(part))) << part << "\n" << lossText.toStdString();
}

// No menu item opens the transfers and losses, and the surplus item stays hidden: their handlers do.
TEST_F(TransferListsTest, TheMainWindowsHandlersOpenEachListOnce) {
    struct Case {
        const char *handler, *className, *caption;
    } cases[] = {{"N624Click", "Tsp_spdbgl_frm", "商品调拨管理"},
                 {"N627Click", "Tsp_spbsgl_frm", "商品报损管理"},
                 {"N630Click", "Tsp_spbygl_frm", "商品报溢管理"}};
    auto main = std::make_unique<Tsp_main_frm>();
    main->show();
    EXPECT_FALSE(main->menuItem(QStringLiteral("N48"))->isVisible()); // the surplus submenu
    for (const Case& c : cases) {
        // The handlers are called by name through the meta-object system, so each must stay a slot
        // or be marked Q_INVOKABLE. invokeMethod returns false when it finds no such method, and a
        // renamed handler fails here at run time instead of at compile time.
        support::expectOpensOnce(
            [&] { EXPECT_TRUE(QMetaObject::invokeMethod(main.get(), c.handler)) << c.handler; }, c.className,
            c.caption);
    }
    // Three subwindows for three handlers: opening one list does not close or replace another.
    EXPECT_EQ(main->MDIClient->subWindowList().size(), 3);
    main.reset();
    // Objects released with deleteLater wait for an event loop, which does not run here, so their
    // delete events are sent by hand. Several rounds are made because destroying one object can
    // post the deletion of another.
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
