/*
 * These tests drive the payment editor and its settings dialog through their own button and exit
 * handlers, against database rows the fixture inserts. A test builds a form through the shell's
 * form registry, types into its boxes, and then checks either the in-memory lines in
 * ClientDataSet1 or the stored rows through scalar(). Messages and questions go to the recorder
 * rec, so an answer or a modal callback has to be set before the click that needs it. Each test
 * runs once for kReceived and once for kPaid, and side() supplies the table names, form classes
 * and wording that differ.
 */
#include "payments.h"

#include "frames/document_editor.h"
#include "frames/document_list.h"
#include "frames/entry_settings.h"
#include "frames/source_picker.h"
#include "platform/db/memtable.h"
#include "platform/report/report.h"
#include "platform/ui/recorder.h"
#include "shell/sp_public_unit.h"
#include "support/document_checks.h"
#include "support/pictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using frames::DocumentEditorFrame;

// Adds people, partners, payment methods, an account and five source documents to the base
// fixture. It owns at most one editor at a time, through m_editor.
class PaymentEditorTest : public PaymentTest {
protected:
    void SetUp() override {
        PaymentTest::SetUp();
        // R1 is in use; R9 has ryty 'Y' and is the retired person that the settings dialog must
        // refuse.
        run(QStringLiteral("insert into sp_ryb (rybh,ryxm,ryty) values ('R1','张三','N'),('R9','李四','Y')"), {});
        run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,dz,dh,cz,ty) values "
                           "('W001','甲单位','北京路1号','010-1','010-2','N'),('W009','停用单位','','','','Y')"),
            {});
        run(QStringLiteral("insert into sp_wldw_lxrb (wldwbh,xm,bm,lxdh) values ('W001','王五','财务部','139')"),
            {});
        run(QStringLiteral("insert into sp_zffsb (zffs) values ('现金'),('支票')"), {});
        run(QStringLiteral("insert into sp_zhxxb (zhmc) values ('基本户')"), {});
        // Each document stands for one case: D1 has 300 of 500 open, D2 is not approved, D3 is
        // voided, D4 has 600 settled on a total of 500, and D5 has its whole 80 open. The expected
        // sums in the tests below depend on these numbers.
        settledDoc(QStringLiteral("D1"), 500, 200);
        settledDoc(QStringLiteral("D2"), 500, 0, QStringLiteral("N"));
        settledDoc(QStringLiteral("D3"), 500, 0, QStringLiteral("Y"), QStringLiteral("Y"));
        settledDoc(QStringLiteral("D4"), 500, 600);
        settledDoc(QStringLiteral("D5"), 80, 0);
    }
    void TearDown() override {
        // The editor goes before the base fixture takes down what it set up. A test that opened no
        // editor leaves a null pointer here, which delete accepts.
        delete m_editor;
        PaymentTest::TearDown();
    }

    // Creates the add form or the modify form for the current side and shows it. The previous
    // editor is deleted first, so a pointer from an earlier call is dangling once this is called
    // again.
    DocumentEditorFrame* editor(bool isNew = true, const QString& djbh = {}) {
        delete m_editor;
        const shell::FormFactory* f = shell::findForm(side().cls(isNew ? "gladd" : "glupdate"));
        EXPECT_NE(f, nullptr);
        if (!f) return nullptr;
        m_editor = qobject_cast<DocumentEditorFrame*>(f->create());
        EXPECT_NE(m_editor, nullptr);
        // A fixed day keeps the generated numbers independent of the clock; a test that needs
        // another day sets it again before saving.
        m_editor->setNumberDate(QDate(2024, 1, 15));
        if (!djbh.isEmpty()) m_editor->setDocument(djbh);
        m_editor->show();
        return m_editor;
    }

    // The header a save accepts: handler, partner.
    static void fillHeader(DocumentEditorFrame* e) {
        // setText() moves no focus, so the exit handlers are called by hand to run what leaving
        // the box would run.
        e->Edit1->setText(QStringLiteral("R1"));
        e->Edit1Exit();
        e->Edit3->setText(QStringLiteral("W001"));
        e->Edit3Exit();
    }
    // Adds a line the way a user does by typing a document number. Success is not reported here: a
    // caller looks at the record count or at the recorder's messages.
    static void addLine(DocumentEditorFrame* e, const QString& number) {
        e->Edit5->setText(number);
        e->SpeedButton7Click();
    }
    // Rows count from 0. The value comes back as text, so expectations are strings such as "300"
    // and not numbers.
    static QString line(DocumentEditorFrame* e, int row, const char* field) {
        return e->ClientDataSet1->value(row, e->ClientDataSet1->fieldIndex(field)).toString();
    }
    // Goes through edit() and post() because posting is what validates the amount and brings hsje
    // up to date. The given row stays the current one afterwards.
    static void setPaid(DocumentEditorFrame* e, int row, const QVariant& v) {
        e->ClientDataSet1->moveTo(row);
        e->ClientDataSet1->edit();
        e->ClientDataSet1->fieldByName(QStringLiteral("bckje")).setValue(v);
        e->ClientDataSet1->post();
    }
    QString word() const { return side().word(); }
    QString money() const { return QString::fromUtf8(side().money); }

    DocumentEditorFrame* m_editor = nullptr;
};

