#include "windows.h"

#include "documents/purchase/purchase_pickers.h"
#include "documents/purchase/sp_cgzhglselect.h"
#include "documents/purchase/sp_cgzhglselect02.h"
#include "frames/document_list.h"
#include "frames/line_target.h"
#include "frames/list_query.h"
#include "platform/db/error.h"
#include "platform/db/memtable.h"
#include "platform/ui/apppaths.h"
#include "platform/ui/inifile.h"
#include "platform/ui/messages.h"
#include "shell/sp_public_unit.h"
#include "support/click.h"
#include "support/document_checks.h"
#include "support/form_standin.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using frames::SourcePickerFrame;

// The exchange editor as the receipt picker sees it: its lines with the receipt and order numbers.
class ExchangeStandIn : public QWidget, public frames::LineTarget {
public:
    // The fields have to be declared before createDataSet, which builds the table from them.
    // Quantity, price and amount are Float, so numbers() gives them back as "2" and "1".
    ExchangeStandIn() {
        for (const char* f :
             {"djbh", "spbh", "spmc", "sptxm", "spgg", "spdwmc", "spflbh", "spflmc", "sqdh", "dddh", "zhdh", "bz"})
            lines.addField(QString::fromLatin1(f), db::FieldType::Text, 100);
        for (const char* f : {"sl", "dj", "je"})
            lines.addField(QString::fromLatin1(f), db::FieldType::Float);
        lines.createDataSet();
    }
    db::MemTable* lineDataSet() override { return &lines; }
    frames::PriceKind priceKind() const override { return frames::PriceKind::Other; }
    db::MemTable lines;
};
// Null means no exchange editor is open. withExchangePicker looks at this pointer when it builds
// the hand-over, so the tests that expect lines to arrive call openExchangeEditor first.
ExchangeStandIn* exchangeEditor = nullptr;

// A payment document as the payment picker sees it: its lines and its supplier.
class PaymentStandIn : public QObject, public frames::LineTarget, public frames::HeaderTarget {
public:
    // Holds the table by reference, so the rows a picker appends are the very rows the fixture's
    // tests read from payment.
    explicit PaymentStandIn(db::MemTable& lines) : m_lines(lines) {}
    db::MemTable* lineDataSet() override { return &m_lines; }
    frames::PriceKind priceKind() const override { return frames::PriceKind::Other; }
    // Answers for the partner alone; a request for another header field gets an empty string. An
    // empty supplier is what makes the payment picker refuse to open.
    QString headerText(Field field) const override { return field == Field::Partner ? supplier : QString(); }
    // Header writes and the partner look-up do nothing here, so a test can rely on supplier
    // holding just what it set.
    void setHeaderText(Field, const QString&) override {}
    void lookUpPartner() override {}
    // What the payment document hands the picker under its caller code.
    frames::HandOver handOver(int code) {
        frames::LineRoute r;
        r.code = code;
        return frames::HandOver(this, this, this, r);
    }
    QString supplier;

private:
    db::MemTable& m_lines;
};

class ReceiptPickers : public ReportWindowsTest {
protected:
    // The base set-up runs first and the base tear-down last, so the fixture's own windows and
    // tables exist only inside the environment the base class provides.
    void SetUp() override {
        ReportWindowsTest::SetUp();
        for (const char* f : {"dh", "bz"})
            payment.addField(QString::fromLatin1(f), db::FieldType::Text, 100);
        payment.addField(QStringLiteral("rq"), db::FieldType::DateTime);
        for (const char* f : {"ze", "yje", "wje", "bckje", "hsje"})
            payment.addField(QString::fromLatin1(f), db::FieldType::Float);
        payment.createDataSet();
    }
    // Deletes the picker windows while payment and paymentDocument still exist: those are members
    // and go only after TearDown, so a hand-over kept by a picker never outlives what it points
    // to. Deleting a null pointer does nothing, so a test need not have opened each window.
    void TearDown() override {
        delete sp_cgzhglselect_frm;
        delete sp_cgzhglselect02_frm;
        delete exchangeEditor;
        m_standIn.reset();
        ReportWindowsTest::TearDown();
    }

    // Inserts a receipt head. ze is the total and yje the part already paid; the unpaid wje is not
    // stored but computed by the list's select as ze-yje. Supplier name and warehouse are the same
    // for each receipt, CK1 being the warehouse whose stock the audit test reads. sfsh is the
    // audited mark, sfzf the voided one, and sftwo says that an exchange names the receipt.
    void receipt(const char* djbh, const char* wldwbh, const char* sfsh, double ze, double yje,
                 const char* kdrq = "2026-03-01 00:00:00", const char* sfzf = "N", const char* sftwo = "N") {
        run(QStringLiteral("insert into sp_cgzhb (djbh,kdrq,wldwbh,wldwmc,ckbh,ckmc,sfsh,sfzf,ze,yje,sftwo) "
                           "values (:a,:b,:c,'供应商','CK1','主仓',:d,:e,:f,:g,:h)"),
            {QString::fromLatin1(djbh), QString::fromLatin1(kdrq), QString::fromLatin1(wldwbh),
             QString::fromLatin1(sfsh), QString::fromLatin1(sfzf), ze, yje, QString::fromLatin1(sftwo)});
    }
    // Computes the line amount as sl * dj, 2 at 10 giving 20. The head's total is not touched: a
    // test states it separately in receipt(), and the two need not agree unless the test depends
    // on it.
    void receiptLine(const char* djbh, const char* spbh, double sl, double dj, const char* dddh = "") {
        run(QStringLiteral("insert into sp_cgzhjlb (djbh,spbh,spmc,sl,dj,je,dddh) values (:a,:b,:c,:d,:e,:f,:g)"),
            {QString::fromLatin1(djbh), QString::fromLatin1(spbh),
             QString::fromLatin1(spbh) + QStringLiteral("名"), sl, dj, sl * dj, QString::fromLatin1(dddh)});
    }

