/*
 * These tests check the payment list window: approving, taking approval back, voiding, deleting
 * and printing stored payments. Rows are written straight to the tables, the window is opened on
 * them, and its button handlers are called with answers queued in the recorder. The results are
 * then read from the database, mainly yje, the settled amount of a source document, and the two
 * flags of the payment. Several tests change the tables after the window has loaded, or block a
 * write with a trigger, to show that the stored state decides and that a failure leaves no partial
 * change.
 */
#include "payments.h"

#include "frames/document_list.h"
#include "frames/grid_window.h"
#include "frames/rights.h"
#include "platform/report/report.h"
#include "shell/sp_public_unit.h"
#include "support/pictures.h"
#include "support/told.h"

#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using frames::DocumentListFrame;

class PaymentListTest : public PaymentTest {
protected:
    // Delivery (or receipt) D1 of 500 with 200 settled, and payment P1 of two lines on it.
    DocumentListFrame* twoLines() {
        // Everything is inserted before the window opens, so the list has P1 loaded from the
        // start.
        settledDoc(QStringLiteral("D1"), 500, 200);
        payment(QStringLiteral("P1"), 200);
        paymentLine(QStringLiteral("P1"), QStringLiteral("D1"), 120);
        paymentLine(QStringLiteral("P1"), QStringLiteral("d1"), 80); // the number ignores letter case
        return openList<DocumentListFrame>();
    }
    // Builds the message expected when settling a line fails; dh is the number of the document
    // that could not be updated.
    QString lineFailure(const QString& dh) const {
        return QStringLiteral("保存%1单号%2时出现错误!").arg(side().word(), dh);
    }
};

TEST_P(PaymentListTest, ListShowsThePaymentsAndTheDocumentsTheySettle) {
    auto* w = twoLines();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("%1款单管理").arg(QString::fromUtf8(side().money)));
    EXPECT_EQ(w->SpeedButton6->text(), QStringLiteral("审核&S"));
    EXPECT_EQ(w->ClientDataSet1->recordCount(), 2);
    const frames::DocumentListSpec& d = w->descriptor();
    EXPECT_EQ(d.headerLayout, QStringLiteral("table/%1gl1").arg(QLatin1String(side().code)));
    EXPECT_EQ(d.lineLayout, QStringLiteral("table/%1gl2").arg(QLatin1String(side().code)));
    EXPECT_EQ(d.lineColumns[0].title, side().word() + QStringLiteral("单号"));
    EXPECT_EQ(d.lineColumns[5].title, QStringLiteral("本次%1款金额").arg(QString::fromUtf8(side().money)));
    EXPECT_EQ(d.exportLineTitle, QStringLiteral("%1款单明细信息").arg(QString::fromUtf8(side().money)));
    EXPECT_EQ(d.newEditor, side().cls("gladd"));
}

TEST_P(PaymentListTest, ApproveRaisesWhatEachLineSettlesAndUnapproveOrVoidTakesItBack) {
    auto* w = twoLines();
    ASSERT_TRUE(w);
    rec->answerYes();
    w->SpeedButton6Click();
    EXPECT_EQ(rec->lastText(),
              QStringLiteral("审核过后,%1单号的已%2金额将会相应的增加,单据将不能修改与删除,真的要审核吗?")
                  .arg(side().word(), QString::fromUtf8(side().money)));
    // Approval adds both lines to D1: 200 + 120 + 80 = 400. The second line is stored as "d1" and
    // counts only because the number is matched without regard to case.
    EXPECT_DOUBLE_EQ(yje(QStringLiteral("D1")), 400);
    // The first letter tells whether the payment is approved, the second whether it is voided.
    EXPECT_EQ(flags(QStringLiteral("P1")), QStringLiteral("YN"));
    EXPECT_EQ(frames::documentStatusColour(*w->ADOQuery1, 0), QColor(Qt::blue));

    rec->answerYes();
    w->SpeedButton7Click();
    // Taking approval back subtracts the same 200 and returns D1 to where it began.
    EXPECT_DOUBLE_EQ(yje(QStringLiteral("D1")), 200);
    EXPECT_EQ(flags(QStringLiteral("P1")), QStringLiteral("NN"));

    // Two answers are queued, one for the approval and one for the voiding that follows it.
    rec->answerYes(2);
    w->SpeedButton6Click();
    w->SpeedButton8Click();
    EXPECT_TRUE(rec->lastText().startsWith(QStringLiteral("作废过后,%1单号").arg(side().word())));
    // The approval had raised D1 to 400 again, so 200 here means that voiding took the payment's
    // amounts back. The approved flag nevertheless stays Y.
    EXPECT_DOUBLE_EQ(yje(QStringLiteral("D1")), 200);
    EXPECT_EQ(flags(QStringLiteral("P1")), QStringLiteral("YY"));

    // Voided is final.
    rec->clear();
    w->SpeedButton7Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("此单据已经作废,不能进行反审操作!"));
    w->SpeedButton4Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("审核过的单据不能删除!"));
    // One message for each click: both actions are refused outright, with no question before the
    // refusal.
    EXPECT_EQ(rec->messages().size(), 2);
    EXPECT_DOUBLE_EQ(yje(QStringLiteral("D1")), 200);
}