TEST_P(PaymentEditorTest, LineByNumberTakesWhatIsOpenAndTheTypedAmountLeavesTheRest) {
    auto* e = editor();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("添加%1款单").arg(money()));
    EXPECT_EQ(e->findChild<QLabel*>(QStringLiteral("Label12"))->text(), word() + QStringLiteral("单号"));
    EXPECT_EQ(e->SpeedButton8, nullptr);
    EXPECT_TRUE(e->SpeedButton34);
    // D1 has 500 in total and 200 settled, so wje is 300. A new line proposes all of it as bckje,
    // which leaves 0 in hsje.
    addLine(e, QStringLiteral("D1"));
    ASSERT_EQ(e->ClientDataSet1->recordCount(), 1);
    EXPECT_EQ(line(e, 0, "wje"), QStringLiteral("300"));
    EXPECT_EQ(line(e, 0, "bckje"), QStringLiteral("300"));
    EXPECT_EQ(line(e, 0, "hsje"), QStringLiteral("0"));
    // With a line present the total comes from the lines, so the box for a typed total is hidden.
    EXPECT_TRUE(e->Edit70->isHidden());

    struct Case {
        double paid;
        const char* left;
    };
    // From 300 open, paying 120 leaves 180. Paying 400 is accepted too, and the rest stops at 0
    // instead of becoming -100.
    for (const Case& c : {Case{120, "180"}, Case{400, "0"}}) {
        setPaid(e, 0, c.paid);
        EXPECT_EQ(line(e, 0, "hsje"), QString::fromLatin1(c.left)) << c.paid;
    }
    e->ClientDataSet1->edit();
    // Done without setPaid() because the exception is expected from post() itself and its text is
    // compared.
    e->ClientDataSet1->fieldByName(QStringLiteral("bckje")).setValue(-1);
    try {
        e->ClientDataSet1->post();
        ADD_FAILURE() << "a negative amount was taken";
    } catch (const db::Error& err) {
        EXPECT_EQ(err.text(), QStringLiteral("必须为不能小于零的小数类型的本次%1款金额!").arg(money()));
    }
    // Drops the refused -1 and ends the edit, so the next line is added to a dataset with no
    // pending change.
    e->ClientDataSet1->cancel();

    addLine(e, QStringLiteral("D4")); // paid beyond its total
    ASSERT_EQ(e->ClientDataSet1->recordCount(), 2);
    // 500 less 600 would be -100; the proposed amount and the rest are both held at 0, and the
    // document is still accepted as a line.
    EXPECT_EQ(line(e, 1, "bckje"), QStringLiteral("0"));
    EXPECT_EQ(line(e, 1, "hsje"), QStringLiteral("0"));
}