    // Opens the payment picker as a payment form does and runs body while it is up.
    void withPaymentPicker(const QString& supplier, const std::function<void(SourcePickerFrame&)>& body) {
        // The handler has to be in place before the picker is opened, because the call that opens
        // it runs the handler. The int() around Rejected is needed as well: the lambda's return
        // type is deduced, and both returns must have the type of result().
        rec->onModal([&](QDialog* d) {
            auto* p = qobject_cast<SourcePickerFrame*>(d);
            EXPECT_NE(p, nullptr);
            if (!p) return int(QDialog::Rejected);
            // Bodies check isVisible to learn whether a choice closed the picker, which tells them
            // something only if the dialog was shown first.
            p->show();
            body(*p);
            // Closes the picker by its exit command when the body left it open. A choice made with
            // the box unticked has closed it already, and then this is skipped.
            if (p->isVisible()) p->SpeedButton13Click();
            return p->result();
        });
        // The supplier stays set after the picker closes, so a test can still read it through the
        // hand-over the window keeps.
        paymentDocument.supplier = supplier;
        purchase::showPaymentReceiptPicker(paymentDocument.handOver(1));
        // Takes the handler away again: it refers to body by reference, which is gone once this
        // method returns.
        rec->onModal({});
    }
    void withExchangePicker(const std::function<void(SourcePickerFrame&)>& body) {
        rec->onModal([&](QDialog* d) {
            auto* p = qobject_cast<SourcePickerFrame*>(d);
            EXPECT_NE(p, nullptr);
            if (!p) return int(QDialog::Rejected);
            p->show();
            body(*p);
            if (p->isVisible()) p->SpeedButton13Click();
            return p->result();
        });
        frames::LineRoute route;
        route.code = 7;
        // Without an open exchange editor the picker is handed no lines.
        purchase::showExchangeReceiptPicker(exchangeEditor
                                                ? frames::HandOver(exchangeEditor, exchangeEditor, nullptr, route)
                                                : frames::HandOver::mode(frames::PickerChannel::Stock, 7));
        rec->onModal({});
    }
    // Creates the form under the class name of the exchange editor, so that shell::findForm can
    // find it. The FormStandIn is made once per test and reset in TearDown after the editor itself
    // is deleted.
    ExchangeStandIn* openExchangeEditor() {
        if (!m_standIn) m_standIn = std::make_unique<FormStandIn>(QStringLiteral("Tsp_cghhgladd_frm"));
        shell::registerFormClass<ExchangeStandIn>(QStringLiteral("Tsp_cghhgladd_frm"), exchangeEditor);
        return static_cast<ExchangeStandIn*>(shell::findForm(QStringLiteral("Tsp_cghhgladd_frm"))->create());
    }

    // Lists one column from top to bottom, in the data set's own order, so comparing two lists
    // checks the sorting too. A closed data set gives an empty list, which makes a comparison fail
    // plainly instead of reading rows that are not there.
    static QStringList numbers(db::DataSet* q, const char* field = "djbh") {
        QStringList out;
        if (!q->active()) return out;
        const int c = q->fieldIndex(field);
        for (int r = 0; r < q->recordCount(); ++r)
            out << q->value(r, c).toString();
        return out;
    }
    // Returns the first column of the first row as text. No row gives an empty string, the same as
    // an empty value, so tests compare it with a definite value such as "Y".
    static QString scalarOf(const char* sql) {
        db::Query q;
        q.sql().add(QString::fromLatin1(sql));
        q.open();
        return q.isEmpty() ? QString() : q.value(0, 0).toString();
    }
    static bool locate(SourcePickerFrame& p, const char* djbh) { return support::locateDocument(p, djbh); }

    db::MemTable payment;
    PaymentStandIn paymentDocument{payment};
    std::unique_ptr<FormStandIn> m_standIn;
};

// On opening, the list holds R2 and R1: unaudited receipts are shown, while R3 has nothing left to
// pay, R4 belongs to another supplier and R5 is voided.
TEST_F(ReceiptPickers, PaymentPickerListsTheSuppliersUnpaidReceiptsAndNeedsASupplier) {
    receipt("R1", "G001", "Y", 100, 30);
    receipt("R2", "G001", "N", 50, 0);
    receipt("R3", "G001", "Y", 20, 25); // paid beyond its total
    receipt("R4", "G002", "Y", 10, 0);
    receipt("R5", "G001", "Y", 10, 0, "2026-03-02 00:00:00", "Y");
    // No supplier has been set yet. The refusal has to come before the window opens, hence one
    // message and a modal count of zero.
    purchase::showPaymentReceiptPicker(paymentDocument.handOver(1));
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("往来单位编号不能为空!")});
    EXPECT_EQ(rec->modalCount(), 0);

    withPaymentPicker(QStringLiteral("G001"), [&](SourcePickerFrame& p) {
        EXPECT_EQ(p.windowTitle(), QStringLiteral("采购进货列表"));
        EXPECT_EQ(numbers(p.ADOQuery1), (QStringList{"R2", "R1"}));
        // The unpaid amount is the total less what was paid: 50 - 0 for R2 and 100 - 30 for R1.
        EXPECT_EQ(numbers(p.ADOQuery1, "wje"), (QStringList{"50", "70"}));
        // "全部&A" lists the supplier's receipts whatever their paid state, "最近&U" too.
        p.SpeedButton1->click();
        EXPECT_EQ(numbers(p.ADOQuery1), (QStringList{"R5", "R3", "R2", "R1"}));
        p.SpeedButton3->click();
        EXPECT_EQ(numbers(p.ADOQuery1), (QStringList{"R5", "R3", "R2", "R1"}));
    });
    // The window object remains after it is closed, together with the hand-over it was opened
    // with. That hand-over has to lead back to the caller's own table, not to another one with the
    // same fields.
    ASSERT_NE(sp_cgzhglselect02_frm, nullptr);
    const frames::HandOver& handed = sp_cgzhglselect02_frm->handOver();
    EXPECT_EQ(handed.headerText(frames::HeaderTarget::Field::Partner), QStringLiteral("G001"));
    EXPECT_EQ(handed.code(), 1);
    ASSERT_NE(handed.lines(), nullptr);
    EXPECT_EQ(handed.lines()->lineDataSet(), &payment);
}