TEST_P(PaymentListTest, LineAmountIsRoundedByTheAmountMaskAndAnEmptyOpenAmountCountsAsZero) {
    // The settled amount is stored as null, and adding to null in SQL gives null, so it has to be
    // treated as 0 for the sum to work.
    settledDoc(QStringLiteral("D1"), 500, QVariant());
    payment(QStringLiteral("P1"), 12.346);
    paymentLine(QStringLiteral("P1"), QStringLiteral("D1"), 12.346);
    auto* w = openList<DocumentListFrame>();
    rec->answerYes();
    w->SpeedButton6Click();
    // 0 + 12.346 is stored as 12.35, rounded to two decimals.
    EXPECT_DOUBLE_EQ(yje(QStringLiteral("D1")), 12.35);
}

TEST_P(PaymentListTest, PaymentWithoutLinesChangesItsHeaderOnly) {
    settledDoc(QStringLiteral("D1"), 500, 200);
    payment(QStringLiteral("P1"), 300);
    auto* w = openList<DocumentListFrame>();
    // The order matters: the payment is approved first and voided second, which gives the flags YY
    // below. Without lines both questions leave out the sentence about settled amounts.
    for (auto [click, question] :
         {std::pair{&DocumentListFrame::SpeedButton6Click, "审核过后,单据将不能修改与删除,真的要审核吗?"},
          std::pair{&DocumentListFrame::SpeedButton8Click, "作废过后,单据将不能反审,真的要作废吗?"}}) {
        rec->answerYes();
        (w->*click)();
        EXPECT_EQ(rec->lastText(), QString::fromUtf8(question));
    }
    EXPECT_EQ(flags(QStringLiteral("P1")), QStringLiteral("YY"));
    EXPECT_DOUBLE_EQ(yje(QStringLiteral("D1")), 200);
}

TEST_P(PaymentListTest, FailingLineRollsBackEverythingAndNamesItsDocument) {
    settledDoc(QStringLiteral("D1"), 500, 200);
    settledDoc(QStringLiteral("D2"), 500, 0);
    payment(QStringLiteral("P1"), 200);
    paymentLine(QStringLiteral("P1"), QStringLiteral("D1"), 120);
    paymentLine(QStringLiteral("P1"), QStringLiteral("D2"), 80);
    // D1 is the first line and can be updated; the trigger refuses D2. The failure therefore
    // arrives after one document has already been raised.
    run(QStringLiteral("create trigger no_d2 before update on %1 when new.djbh='D2' "
                       "begin select raise(abort,'refused'); end")
            .arg(side().settled()),
        {});
    auto* w = openList<DocumentListFrame>();
    rec->answerYes();
    w->SpeedButton6Click();
    EXPECT_EQ(rec->lastText(), lineFailure(QStringLiteral("D2")));
    // The 120 added to D1 is rolled back, and the payment keeps its unapproved flags.
    EXPECT_DOUBLE_EQ(yje(QStringLiteral("D1")), 200);
    EXPECT_DOUBLE_EQ(yje(QStringLiteral("D2")), 0);
    EXPECT_EQ(flags(QStringLiteral("P1")), QStringLiteral("NN"));
    // A transaction left open would swallow whatever is next written on this connection.
    EXPECT_FALSE(conn->inTransaction());
}

TEST_P(PaymentListTest, NumberNamingNoDocumentChangesNothingElse) {
    settledDoc(QStringLiteral("D1"), 500, 200);
    payment(QStringLiteral("P1"), 50);
    // No document has this number, so the update for the line finds no row. That is not an error,
    // and the approval goes through.
    paymentLine(QStringLiteral("P1"), QStringLiteral("NONE"), 50);
    // A count that is not approved guards stock documents only.
    run(QStringLiteral("insert into sp_sppdb (djbh,ckbh,sfsh) values ('PD1','CK1','N')"), {});
    auto* w = openList<DocumentListFrame>();
    rec->answerYes();
    w->SpeedButton6Click();
    EXPECT_EQ(flags(QStringLiteral("P1")), QStringLiteral("YN"));
    EXPECT_DOUBLE_EQ(yje(QStringLiteral("D1")), 200);
    // Still one document: approving does not create the one that the line names.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from %1").arg(side().settled())), QStringLiteral("1"));
}