TEST_P(PaymentEditorTest, NumbersTheLinesRefuse) {
    auto* e = editor();
    // D1 has to be in the payment already for the "d1" case to count as a duplicate.
    addLine(e, QStringLiteral("D1"));
    struct Case {
        const char* number;
        QString message;
    };
    // The last case differs from the existing line only in letter case, so the duplicate check
    // must ignore case.
    const Case cases[] = {
        {"", word() + QStringLiteral("单号不能为空!")},
        {"D2", QStringLiteral("此%1单号没有审核,不能使用!").arg(word())},
        {"D3", QStringLiteral("此%1单号已经作废,不能使用!").arg(word())},
        {"d1", QStringLiteral("%1款单中已经添加了这个%2单号,不能重复添加!").arg(money(), word())},
    };
    for (const Case& c : cases) {
        rec->clear();
        addLine(e, QString::fromLatin1(c.number));
        // The whole message list is compared, so a second message for the same number would fail
        // as well.
        EXPECT_EQ(rec->texts(), QStringList{c.message}) << c.number;
    }
    // A number not found is cleared without a word.
    rec->clear();
    addLine(e, QStringLiteral("NONE"));
    EXPECT_TRUE(rec->messages().isEmpty());
    EXPECT_EQ(e->Edit5->text(), QString());
    // Still only D1: neither the four refused numbers nor the unknown one left a line behind.
    EXPECT_EQ(e->ClientDataSet1->recordCount(), 1);
}