TEST_F(ReceiptPickers, ChoosingOneReceiptAppendsItsPaymentLineOnce) {
    // The odd 0.004 checks rounding: the payment line must carry 100 and 70, not 100.004 and
    // 70.004.
    receipt("R1", "G001", "Y", 100.004, 30);
    receipt("R2", "G001", "N", 50, 0);
    receipt("R3", "G001", "Y", 20, 25);
    receipt("R5", "G001", "Y", 10, 0, "2026-03-02 00:00:00", "Y");
    withPaymentPicker(QStringLiteral("G001"), [&](SourcePickerFrame& p) {
        // Lists all of the supplier's receipts, since the list shown on opening leaves out R3 and
        // R5, which are located further down.
        p.SpeedButton1->click();
        ASSERT_TRUE(locate(p, "R1"));
        p.SpeedButton55->click();
        ASSERT_EQ(payment.recordCount(), 1);
        payment.first();
        EXPECT_EQ(payment.fieldByName("dh").asString(), QStringLiteral("R1"));
        EXPECT_EQ(payment.fieldByName("rq").asDateTime().date(), QDate(2026, 3, 1));
        EXPECT_DOUBLE_EQ(payment.fieldByName("ze").asFloat(), 100);
        EXPECT_DOUBLE_EQ(payment.fieldByName("yje").asFloat(), 30);
        EXPECT_DOUBLE_EQ(payment.fieldByName("wje").asFloat(), 70);
        // bckje, the amount paid this time, is proposed as the whole unpaid amount, here 70.
        EXPECT_DOUBLE_EQ(payment.fieldByName("bckje").asFloat(), 70);
        EXPECT_DOUBLE_EQ(payment.fieldByName("hsje").asFloat(), 0);
        EXPECT_TRUE(p.isVisible()) << "连续选择 is ticked by default";
        // Each pair is a receipt and the message its choice must give. R1 is refused because its
        // line was added just above, the other two because of their own marks.
        const std::pair<const char*, const char*> refused[] = {
            {"R1", "付款单中已经添加了这个进货单号:R1,不能重复添加!"},
            {"R2", "此单据还没有审核!"},
            {"R5", "此单据已经被作废!"},
        };
        support::expectRefusals(p, *rec, refused);
        EXPECT_EQ(payment.recordCount(), 1);
        // Paid beyond its total: nothing more to pay, and the unpaid amount shows negative.
        ASSERT_TRUE(locate(p, "R3"));
        // R3 gives 20 - 25 = -5 as the unpaid amount, while the proposed payment stops at 0 and
        // does not follow it below zero.
        p.SpeedButton55->click();
        ASSERT_EQ(payment.recordCount(), 2);
        payment.last();
        EXPECT_DOUBLE_EQ(payment.fieldByName("wje").asFloat(), -5);
        EXPECT_DOUBLE_EQ(payment.fieldByName("bckje").asFloat(), 0);
        // Unticked, a choice closes the picker.
        payment.first();
        // Removes the line of R1. With it still there, the next choice of R1 would be refused as a
        // duplicate and the picker would stay open for that reason.
        payment.remove();
        p.CheckBox1->setChecked(false);
        ASSERT_TRUE(locate(p, "R1"));
        p.SpeedButton55->click();
        EXPECT_FALSE(p.isVisible());
    });
    EXPECT_EQ(numbers(&payment, "dh"), (QStringList{"R3", "R1"}));
}

// The table starts with one line, EARLIER, that must survive each case. The list runs by
// descending number, so A3 comes before the refused A2 in the first case, and both A3 and A2 come
// before A1 in the second. Finding EARLIER alone afterwards shows that acceptable receipts ahead
// of the refused one were not left in the payment.
TEST_F(ReceiptPickers, ChoosingAllIsAllOrNothing) {
    payment.append();
    payment.fieldByName("dh").setAsString(QStringLiteral("EARLIER"));
    payment.post();
    struct Case {
        const char* what;
        std::vector<std::tuple<const char*, const char*, const char*>> receipts; // djbh, sfsh, sfzf
        const char* message;                                                     // "" when all go in
        QStringList lines;
    };
    const Case cases[] = {
        {"the second is unaudited",
         {{"A3", "Y", "N"}, {"A2", "N", "N"}, {"A1", "Y", "N"}},
         "单据编号:A2还没有审核!",
         {"EARLIER"}},
        {"the last is voided",
         {{"A3", "Y", "N"}, {"A2", "Y", "N"}, {"A1", "Y", "Y"}},
         "单据编号:A1已经作废!",
         {"EARLIER"}},
        {"one is in the payment already",
         {{"A3", "Y", "N"}, {"EARLIER", "Y", "N"}},
         "付款单中已经添加了这个进货单号:EARLIER,不能重复添加!",
         {"EARLIER"}},
        {"all may go in", {{"A3", "Y", "N"}, {"A2", "Y", "N"}}, "", {"EARLIER", "A3", "A2"}},
    };
    for (const Case& c : cases) {
        run(QStringLiteral("delete from sp_cgzhb"), {});
        // Brings the payment back to its EARLIER line. The cases share one table, and a line left
        // from a former case would be reported as a duplicate in the next.
        TrimDataSetRows(1, payment);
        for (const auto& [djbh, sfsh, sfzf] : c.receipts)
            receipt(djbh, "G001", sfsh, 10, 0, "2026-03-01 00:00:00", sfzf);
        rec->clear();
        withPaymentPicker(QStringLiteral("G001"), [&](SourcePickerFrame& p) {
            // The voided receipt of the second case is missing from the list shown on opening, so
            // "全部&A" has to be pressed before everything is chosen.
            p.SpeedButton1->click();
            p.SpeedButton2->click();
            EXPECT_EQ(p.isVisible(), true) << c.what;
        });
        // An empty message stands for a choice that goes through, in which case no message at all
        // may appear.
        EXPECT_EQ(rec->texts(), *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList()) << c.what;
        EXPECT_EQ(numbers(&payment, "dh"), c.lines) << c.what;
    }
}