TEST_P(PaymentListTest, StateChangedElsewhereIsRefusedAfterTheReread) {
    auto* w = twoLines();
    // The window has already loaded P1 as unapproved. No answer is queued, because the refusal
    // must come before any question.
    run(QStringLiteral("update %1 set sfsh='Y'").arg(side().header()), {});
    w->SpeedButton6Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("此单据已经审核!"));
    EXPECT_DOUBLE_EQ(yje(QStringLiteral("D1")), 200);

    // An old row without flags: nothing is taken off that was never added.
    run(QStringLiteral("update %1 set sfsh=''").arg(side().header()), {});
    // Loads the emptied flag into the window, so the next click starts from the damaged row.
    w->ADOQuery1->requery();
    rec->clear();
    w->SpeedButton7Click();
    EXPECT_EQ(rec->lastText(), told::kDamagedFlags);
    EXPECT_EQ(rec->messages().size(), 1);
    EXPECT_DOUBLE_EQ(yje(QStringLiteral("D1")), 200);
}

TEST_P(PaymentListTest, TheStoredAmountSettlesNotTheOneLoaded) {
    auto* w = twoLines();
    // The window still holds 80 for this line. The expected 330 is 200 + 120 + 10, so the amount
    // is read from the table at the moment of approval.
    run(QStringLiteral("update %1 set bckje=10 where bckje=80").arg(side().lines()), {});
    rec->answerYes();
    w->SpeedButton6Click();
    EXPECT_DOUBLE_EQ(yje(QStringLiteral("D1")), 330);
}

TEST_P(PaymentListTest, DeleteRemovesAnUnapprovedPaymentWithoutSettling) {
    auto* w = twoLines();
    rec->answerYes();
    w->SpeedButton4Click();
    // An empty result means that the header row no longer exists.
    EXPECT_EQ(flags(QStringLiteral("P1")), QString());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from %1").arg(side().lines())), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(yje(QStringLiteral("D1")), 200);
}

// Extracts the text of a PDF with the external program pdftotext, which must be installed. All
// white space is removed, so the strings searched for must not contain any.
QString pdfText(const QString& pdf) {
    QProcess p;
    // The "-" makes the program write to standard output, which is read below, instead of to a
    // file.
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(20000));
    // Line breaks and spaces between objects are the reader's guess.
    return QString::fromUtf8(p.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral("\\s")));
}

TEST_P(PaymentListTest, PrintShowsEachLineAndTheSumInCapitals) {
    auto* w = twoLines();
    ASSERT_TRUE(w->preparePrint());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("p.pdf"));
    ASSERT_TRUE(w->frReport1->exportPdf(pdf));
    const QString text = pdfText(pdf);
    for (const char* want : {"P1", "W001", "甲单位", "现金", "基本户", "Y-1", "李四", "D1", "d1", "120", "80"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(want))) << want << " in " << text.toStdString();
    // The sum printed in capitals is that of the two lines, 120 + 80.
    EXPECT_TRUE(text.contains(AmountToCapitals(200))) << text.toStdString();
    EXPECT_TRUE(text.contains(side().word() + QStringLiteral("单号"))) << text.toStdString();
    // Makes a picture of the page on request only; whether that program succeeds does not affect
    // the test.
    if (qEnvironmentVariableIsSet("INVFREE_SHOTS"))
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                           QStringLiteral("-singlefile"), pdf,
                           support::picture(QStringLiteral("pay_print_%1").arg(QLatin1String(side().code)))});
}

TEST_P(PaymentListTest, PaymentWithoutLinesPrintsItsTotalWithoutTheLineHeadings) {
    payment(QStringLiteral("P1"), 300.5);
    auto* w = openList<DocumentListFrame>();
    ASSERT_TRUE(w->preparePrint());
    // With no lines, the total stored in the header is what gets printed.
    EXPECT_EQ(w->frReport1->findObject(QStringLiteral("Memo88"))->text, AmountToCapitals(300.5));
    for (int i = 500; i <= 508; ++i)
        EXPECT_FALSE(w->frReport1->findObject(QStringLiteral("Memo%1").arg(i))->visible) << i;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("p.pdf"));
    ASSERT_TRUE(w->frReport1->exportPdf(pdf));
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(AmountToCapitals(300.5))) << text.toStdString();
    EXPECT_FALSE(text.contains(side().word() + QStringLiteral("单号"))) << text.toStdString();
    // A second print starts again from the file.
    paymentLine(QStringLiteral("P1"), QStringLiteral("D9"), 7);
    // Called by hand so that the window reads the lines of the current payment again.
    w->DataSource1DataChange();
    ASSERT_TRUE(w->preparePrint());
    // The first print hid this object, so it must not stay hidden once the payment has a line. The
    // sum then follows the line, 7, and no longer the header's 300.5.
    EXPECT_TRUE(w->frReport1->findObject(QStringLiteral("Memo500"))->visible);
    EXPECT_EQ(w->frReport1->findObject(QStringLiteral("Memo88"))->text, AmountToCapitals(7));
}

// Every test runs for both sides, with sideName giving each run a readable name.
INSTANTIATE_TEST_SUITE_P(Payments, PaymentListTest, ::testing::Values(kReceived, kPaid), sideName);

} // namespace