TEST_P(PaymentEditorTest, WithoutLinesTheTypedTotalIsChecked) {
    struct Case {
        const char* total;
        const char* message; // empty: saved
    };
    const Case cases[] = {{"", "总额不能为空!"},
                          {"abc", "您输入的不是小数类型的总额!"},
                          {"-1", "总额不能小于零!"},
                          {"100.5", "数据保存成功!"}};
    // Each case gets a new editor, so no text or state carries over from the total refused before
    // it.
    for (const Case& c : cases) {
        auto* e = editor();
        fillHeader(e);
        // The typed total is on offer only while the payment has no lines.
        EXPECT_FALSE(e->Edit70->isHidden());
        e->Edit70->setText(QString::fromLatin1(c.total));
        rec->clear();
        e->SpeedButton2Click();
        EXPECT_EQ(rec->lastText(), QString::fromUtf8(c.message)) << c.total;
    }
    // The select needs no where clause, since 100.5 is the only total of the four that is saved.
    EXPECT_EQ(scalar(QStringLiteral("select ze from %1").arg(side().header())), QStringLiteral("100.5"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from %1").arg(side().lines())), QStringLiteral("0"));
}

TEST_P(PaymentEditorTest, SavesNumberByDayAndWriteTheLinesTotal) {
    // Two saves on one day and one on the next show how the running part of the number behaves
    // when the date changes.
    const QDate days[] = {QDate(2024, 1, 15), QDate(2024, 1, 15), QDate(2024, 1, 16)};
    QStringList numbers;
    for (const QDate& d : days) {
        auto* e = editor();
        // Replaces the day that editor() set; it must happen before the save, which is when the
        // number is drawn.
        e->setNumberDate(d);
        fillHeader(e);
        e->ComboBox67->setEditText(QStringLiteral("现金"));
        e->ComboBox68->setEditText(QStringLiteral("基本户"));
        e->Edit69->setText(QStringLiteral("Y-9"));
        addLine(e, QStringLiteral("D1"));
        addLine(e, QStringLiteral("D5"));
        // Lowers D1 from the proposed 300 to 120. With the 80 of D5 the stored total has to be
        // 200.
        setPaid(e, 0, 120);
        ASSERT_TRUE(e->SpeedButton2Click());
        // The number is read after the save, because a form whose save has not succeeded shows
        // none.
        numbers << e->Edit6->text();
    }
    const QString p = QString::fromLatin1(side().numberPrefix);
    // A number is the prefix, the day as yyMMdd and four digits. The four digits do not restart
    // with the day: the first payment of 16 January gets 0003, following 0002 of the day before.
    EXPECT_EQ(numbers, (QStringList{p + "2401150001", p + "2401150002", p + "2401160003"}));
    const QString last = numbers.last();
    // Joins the header fields into one string so that a single comparison covers them. The
    // trailing NN are sfsh and sfzf: a new payment is neither approved nor voided.
    EXPECT_EQ(
        scalar(QStringLiteral(
                   "select printf('%g',ze)||zffs||zhmc||ysdh||wldwmc||jbrxm||sfsh||sfzf from %1 where djbh='%2'")
                   .arg(side().header(), last)),
        QStringLiteral("200现金基本户Y-9甲单位张三NN"));
    // The inner select sorts by id so the joined text follows the order in which the lines were
    // stored. D1 keeps 300 - 120 = 180 open and D5 keeps 80 - 80 = 0.
    EXPECT_EQ(scalar(QStringLiteral("select group_concat(dh||':'||printf('%g',bckje)||':'||printf('%g',hsje),' ') "
                                    "from (select * from %1 "
                                    "where djbh='%2' order by id)")
                         .arg(side().lines(), last)),
              QStringLiteral("D1:120:180 D5:80:0"));
    // Saving settles nothing.
    EXPECT_DOUBLE_EQ(yje(QStringLiteral("D1")), 200);
}

TEST_P(PaymentEditorTest, FailedLineLeavesTheCounterAndTablesAsTheyWere) {
    auto* e = editor();
    fillHeader(e);
    addLine(e, QStringLiteral("D1"));
    addLine(e, QStringLiteral("D5"));
    // The trigger refuses only D5, the second line, so the failure comes at a point where the save
    // already has earlier work to undo.
    run(QStringLiteral("create trigger no_d5 before insert on %1 when new.dh='D5' "
                       "begin select raise(abort,'refused'); end")
            .arg(side().lines()),
        {});
    EXPECT_FALSE(e->SpeedButton2Click());
    EXPECT_EQ(rec->lastText(), QStringLiteral("保存%1单号:D5时出现错误!").arg(word()));
    // The counter table must be empty again too; otherwise a failed save would use up a number.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from sp_lsh")), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from %1").arg(side().header())), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from %1").arg(side().lines())), QStringLiteral("0"));
    // The form must not show a number that no stored payment has.
    EXPECT_EQ(e->Edit6->text(), QString());
}

TEST_P(PaymentEditorTest, ModifyChangesLinesByIdAndRefusesAPaymentApprovedMeanwhile) {
    payment(QStringLiteral("P1"), 200);
    paymentLine(QStringLiteral("P1"), QStringLiteral("D1"), 120);
    paymentLine(QStringLiteral("P1"), QStringLiteral("D5"), 80);
    // The ids are read from the table instead of assumed, and the expectation further down is
    // built from this first one.
    const QString firstId = scalar(QStringLiteral("select min(id) from %1").arg(side().lines()));
    auto* e = editor(false, QStringLiteral("P1"));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("修改%1款单").arg(money()));
    EXPECT_EQ(e->ComboBox67->currentText(), QStringLiteral("现金"));
    EXPECT_TRUE(e->Edit70->isHidden());
    // The header holds a total of 200, yet the box stays empty because this payment's total
    // belongs to its lines.
    EXPECT_EQ(e->Edit70->text(), QString());
    ASSERT_EQ(e->ClientDataSet1->recordCount(), 2);
    setPaid(e, 0, 100);
    // The row made current here is the one SpeedButton10Click removes, so D5 goes and D1 stays.
    // The answer has to be queued before the click, which asks first.
    e->ClientDataSet1->moveTo(1);
    rec->answerYes();
    e->SpeedButton10Click();
    addLine(e, QStringLiteral("D4"));
    ASSERT_TRUE(e->SpeedButton2Click());
    // D1 keeps its id, so its row was updated and not deleted and written again. D5 had firstId +
    // 1 and is gone, and D4 comes in as firstId + 2 with amount 0 because nothing of it is open.
    EXPECT_EQ(scalar(QStringLiteral(
                         "select group_concat(id||':'||dh||':'||printf('%g',bckje),' ') from (select * from %1 "
                         "order by id)")
                         .arg(side().lines())),
              firstId + QStringLiteral(":D1:100 ") + QString::number(firstId.toInt() + 2) +
                  QStringLiteral(":D4:0"));
    // The header total is recomputed from the lines on saving: 100 + 0 replaces the earlier 200.
    EXPECT_EQ(scalar(QStringLiteral("select ze from %1").arg(side().header())), QStringLiteral("100"));

    // Approved in another window while this one is open.
    auto* again = editor(false, QStringLiteral("P1"));
    run(QStringLiteral("update %1 set sfsh='Y'").arg(side().header()), {});
    setPaid(again, 0, 1);
    EXPECT_FALSE(again->SpeedButton2Click());
    EXPECT_EQ(rec->lastText(), QStringLiteral("审核过的单据不能修改!"));
    EXPECT_EQ(scalar(QStringLiteral("select min(bckje) from %1").arg(side().lines())), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(yje(QStringLiteral("D1")), 200);
}

TEST_P(PaymentEditorTest, AStoredPaymentWithoutLinesShowsItsTotal) {
    payment(QStringLiteral("P1"), 55.5);
    auto* e = editor(false, QStringLiteral("P1"));
    EXPECT_FALSE(e->Edit70->isHidden());
    EXPECT_EQ(e->Edit70->text(), QStringLiteral("55.5"));
    // Closing unsaved asks, also without lines.
    rec->answerNo();
    // The queued "no" answers the question about leaving, so the form has to remain visible.
    e->SpeedButton4Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("数据没有保存,真的要退出吗?"));
    EXPECT_TRUE(e->isVisible());
}

TEST_P(PaymentEditorTest, ThePickerFillsTheEditorItIsHandedAndChoosingAllIsAllOrNothing) {
    // D6 is a further acceptable document with 50 open. Its number is the highest, so it heads the
    // picker's list.
    settledDoc(QStringLiteral("D6"), 50, 0);
    for (bool isNew : {true, false}) {
        if (!isNew) {
            // The modify form needs a stored payment to open. Its one line on D1 makes the
            // starting count 1, where the add form starts at 0.
            payment(QStringLiteral("P1"), 10);
            paymentLine(QStringLiteral("P1"), QStringLiteral("D1"), 10);
        }
        auto* e = editor(isNew, isNew ? QString() : QStringLiteral("P1"));
        if (isNew) fillHeader(e);
        const int before = e->ClientDataSet1->recordCount();
        QStringList listed;
        // The recorder calls this when the button opens the picker, and the returned value stands
        // for the dialog's result. It only checks with EXPECT, since an ASSERT contains a plain
        // return and would not compile in a function returning int.
        rec->onModal([&](QDialog* d) {
            auto* p = qobject_cast<frames::SourcePickerFrame*>(d);
            EXPECT_TRUE(p);
            if (!p) return int(QDialog::Rejected);
            for (int r = 0; r < p->ADOQuery1->recordCount(); ++r)
                listed << p->ADOQuery1->value(r, p->ADOQuery1->fieldIndex("djbh")).toString();
            p->CheckBox1->setChecked(true);
            EXPECT_TRUE(support::locateDocument(*p, "D6"));
            p->SpeedButton55->click();
            return int(QDialog::Accepted);
        });
        e->SpeedButton111Click();
        // The callback captures locals of this loop by reference, so it is removed before they go
        // out of scope.
        rec->onModal({});
        // Open, unvoided documents of the partner, newest number first.
        EXPECT_EQ(listed, (QStringList{"D6", "D5", "D2", "D1"})) << isNew;
        ASSERT_EQ(e->ClientDataSet1->recordCount(), before + 1) << isNew;
        EXPECT_EQ(line(e, before, "dh"), QStringLiteral("D6"));
        EXPECT_EQ(line(e, before, "bckje"), QStringLiteral("50"));

        // D2 is not approved: choosing all adds none.
        rec->onModal([&](QDialog* d) {
            auto* p = qobject_cast<frames::SourcePickerFrame*>(d);
            if (p) p->SpeedButton2->click();
            return int(QDialog::Accepted);
        });
        rec->clear();
        e->SpeedButton111Click();
        rec->onModal({});
        EXPECT_EQ(e->ClientDataSet1->recordCount(), before + 1) << isNew;
        EXPECT_FALSE(rec->messages().isEmpty());
    }
}

TEST_P(PaymentEditorTest, PrintTakesTheTypedTotalWithoutLinesAndTheLineSumWithThem) {
    auto* e = editor();
    fillHeader(e);
    e->Edit70->setText(QStringLiteral("100.5"));
    ASSERT_TRUE(e->SpeedButton2Click());
    ASSERT_TRUE(e->preparePrint());
    // With no lines the amount in capitals comes from the typed 100.5. The report objects are read
    // directly, so nothing has to be printed.
    EXPECT_EQ(e->frReport1->findObject(QStringLiteral("Memo88"))->text, AmountToCapitals(100.5));
    EXPECT_EQ(e->frReport1->findObject(QStringLiteral("Memo13"))->text, QString());
    // These nine objects belong to the line table and are hidden when there is nothing to list.
    for (int i = 500; i <= 508; ++i)
        EXPECT_FALSE(e->frReport1->findObject(QStringLiteral("Memo%1").arg(i))->visible) << i;

    // This call deletes the first editor, so e must not be used from here on.
    auto* two = editor();
    fillHeader(two);
    addLine(two, QStringLiteral("D1"));
    addLine(two, QStringLiteral("D5"));
    ASSERT_TRUE(two->SpeedButton2Click());
    ASSERT_TRUE(two->preparePrint());
    // Both lines keep their proposed amounts, 300 for D1 and 80 for D5, which makes 380.
    EXPECT_EQ(two->frReport1->findObject(QStringLiteral("Memo88"))->text, AmountToCapitals(380));
    EXPECT_TRUE(two->frReport1->findObject(QStringLiteral("Memo500"))->visible);
}

TEST_P(PaymentEditorTest, PickingWithoutAPartnerIsRefused) {
    auto* e = editor();
    // fillHeader() was not called, so the partner box is still empty; the refusal must be the only
    // message.
    e->SpeedButton111Click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("往来单位编号不能为空!")});
}