// The box state is stored as "0" or "1" under one section and key that both pickers use, so a
// change made in either is seen by the other when it next opens.
TEST_F(ReceiptPickers, ContinuousChoiceIsKeptInTheIniFileAndShared) {
    receipt("R1", "G001", "Y", 10, 0);
    withPaymentPicker(QStringLiteral("G001"), [](SourcePickerFrame& p) {
        EXPECT_TRUE(p.CheckBox1->isChecked());
        p.CheckBox1->setChecked(false);
    });
    EXPECT_EQ(ui::IniFile(ui::AppPaths::iniFile()).readString(QStringLiteral("CGZHGL"), QStringLiteral("BS")),
              QStringLiteral("0"));
    // A fresh instance, as after a restart, and the other picker read the same key.
    delete sp_cgzhglselect02_frm;
    withPaymentPicker(QStringLiteral("G001"),
                      [](SourcePickerFrame& p) { EXPECT_FALSE(p.CheckBox1->isChecked()); });
    withExchangePicker([](SourcePickerFrame& p) {
        EXPECT_FALSE(p.CheckBox1->isChecked());
        p.CheckBox1->setChecked(true);
    });
    EXPECT_EQ(ui::IniFile(ui::AppPaths::iniFile()).readString(QStringLiteral("CGZHGL"), QStringLiteral("BS")),
              QStringLiteral("1"));
}

// Answering no must leave the receipt unaudited, answering yes must audit it and update the row in
// the open list. A further press gives only the message that it is audited already.
TEST_F(ReceiptPickers, AuditOnTheSpotRaisesStockAndNeedsTheRight) {
    receipt("R1", "G001", "N", 20, 0);
    receiptLine("R1", "A", 2, 10);
    withExchangePicker([&](SourcePickerFrame& p) {
        EXPECT_TRUE(p.SpeedButton6->isEnabled());
        ASSERT_TRUE(locate(p, "R1"));
        rec->answerNo();
        p.SpeedButton6->click();
        EXPECT_EQ(scalarOf("select sfsh from sp_cgzhb where djbh='R1'"), QStringLiteral("N"));
        rec->answerYes();
        p.SpeedButton6->click();
        EXPECT_EQ(p.ADOQuery1->fieldByName("sfsh").asString(), QStringLiteral("Y")) << "the list shows it";
        rec->clear();
        p.SpeedButton6->click();
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("此单据已经审核!")});
    });
    EXPECT_EQ(scalarOf("select sfsh from sp_cgzhb where djbh='R1'"), QStringLiteral("Y"));
    // The stock of product A in CK1 equals the line's quantity of 2, so the one confirmed audit
    // was booked once; neither the declined press nor the repeated one added to it.
    EXPECT_EQ(scalarOf("select kcsl from sp_spkcb where spbh='A' and ckbh='CK1'").toDouble(), 2);

    // The two logins pass different right strings, and the audit button follows: disabled for the
    // first, enabled for the second. The payment picker is not deleted in between, so the right
    // has to be looked up at each opening and not once per window.
    login(QStringLiteral("00002"), QStringLiteral("王五"), QStringLiteral("04a3f1k1z_0"));
    withPaymentPicker(QStringLiteral("G001"),
                      [](SourcePickerFrame& p) { EXPECT_FALSE(p.SpeedButton6->isEnabled()); });
    login(QStringLiteral("00003"), QStringLiteral("赵六"), QStringLiteral("04a3f1k5z_0"));
    withPaymentPicker(QStringLiteral("G001"),
                      [](SourcePickerFrame& p) { EXPECT_TRUE(p.SpeedButton6->isEnabled()); });
}

// The picker's buttons by the mouse, on the payment picker of receipts: each is shown, enabled
// and does its own command.
TEST_F(ReceiptPickers, EveryButtonDoesItsCommandWhenClicked) {
    receipt("R1", "G001", "Y", 100, 30);
    receipt("R2", "G001", "N", 50, 0);
    receipt("R3", "G001", "Y", 20, 20); // paid: listed by 全部 and 最近 only
    // A statement that lists R1 alone. It is loaded before each of the two list buttons is
    // clicked; without it the second button could do nothing and still show the rows the first one
    // left.
    const QString onlyR1 = QStringLiteral("select *,(ze-yje)as wje from sp_cgzhb where djbh='R1'");
    QStringList dialogs;
    bool shown = false;
    // Not done through withPaymentPicker, because dialogs opened from the picker reach this same
    // handler. The first call is the picker itself; once shown is set, a later dialog is noted by
    // class name and rejected, so the query button can be checked without running its window.
    rec->onModal([&](QDialog* d) {
        auto* p = qobject_cast<SourcePickerFrame*>(d);
        if (!p || shown) {
            dialogs << QString::fromLatin1(d->metaObject()->className());
            return int(QDialog::Rejected);
        }
        shown = true;
        p->show();
        using support::click;
        // R3 is absent because 20 - 20 leaves nothing to pay.
        EXPECT_EQ(numbers(p->ADOQuery1), (QStringList{"R2", "R1"}));
        for (const char* lists : {"SpeedButton1", "SpeedButton3"}) {
            p->takeStatement({onlyR1, db::Condition(QStringLiteral("s"))});
            EXPECT_TRUE(click(p, lists));
            EXPECT_EQ(numbers(p->ADOQuery1), (QStringList{"R3", "R2", "R1"})) << lists;
        }
        // Auditing R2 here also prepares the choice of all receipts further down, which would be
        // refused if one of them were still unaudited.
        EXPECT_TRUE(locate(*p, "R2"));
        rec->answerYes();
        EXPECT_TRUE(click(p, "SpeedButton6"));
        EXPECT_EQ(scalarOf("select sfsh from sp_cgzhb where djbh='R2'"), QStringLiteral("Y"));
        EXPECT_TRUE(click(p, "SpeedButton5"));
        EXPECT_EQ(dialogs, QStringList{"Tsp_cgzhglselect02find_frm"});
        EXPECT_TRUE(locate(*p, "R1"));
        EXPECT_TRUE(click(p, "SpeedButton55"));
        EXPECT_EQ(numbers(&payment, "dh"), QStringList{"R1"});
        // Takes R1 out of the payment again, since choosing all below includes R1 and would be
        // refused as a duplicate. The count is tested first so that a failed click above does not
        // lead to removing a row from an empty table.
        if (payment.recordCount() == 1) {
            payment.first();
            payment.remove();
        }
        // Limits the list to the two audited receipts and sorts it ascending, so the payment lines
        // are expected as R1 and then R2, following the list's order.
        p->takeStatement({QStringLiteral("select *,(ze-yje)as wje from sp_cgzhb where djbh in ('R1','R2') "
                                         "order by djbh"),
                          db::Condition(QStringLiteral("s"))});
        EXPECT_TRUE(click(p, "SpeedButton2"));
        EXPECT_EQ(numbers(&payment, "dh"), (QStringList{"R1", "R2"}));
        EXPECT_TRUE(p->isVisible()) << "连续选择 is ticked by default";
        EXPECT_TRUE(click(p, "SpeedButton13"));
        EXPECT_FALSE(p->isVisible());
        return p->result();
    });
    paymentDocument.supplier = QStringLiteral("G001");
    purchase::showPaymentReceiptPicker(paymentDocument.handOver(1));
    rec->onModal({});
    // The checks above sit inside the handler, so if the picker never opened none of them would
    // run and the test would pass without having tested anything.
    EXPECT_TRUE(shown);
}

// On opening, the list leaves out R3, which an exchange names, and R4, which is voided, but shows
// the unaudited R2. Choosing R1 copies both of its lines: zhdh receives the receipt's number on
// each, while dddh keeps the line's own order number, CD1 for A and empty for B.
TEST_F(ReceiptPickers, ExchangePickerShowsLinesAndPutsChosenReceiptsIntoTheExchange) {
    receipt("R1", "G001", "Y", 20, 0);
    receiptLine("R1", "A", 2, 10, "CD1");
    receiptLine("R1", "B", 1, 5);
    receipt("R2", "G001", "N", 5, 0);
    receiptLine("R2", "C", 1, 5);
    receipt("R3", "G001", "Y", 5, 0, "2026-03-01 00:00:00", "N", "Y"); // named by an exchange already
    receipt("R4", "G001", "Y", 5, 0, "2026-03-01 00:00:00", "Y");      // voided
    ExchangeStandIn* editor = openExchangeEditor();
    withExchangePicker([&](SourcePickerFrame& p) {
        EXPECT_EQ(p.windowTitle(), QStringLiteral("采购进货管理"));
        EXPECT_EQ(numbers(p.ADOQuery1), (QStringList{"R2", "R1"}));
        ASSERT_TRUE(locate(p, "R1"));
        EXPECT_EQ(numbers(p.ClientDataSet1, "spbh"), (QStringList{"A", "B"}));
        p.SpeedButton55->click();
        EXPECT_EQ(numbers(&editor->lines, "spbh"), (QStringList{"A", "B"}));
        EXPECT_EQ(numbers(&editor->lines, "zhdh"), (QStringList{"R1", "R1"}));
        EXPECT_EQ(numbers(&editor->lines, "dddh"), (QStringList{"CD1", ""}));
        EXPECT_EQ(numbers(&editor->lines, "sl"), (QStringList{"2", "1"}));
        rec->clear();
        // The same receipt again is refused by its number. The message speaks of the exchange
        // here, where the payment picker's speaks of the payment.
        p.SpeedButton55->click();
        EXPECT_EQ(rec->texts(),
                  QStringList{QStringLiteral("采购换货单中已经添加了这个进货单号:R1,不能重复添加!")});
        // "全部&A" lists voided receipts and those an exchange names as well.
        p.SpeedButton1->click();
        EXPECT_EQ(numbers(p.ADOQuery1), (QStringList{"R4", "R3", "R2", "R1"}));
        rec->clear();
        // R4 has the highest number and so is met first; its message is the only one, though R1
        // further down is in the exchange already.
        p.SpeedButton2->click();
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("单据编号:R4已经作废!")});
        EXPECT_EQ(editor->lines.recordCount(), 2) << "nothing of a refused choice stays";
    });
}

// A choice counts as a whole receipt. Line A is acceptable by itself, but when B fails A has to be
// taken out again, with the button for one receipt as well as with the one for all.
TEST_F(ReceiptPickers, AReceiptTheEditorRefusesPartlyLeavesNoneOfItsLines) {
    receipt("R1", "G001", "Y", 20, 0);
    receiptLine("R1", "A", 2, 10);
    receiptLine("R1", "B", 1, 5);
    ExchangeStandIn* editor = openExchangeEditor();
    // The editor's own check refuses the second line.
    editor->lines.beforePost = [](db::DataSet& ds) {
        if (ds.fieldByName(QStringLiteral("spbh")).asString() == QLatin1String("B")) throw db::Abort();
    };
    withExchangePicker([&](SourcePickerFrame& p) {
        p.SpeedButton55->click();
        EXPECT_EQ(editor->lines.recordCount(), 0);
        p.SpeedButton2->click();
        EXPECT_EQ(editor->lines.recordCount(), 0);
        EXPECT_TRUE(p.isVisible());
    });
}

// The exchange picker has two grids, and a double click chooses only in the lower one, that of the
// lines; in the list of receipts it must add nothing. The payment picker has no line grid, so
// there the list itself takes the double click. The signals are emitted directly, without mouse
// events.
TEST_F(ReceiptPickers, DoubleClickChoosesFromTheLinesOnTheExchangeSideAndFromTheListForPayments) {
    receipt("R1", "G001", "Y", 20, 0);
    receiptLine("R1", "A", 2, 10);
    ExchangeStandIn* editor = openExchangeEditor();
    withExchangePicker([&](SourcePickerFrame& p) {
        emit p.DBGridEh1->doubleClicked(p.DBGridEh1->model()->index(0, 0));
        EXPECT_EQ(editor->lines.recordCount(), 0);
        emit p.DBGridEh2->doubleClicked(p.DBGridEh2->model()->index(0, 0));
        EXPECT_EQ(editor->lines.recordCount(), 1);
    });
    withPaymentPicker(QStringLiteral("G001"), [&](SourcePickerFrame& p) {
        EXPECT_EQ(p.DBGridEh2, nullptr);
        emit p.DBGridEh1->doubleClicked(p.DBGridEh1->model()->index(0, 0));
        EXPECT_EQ(numbers(&payment, "dh"), QStringList{"R1"});
    });
}