// Builds on the editor fixture so that a test can save defaults in the settings dialog and then
// open a new payment to see them applied.
class PaymentSettingsTest : public PaymentEditorTest {
protected:
    std::unique_ptr<frames::EntrySettingsFrame> settings() {
        const shell::FormFactory* f = shell::findForm(side().cls("glsz"));
        EXPECT_NE(f, nullptr);
        std::unique_ptr<frames::EntrySettingsFrame> d(qobject_cast<frames::EntrySettingsFrame*>(f->create()));
        d->show();
        return d;
    }
    // Builds the name under which a setting is stored: the side's code, then "gl_", then the item,
    // for example "gl_jbr" after the code.
    QString key(const char* item) const {
        return QStringLiteral("%1gl_%2").arg(QLatin1String(side().code), QLatin1String(item));
    }
};

TEST_P(PaymentSettingsTest, SavesFiveRowsOnceAndNewPaymentsFollowThem) {
    auto d = settings();
    EXPECT_TRUE(d->priceButtons.isEmpty());
    // These three ticks become the Y flags expected for jbr, zffs and lxr; the other two rows stay
    // at N.
    d->CheckBox1->setChecked(true);
    d->CheckBox67->setChecked(true);
    d->CheckBox4->setChecked(true);
    d->Edit1->setText(QStringLiteral("R1"));
    d->ComboBox67->setEditText(QStringLiteral("支票"));
    d->ComboBox68->setEditText(QStringLiteral("基本户"));
    d->Edit3->setText(QStringLiteral("W001"));
    d->SpeedButton1Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("数据保存成功!"));
    const QMap<QString, QString> rows = support::entrySettingRows();
    // Each row is compared as its label, the Y or N flag and the default value. The lxr row has a
    // flag but no default, hence the null.
    EXPECT_EQ(rows, (QMap<QString, QString>{{key("jbr"), QStringLiteral("经办人|Y|R1")},
                                            {key("zffs"), QStringLiteral("支付方式|Y|支票")},
                                            {key("zhmc"), QStringLiteral("账户名称|N|基本户")},
                                            {key("wldw"), QStringLiteral("往来单位|N|W001")},
                                            {key("lxr"), QStringLiteral("联系人|Y|<null>")}}));
    auto again = settings();
    EXPECT_TRUE(again->CheckBox67->isChecked());
    // Saving a reopened dialog without changes must give the same rows, which also shows that it
    // loaded every value it writes back.
    again->SpeedButton1Click();
    EXPECT_EQ(support::entrySettingRows(), rows);

    // A new payment starts with the stored defaults, without fillHeader(): R1 appears as 张三 and
    // W001 as 甲单位, so the names are looked up from the stored numbers.
    auto* e = editor();
    EXPECT_EQ(e->Edit2->text(), QStringLiteral("张三"));
    EXPECT_EQ(e->ComboBox67->currentText(), QStringLiteral("支票"));
    EXPECT_EQ(e->Edit4->text(), QStringLiteral("甲单位"));
    // Required fields follow the ticks: Label67 and Label16 were ticked, Label68 was not.
    EXPECT_TRUE(e->isRequired(e->Label67));
    EXPECT_TRUE(e->isRequired(e->Label16));
    EXPECT_FALSE(e->isRequired(e->Label68));
    // The total is filled in so that the emptied payment method is what stops the save.
    e->ComboBox67->setEditText(QString());
    e->Edit70->setText(QStringLiteral("1"));
    rec->clear();
    e->SpeedButton2Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("支付方式不能为空!"));
}