// openExchangeEditor is not called, so the hand-over carries a mode but no lines. Both choosing
// buttons must then do nothing: no message, and the picker stays open.
TEST_F(ReceiptPickers, WithoutAnOpenExchangeEditorChoosingAddsNothing) {
    receipt("R1", "G001", "Y", 20, 0);
    receiptLine("R1", "A", 2, 10);
    withExchangePicker([&](SourcePickerFrame& p) {
        p.SpeedButton55->click();
        p.SpeedButton2->click();
        EXPECT_TRUE(p.isVisible());
    });
    EXPECT_TRUE(rec->texts().isEmpty());
}

// R3 is the control row: with 25 paid of 20 it would count as paid, so its absence from the paid
// list shows that the payment's supplier still limits the query.
TEST_F(ReceiptPickers, PaymentQueryDialogKeepsToTheSupplierAndChoosesByPaidState) {
    receipt("R1", "G001", "Y", 100, 30);
    receipt("R2", "G001", "Y", 50, 50);
    receipt("R3", "G002", "Y", 20, 25);
    receipt("R4", "G001", "N", 20, 0, "2026-04-01 00:00:00");
    withPaymentPicker(QStringLiteral("G001"), [&](SourcePickerFrame& p) {
        rec->onModal([&](QDialog* d) {
            auto* q = qobject_cast<frames::ListQueryFrame*>(d);
            EXPECT_NE(q, nullptr);
            if (!q) return int(QDialog::Rejected);
            // The supplier box is left out because the payment has fixed the supplier. The
            // exchange picker's query dialog does have Edit3.
            EXPECT_EQ(q->findChild<QLineEdit*>(QStringLiteral("Edit3")), nullptr);
            EXPECT_TRUE(q->findChild<QRadioButton*>(QStringLiteral("RadioButton1"))->isChecked());
            // R1 has 70 open, R2 has nothing open and R4 has 20 open. The first button therefore
            // lists all three, the second R2 only and the third the other two, by descending
            // number.
            const std::pair<const char*, QStringList> states[] = {
                {"RadioButton1", {"R4", "R2", "R1"}},
                {"RadioButton2", {"R2"}},
                {"RadioButton3", {"R4", "R1"}},
            };
            for (const auto& [radio, expected] : states) {
                q->findChild<QRadioButton*>(QString::fromLatin1(radio))->setChecked(true);
                q->SpeedButton1Click();
                EXPECT_EQ(numbers(p.ADOQuery1), expected) << radio;
            }
            // The third radio button is still set, so the audited state narrows R4 and R1 down to
            // R4. The lower-case n has to match the stored N.
            setText(*q, "ComboBox1", QStringLiteral("n"));
            q->SpeedButton1Click();
            EXPECT_EQ(numbers(p.ADOQuery1), QStringList{"R4"});
            // The query replaces the picker's statement, so its select has to bring the computed
            // wje along, the column the unpaid amount is shown from.
            EXPECT_TRUE(p.ADOQuery1->fieldIndex("wje") >= 0);
            return int(QDialog::Rejected);
        });
        p.SpeedButton5->click();
    });
    // Two modal windows, the picker and the query dialog opened from it; a lower count would mean
    // the inner checks did not run.
    EXPECT_EQ(rec->modalCount(), 2);
}

// The same boxes with another partner word and "收" for the paid state, as a customer's
// delivery list configures them, over the payment picker's list.
TEST_F(ReceiptPickers, QueryBoxesTakeThePartnerAndPaidWordsOfTheirMember) {
    receipt("R1", "G001", "Y", 100, 30);
    receipt("R2", "G001", "Y", 50, 50);
    frames::DocumentBoxes b;
    b.partner = QStringLiteral("客户");
    // Leaves out the partner boxes, so Edit3 must not exist, while partnerNumber adds the
    // partner's document number under the label "客户单号%".
    b.partnerBoxes = false;
    b.partnerNumber = true;
    b.warehouse = QStringLiteral("出库仓库");
    b.dateTitle = QStringLiteral("出货日期");
    b.dueTitle = QStringLiteral("收款期限");
    b.paidWord = QStringLiteral("收");
    frames::ListQuerySpec descriptor;
    descriptor.className = QStringLiteral("Tsp_customerfind_frm");
    // The query window finds the list it is to change through this class name, so it is used below
    // while the payment picker is open.
    descriptor.targetClass = QStringLiteral("Tsp_cgzhglselect02_frm");
    descriptor.select = QStringLiteral("select *,(ze-yje)as wje from sp_cgzhb ");
    descriptor.order = QStringLiteral(" order by djbh desc ");
    descriptor.inputs = frames::documentQueryInputs(b);
    descriptor.warehouseMessage = QStringLiteral("出库仓库不规范!");
    withPaymentPicker(QStringLiteral("G001"), [&](SourcePickerFrame& p) {
        frames::ListQueryFrame q(descriptor);
        q.show();
        QStringList labels;
        for (QLabel* l : q.findChildren<QLabel*>())
            labels << l->text();
        for (const char* l : {"客户单号%", "出库仓库", "出货日期", "收款期限"})
            EXPECT_TRUE(labels.contains(QString::fromUtf8(l))) << l;
        EXPECT_EQ(q.findChild<QWidget*>(QStringLiteral("Edit3")), nullptr);
        // The paid word goes into three captions: the title of the group and the two states, "已收款"
        // and "未收款". The condition behind them stays the same, so R2 with 50 of 50 counts as
        // received and R1 with 70 open does not.
        EXPECT_EQ(q.findChild<QGroupBox*>(QStringLiteral("GroupBox1"))->title(), QStringLiteral("收款状态"));
        auto* received = q.findChild<QRadioButton*>(QStringLiteral("RadioButton2"));
        EXPECT_EQ(received->text(), QStringLiteral("已收款"));
        EXPECT_EQ(q.findChild<QRadioButton*>(QStringLiteral("RadioButton3"))->text(), QStringLiteral("未收款"));
        received->setChecked(true);
        q.SpeedButton1Click();
        EXPECT_EQ(numbers(p.ADOQuery1), QStringList{"R2"});
    });
}