TEST_P(PaymentSettingsTest, ARetiredDefaultHandlerIsRefused) {
    auto d = settings();
    d->Edit1->setText(QStringLiteral("R9"));
    d->SpeedButton1Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("这个人员信息已经被停用,不能再用!"));
    // The retired person is cleared so the next save gets as far as the payment method, which is
    // not among the two in sp_zffsb.
    d->Edit1->clear();
    d->ComboBox67->setEditText(QStringLiteral("汇票"));
    d->SpeedButton1Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("没有这个支付方式,请从下拉框中选择!"));
    // Neither refused save may leave part of its settings behind.
    EXPECT_TRUE(support::entrySettingRows().isEmpty());
}

TEST_P(PaymentEditorTest, Screenshot) {
    // Makes pictures on request only and checks nothing about them, so an ordinary run skips it.
    if (!qEnvironmentVariableIsSet("INVFREE_SHOTS")) GTEST_SKIP() << "set INVFREE_SHOTS to take pictures";
    auto* e = editor();
    fillHeader(e);
    e->resize(1000, 560);
    e->grab().save(support::picture(QStringLiteral("pay_editor_none_%1.png").arg(QLatin1String(side().code))));
    addLine(e, QStringLiteral("D1"));
    addLine(e, QStringLiteral("D5"));
    setPaid(e, 0, 120);
    e->grab().save(support::picture(QStringLiteral("pay_editor_two_%1.png").arg(QLatin1String(side().code))));
    // This form is not held by m_editor, so the test deletes it itself.
    auto d = qobject_cast<QWidget*>(shell::findForm(side().cls("glsz"))->create());
    d->show();
    d->grab().save(support::picture(QStringLiteral("pay_settings_%1.png").arg(QLatin1String(side().code))));
    delete d;
}

INSTANTIATE_TEST_SUITE_P(Payments, PaymentEditorTest, ::testing::Values(kReceived, kPaid), sideName);
// The derived fixture is a suite of its own: it needs its own instantiation and runs only its own
// tests, not those of PaymentEditorTest again.
INSTANTIATE_TEST_SUITE_P(Payments, PaymentSettingsTest, ::testing::Values(kReceived, kPaid), sideName);

} // namespace