TEST_F(ReceiptPickers, ExchangeQueryDialogFiltersBySupplierAndWarehouse) {
    receipt("R1", "G001", "Y", 100, 30);
    receipt("R2", "G002", "Y", 50, 50);
    withExchangePicker([&](SourcePickerFrame& p) {
        rec->onModal([&](QDialog* d) {
            auto* q = qobject_cast<frames::ListQueryFrame*>(d);
            if (!q) return int(QDialog::Rejected);
            setText(*q, "Edit3", QStringLiteral("G002"));
            q->SpeedButton1Click();
            EXPECT_EQ(numbers(p.ADOQuery1), QStringList{"R2"});
            q->FormShow();
            // The text with the added slash names no warehouse, so the query is refused with a
            // message and the list keeps the result of the query before it, R2 alone.
            setText(*q, "ComboBox120", QStringLiteral("主仓/"));
            q->SpeedButton1Click();
            EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("入库仓库不规范!")});
            EXPECT_EQ(numbers(p.ADOQuery1), QStringList{"R2"});
            return int(QDialog::Rejected);
        });
        p.SpeedButton5->click();
    });
}

// A member that takes lines of the current document, one or all, and asks before taking a
// product the caller holds already: the shape of a picker that fills returns from deliveries.
TEST_F(ReceiptPickers, AMemberCanChooseLinesOfTheCurrentDocumentAndDeclineAChoice) {
    receipt("R1", "G001", "Y", 25, 0);
    receiptLine("R1", "A", 2, 10);
    receiptLine("R1", "B", 1, 5);
    receipt("R2", "G001", "N", 5, 0);
    receiptLine("R2", "C", 1, 5);
    // Declared before the picker, because the target below refers to it by reference and must not
    // outlive it.
    db::MemTable taken;
    for (const char* f : {"spbh", "chdh"})
        taken.addField(QString::fromLatin1(f), db::FieldType::Text, 100);
    taken.addField(QStringLiteral("sl"), db::FieldType::Float);
    taken.createDataSet();

    // Starts from the spec of a receipt picker and changes only what this shape needs. The ini
    // section is its own, so ticking the box here does not alter the state the two receipt pickers
    // share.
    frames::SourcePickerSpec descriptor = purchase::receiptPickerSpec(false);
    descriptor.className = QStringLiteral("Tsp_linepicker_frm");
    descriptor.iniSection = QStringLiteral("LINEPICK");
    descriptor.auditCaption = QStringLiteral("审核&D");
    descriptor.chooseAll = frames::ChooseAll::CurrentLines;
    descriptor.target = [&taken](SourcePickerFrame& p) {
        frames::PickTarget t;
        t.lines = &taken;
        db::Query* head = p.ADOQuery1;
        db::Query* line = p.ClientDataSet1;
        // An empty string lets the choice go on; other text is shown and stops it. The head is
        // tested first, so an unaudited receipt gives its own message even when it has no lines.
        t.refusal = [head, line](bool) -> QString {
            if (head->fieldByName(QStringLiteral("sfsh")).asString() == QLatin1String("N"))
                return QStringLiteral("此单据还没有审核!");
            if (line->isEmpty()) return QStringLiteral("没有选中数据!");
            return {};
        };
        // Called once per line when all are chosen, with all set to true, and once for a single
        // choice. Returning false means the user declined, which must neither add a line nor close
        // the picker.
        t.append = [head, line, &taken](bool all) {
            const QString spbh = line->fieldByName(QStringLiteral("spbh")).asString();
            // The order of the terms matters: with all set, the rest is not evaluated, so there is
            // neither a search nor a question. For a single choice the question comes up only if
            // the product was found.
            if (!all && taken.locate(QStringLiteral("spbh"), spbh, db::LocateOption::CaseInsensitive) &&
                !ui::ask(QStringLiteral("已经添加了这个商品编号,是否还要添加?")))
                return false;
            taken.append();
            taken.fieldByName(QStringLiteral("spbh")).setAsString(spbh);
            taken.fieldByName(QStringLiteral("sl")).setValue(line->fieldByName(QStringLiteral("sl")).asFloat());
            taken.fieldByName(QStringLiteral("chdh"))
                .setAsString(head->fieldByName(QStringLiteral("djbh")).asString());
            taken.post();
            return true;
        };
        return t;
    };
    SourcePickerFrame p(descriptor);
    // The statement is replaced before the window is shown, since it has no caller that would set
    // up its list.
    p.ADOQuery1->sql().clear();
    p.ADOQuery1->sql().add(QStringLiteral("select * from sp_cgzhb order by djbh desc "));
    p.show();
    // Lets the layout run, because the buttons are sorted by their x positions below and those
    // mean nothing before they are placed.
    QApplication::processEvents();

    // The buttons read left to right as the pickers of deliveries list them.
    QStringList captions;
    QList<QPushButton*> buttons = p.findChildren<QPushButton*>();
    std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    for (QPushButton* b : buttons)
        captions << b->text();
    EXPECT_EQ(captions, (QStringList{"最近&U", "全部&A", "选中&S", "选中全部&C", "审核&D", "查询&F", "退出&Q"}));

    // "选中全部" takes the lines of the current receipt, not every listed receipt.
    ASSERT_TRUE(locate(p, "R1"));
    p.SpeedButton2->click();
    // C from R2 is missing, although R2 is listed as well.
    EXPECT_EQ(numbers(&taken, "spbh"), (QStringList{"A", "B"}));
    EXPECT_EQ(numbers(&taken, "chdh"), (QStringList{"R1", "R1"}));
    EXPECT_TRUE(rec->texts().isEmpty());

    // A declined single choice adds nothing and does not close the picker, unticked or not.
    p.CheckBox1->setChecked(false);
    // Moves to B, which the run above has taken already, so the single choice has to ask.
    ASSERT_TRUE(p.ClientDataSet1->locate(QStringLiteral("spbh"), QStringLiteral("B")));
    rec->answerNo();
    p.SpeedButton55->click();
    EXPECT_EQ(taken.recordCount(), 2);
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("已经添加了这个商品编号,是否还要添加?")});
    p.CheckBox1->setChecked(true);
    rec->answerYes();
    p.SpeedButton55->click();
    EXPECT_EQ(numbers(&taken, "spbh"), (QStringList{"A", "B", "B"}));

    // "选中全部" asks nothing about products held already; the caller refusing one line keeps
    // none of the run's lines; a refused document gives its message.
    rec->clear();
    // The current line is B, yet the run must begin with A: it goes through all lines of the
    // receipt and afterwards returns to where it stood.
    ASSERT_TRUE(p.ClientDataSet1->locate(QStringLiteral("spbh"), QStringLiteral("B")));
    p.SpeedButton2->click();
    EXPECT_EQ(numbers(&taken, "spbh"), (QStringList{"A", "B", "B", "A", "B"}));
    EXPECT_TRUE(rec->texts().isEmpty());
    EXPECT_EQ(p.ClientDataSet1->fieldByName(QStringLiteral("spbh")).asString(), QStringLiteral("B"))
        << "the current line stays where it was";
    // Cuts the table back to A, B, B, which makes 3 the count to return to. In the run that
    // follows A is posted before B is refused, so a count of 3 shows that A was taken back.
    TrimDataSetRows(3, taken);
    taken.beforePost = [](db::DataSet& ds) {
        if (ds.fieldByName(QStringLiteral("spbh")).asString() == QLatin1String("B")) throw db::Abort();
    };
    p.SpeedButton2->click();
    EXPECT_EQ(taken.recordCount(), 3);
    // Clears the hook, so that what stops R2 next is the message of refusal and not the aborted
    // post.
    taken.beforePost = {};
    rec->clear();
    ASSERT_TRUE(locate(p, "R2"));
    p.SpeedButton2->click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("此单据还没有审核!")});
    EXPECT_EQ(taken.recordCount(), 3);
}

// Pictures of the pickers for a person to look at (INVFREE_SHOTS=<folder>).
TEST_F(ReceiptPickers, Screenshot) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    // Without the variable the test is skipped, so an ordinary run writes no pictures.
    if (dir.isEmpty()) GTEST_SKIP();
    receipt("R1", "G001", "Y", 100, 30);
    receiptLine("R1", "A", 2, 10, "CD1");
    receipt("R2", "G001", "N", 50, 0);
    receipt("R3", "G001", "Y", 20, 0, "2026-03-01 00:00:00", "Y");
    // Events are processed between resizing and grabbing; otherwise the picture could show the
    // layout of the former size.
    auto shot = [&dir](SourcePickerFrame& p, const char* name) {
        p.resize(1000, 500);
        QApplication::processEvents();
        p.grab().save(dir + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png"));
    };
    withExchangePicker([&](SourcePickerFrame& p) {
        p.SpeedButton1->click();
        locate(p, "R1");
        shot(p, "Tsp_cgzhglselect_frm");
    });
    withPaymentPicker(QStringLiteral("G001"), [&](SourcePickerFrame& p) {
        shot(p, "Tsp_cgzhglselect02_frm");
        // Set from inside the body, so it receives the query dialog that SpeedButton5 opens. The
        // dialog has to be shown here before it can be grabbed.
        rec->onModal([&dir](QDialog* d) {
            d->show();
            QApplication::processEvents();
            d->grab().save(dir + QStringLiteral("/Tsp_cgzhglselect02find_frm.png"));
            return int(QDialog::Rejected);
        });
        p.SpeedButton5->click();
    });
}

} // namespace

namespace {

// The counter of a day's numbers has at least four digits, so the 10,000th receipt's number
// is one character longer than the 9,999th's. Every window that orders by number keeps the
// numbers' own order, also where it shows only the first hundred.
TEST_F(ReceiptPickers, TheDaysTenThousandthNumberShowsWhereItsNumberSays) {
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
    // The number is not padded, so 9999 gives four digits and 10000 five. Compared as plain text,
    // the one ending in 10000 sorts before the one ending in 9850, because 1 is less than 9, and
    // would come last in a descending list.
    const auto number = [](int n) { return QStringLiteral("CJ260101%1").arg(n); };
    // Makes 151 receipts, more than a window limited to a hundred rows can show. If the newest one
    // were sorted as plain text, it would fall outside those rows entirely.
    for (int n = 9850; n <= 10000; ++n) {
        receipt(qPrintable(number(n)), "G1", "N", 10, 0, qPrintable(today));
        receiptLine(qPrintable(number(n)), "P1", 1, 10);
    }
    const QStringList newest = {number(10000), number(9999), number(9998)};

    auto* list = open<frames::DocumentListFrame>("Tsp_cgzhgl_frm");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(numbers(list->ADOQuery1).mid(0, 3), newest);

    QStringList picked;
    // The numbers are copied out while the picker is open and compared after it has closed.
    withExchangePicker([&](SourcePickerFrame& p) { picked = numbers(p.ADOQuery1).mid(0, 3); });
    EXPECT_EQ(picked, newest);

    auto* report = open<frames::ReportWindowFrame>("Tsp_cgzhmx_frm");
    ASSERT_NE(report, nullptr);
    query(*report);
    const QStringList lines = numbers(report->ADOQuery1);
    // One line per receipt, 9850 to 10000 inclusive, makes 151 rows. The report runs in ascending
    // order, so the last two, at positions 149 and 150, must be 9999 and then 10000.
    ASSERT_EQ(lines.size(), 151);
    EXPECT_EQ(lines.mid(149), (QStringList{number(9999), number(10000)}));
}

} // namespace
