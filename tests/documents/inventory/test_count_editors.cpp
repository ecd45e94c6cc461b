/*
 * Drives the editors for a new and for an existing count through their own buttons and line
 * dataset, then checks line figures, recorded messages and table contents. A new count gets its
 * lines when the warehouse choice is answered; the modify editor gets them from a document number
 * set before it is shown. Answers to questions and modal dialogs are queued on rec before the
 * click that raises them. Saving goes through SpeedButton2Click, whose result tells whether the
 * count was stored. The fixture owns one editor at a time, so pointers into it end with the next
 * reset or newCount.
 */
#include "countfixture.h"

#include "documents/inventory/sp_ckselect.h"
#include "documents/inventory/sp_sppdgladd.h"
#include "documents/inventory/sp_sppdglsz.h"
#include "documents/inventory/sp_sppdglupdate.h"
#include "platform/db/error.h"
#include "basedata/sp_sp.h"
#include "platform/db/memtable.h"
#include "platform/report/report.h"
#include "shell/sp_public_unit.h"
#include "support/hand_over.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

class CountEditorTest : public CountTest {
protected:
    void TearDown() override {
        // The editor is destroyed first, before the base class deletes the list form and ends the
        // login.
        m_editor.reset();
        CountTest::TearDown();
    }

    // The choice dialog answers with this warehouse; an empty name cancels it.
    void choose(const QString& warehouse) {
        // The name is captured by value because the handler runs after choose has returned, and it
        // stays in place until another one replaces it.
        rec->onModal([warehouse](QDialog* d) {
            auto* c = qobject_cast<Tsp_ckselect_frm*>(d);
            // Any other dialog that opens while this handler is set is rejected as well.
            if (!c || warehouse.isEmpty()) return int(QDialog::Rejected);
            c->ComboBox1->setEditText(warehouse);
            c->SpeedButton1Click();
            // The dialog's own button decides, so a name it refuses does not come back as
            // accepted.
            return c->result();
        });
    }
    // An empty name leaves the editor shown but unloaded, for tests that look at it before the
    // choice.
    Tsp_sppdgladd_frm* newCount(const QString& warehouse = QStringLiteral("A")) {
        m_editor = std::make_unique<Tsp_sppdgladd_frm>();
        m_editor->show();
        // The answer must be in place before the button opens the modal dialog.
        if (!warehouse.isEmpty()) {
            choose(warehouse);
            m_editor->SpeedButton1Click();
        }
        return static_cast<Tsp_sppdgladd_frm*>(m_editor.get());
    }
    // "spbh kcsl pdsl sysl dj kcje pdje syje" of the editor's lines.
    static QStringList lines(db::DataSet& l) {
        QStringList out;
        for (int r = 0; r < l.recordCount(); ++r) {
            // Values are read by row number, not by moving the current record, so a test can call
            // this and go on editing the same line.
            QStringList row{l.value(r, l.fieldIndex("spbh")).toString()};
            for (const char* f : {"kcsl", "pdsl", "sysl", "dj", "kcje", "pdje", "syje"})
                row << QString::number(l.value(r, l.fieldIndex(f)).toDouble());
            out << row.join(' ');
        }
        return out;
    }
    // Call this before the editor is opened. Without the row the price is the purchase price 3,
    // code 7 gives 0, and the unknown code 9 gives the cost 2.
    void setPriceKind(const char* code) {
        run("insert into sp_kdszb (gjz,mc,bt,sz) values ('sppdgl_dj','单价','N',:a)", {QString::fromLatin1(code)});
    }

    // Held by the common base class, so it can own either the new or the modify editor.
    std::unique_ptr<inventory::CountEditor> m_editor;
};

// The book quantity is proposed as counted unless it is negative. P2 with book −5 is proposed as
// 0, which makes sysl 0 − (−5) = 5, kcje −15, pdje 0 and syje 15; P1 with book 10 is proposed as
// 10 and shows no difference.
TEST_F(CountEditorTest, LoadingTheWarehouseProposesTheBookAsCounted) {
    Tsp_sppdgladd_frm* e = newCount();
    EXPECT_EQ(e->headerText(frames::HeaderTarget::Field::Warehouse), "A");
    ASSERT_NE(e->Edit3, nullptr);
    EXPECT_EQ(e->Edit3->text(), "A");
    // The purchase price 3 by default.
    EXPECT_EQ(lines(*e->ClientDataSet1),
              (QStringList{"P1 10 10 0 3 30 30 0", "P2 -5 0 5 3 -15 0 15", "P3 3 3 0 3 9 9 0"}));
    EXPECT_TRUE(e->deleteAllButton()->isEnabled());
    EXPECT_TRUE(e->SpeedButton1->isEnabled());
    // Printing is off until the count has been saved.
    EXPECT_FALSE(e->SpeedButton3->isEnabled());
}

// "盘点仓库" of both editors is the read-only aqua box Edit3, no drop-down: the new count's
// choice dialog fills it, the modify editor shows the stored warehouse; typing into it changes
// nothing, and after the save it still names the warehouse.
TEST_F(CountEditorTest, TheWarehouseIsAReadOnlyAquaBoxTheChoiceFills) {
    // Stored before the loop for the modify pass; the new count of the first pass gets a number of
    // its own.
    count(QStringLiteral("KP1"), {{"P1", 10, 4, 9}});
    for (const bool isNew : {true, false}) {
        SCOPED_TRACE(isNew ? "new" : "modify");
        inventory::CountEditor* e = nullptr;
        if (isNew) {
            e = newCount(QString());
            ASSERT_NE(e->Edit3, nullptr);
            EXPECT_TRUE(e->Edit3->text().isEmpty());
            choose(QStringLiteral("A"));
            // A real mouse click, so the connection from the button to its handler is tested too,
            // not just the handler.
            QTest::mouseClick(e->SpeedButton1, Qt::LeftButton);
        } else {
            m_editor = std::make_unique<Tsp_sppdglupdate_frm>();
            e = m_editor.get();
            // The document number has to be set before show, which is when the test expects the
            // stored warehouse in the box.
            e->setDocument(QStringLiteral("KP1"));
            e->show();
        }
        QCoreApplication::processEvents();
        // Both ways to reach a drop-down are checked: a child widget of that name and the member
        // pointer.
        EXPECT_EQ(e->findChild<QComboBox*>(QStringLiteral("ComboBox120")), nullptr);
        EXPECT_EQ(e->ComboBox120, nullptr);
        ASSERT_NE(e->Edit3, nullptr);
        EXPECT_EQ(e->findChild<QLineEdit*>(QStringLiteral("Edit3")), e->Edit3);
        // Read-only yet enabled: the box takes the focus and the key below but keeps its text.
        EXPECT_TRUE(e->Edit3->isReadOnly());
        EXPECT_TRUE(e->Edit3->isEnabled());
        EXPECT_TRUE(e->Edit3->isVisible());
        EXPECT_EQ(e->Edit3->palette().color(QPalette::Base), QColor(Qt::cyan));
        EXPECT_EQ(e->Label120->text(), "盘点仓库");
        EXPECT_EQ(e->Edit3->text(), "A");
        e->Edit3->setFocus();
        QTest::keyClicks(e->Edit3, QStringLiteral("B"));
        EXPECT_EQ(e->Edit3->text(), "A");
        rec->answerYes();
        ASSERT_TRUE(e->SpeedButton2Click()) << rec->texts().join('|').toStdString();
        EXPECT_EQ(e->Edit3->text(), "A");
        // By now the table holds KP1 and the newly saved count; distinct folds them into one row
        // as long as both name warehouse A.
        EXPECT_EQ(column("select distinct ckbh||' '||ckmc from sp_sppdb"), QStringList{"A01 A"});
        // Closes this editor so that the next pass starts from a fresh one.
        m_editor.reset();
    }
}

// A saved count's lines are read-only: "删行&D" and "删除全部&C" are off after the save,
// whether it is clicked or called.
TEST_F(CountEditorTest, TheSavedCountOffersNoLineDeletion) {
    for (const bool click : {true, false}) {
        SCOPED_TRACE(click ? "clicked" : "called");
        Tsp_sppdgladd_frm* e = newCount();
        ASSERT_TRUE(e->deleteAllButton()->isEnabled());
        // The click returns no result, so for that path the document number in Edit6, checked
        // below, is the proof that the save went through.
        if (click)
            QTest::mouseClick(e->SpeedButton2, Qt::LeftButton);
        else
            ASSERT_TRUE(e->SpeedButton2Click()) << rec->texts().join('|').toStdString();
        QCoreApplication::processEvents();
        ASSERT_FALSE(e->Edit6->text().isEmpty()) << rec->texts().join('|').toStdString();
        EXPECT_FALSE(e->SpeedButton2->isEnabled());
        EXPECT_FALSE(e->SpeedButton10->isEnabled());
        EXPECT_FALSE(e->deleteAllButton()->isEnabled());
        m_editor.reset();
        // Drops the messages of this pass so that the next failure output shows its own.
        rec->clear();
    }
}

TEST_F(CountEditorTest, PriceKindSevenValuesEveryLineAtZero) {
    setPriceKind("7");
    Tsp_sppdgladd_frm* e = newCount();
    for (const QString& l : lines(*e->ClientDataSet1)) {
        // Fields 4 to 7 are dj, kcje, pdje and syje. The quantities before them are not checked
        // here, since price 0 leaves them alone.
        const QStringList f = l.split(' ');
        EXPECT_EQ(f.mid(4), (QStringList{"0", "0", "0", "0"})) << l.toStdString();
    }
}

// Warehouse B has no stock rows, so the choice succeeds but yields no lines. Answering no must
// store nothing; answering yes stores a header with total 0 and no lines.
TEST_F(CountEditorTest, AnEmptyWarehouseLoadsNothingAndItsSaveAsks) {
    Tsp_sppdgladd_frm* e = newCount("B");
    EXPECT_TRUE(e->ClientDataSet1->isEmpty());
    EXPECT_FALSE(e->deleteAllButton()->isEnabled());
    rec->answerNo();
    EXPECT_FALSE(e->SpeedButton2Click());
    EXPECT_EQ(rec->lastText(), "仓库B中没有任何数据,是否真的要保存?");
    EXPECT_EQ(column("select count(*) from sp_sppdb"), QStringList{"0"});
    // The refused save left the editor open and usable, so the same instance is saved again.
    rec->answerYes();
    ASSERT_TRUE(e->SpeedButton2Click()) << rec->texts().join('|').toStdString();
    EXPECT_EQ(column("select ckbh||' '||ckmc||' '||ze||' '||sfsh from sp_sppdb"), QStringList{"B01 B 0.0 N"});
    EXPECT_EQ(column("select count(*) from sp_sppdjlb"), QStringList{"0"});
}

TEST_F(CountEditorTest, TheCountedQuantityIsRoundedAndNeverNegative) {
    Tsp_sppdgladd_frm* e = newCount();
    db::MemTable& l = *e->ClientDataSet1;
    l.first();
    l.edit();
    // 2.346 is rounded to 2.35 on post and the other figures follow from the rounded value: 2.35 −
    // 10 = −7.65, 2.35 × 3 = 7.05 and −7.65 × 3 = −22.95.
    l.fieldByName("pdsl").setAsString("2.346");
    l.post();
    EXPECT_EQ(lines(l).first(), "P1 10 2.35 -7.65 3 30 7.05 -22.95");
    l.edit();
    l.fieldByName("pdsl").setAsString("-1");
    try {
        // A negative quantity makes post throw; reaching the next line means it was accepted.
        l.post();
        ADD_FAILURE() << "posted";
    } catch (const db::Error& err) {
        EXPECT_EQ(err.text(), "必须为不能小于零的小数类型的盘点数量!");
    }
    // The refused post leaves the record in edit state, so it must be cancelled before the save.
    // The cancel brings back 2.35, as the saved line shows.
    EXPECT_EQ(l.state(), db::DataSet::State::Edit);
    l.cancel();
    // Saved with what the lines show, and no stock touched.
    ASSERT_TRUE(e->SpeedButton2Click()) << rec->texts().join('|').toStdString();
    EXPECT_EQ(column("select pdsl||' '||sysl||' '||pdje from sp_sppdjlb where spbh='P1'"),
              QStringList{"2.35 -7.65 7.05"});
    // 7.05 for P1, 0 for P2 and 9 for P3.
    EXPECT_EQ(column("select ze from sp_sppdb"), QStringList{"16.05"});
    // Saving a count leaves stock alone; the quantities change when it is approved in the list.
    EXPECT_EQ(stockOfA(), (QStringList{"P1 10 4 8 2", "P2 -5 0 0 5", "P3 3 3 0 0"}));
}

// One numbering case: the counter row found, the date of the save and the number it must give.
struct NumberCase {
    const char* name;
    QDate day;
    const char* last; // the counter row before, or null for none
    // Ignored when last is null, since no counter row is written then.
    const char* counter;
    const char* expected;
};

class CountNumbers : public CountEditorTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(CountNumbers, Drawn) {
    const NumberCase& c = GetParam();
    // Without a counter row the save must still draw a first number.
    if (c.last)
        run("insert into sp_lsh (dh,lsh,mc,zhdh) values ('KP',:a,'商品盘点',:b)",
            {QString::fromLatin1(c.counter), QString::fromLatin1(c.last)});
    Tsp_sppdgladd_frm* e = newCount();
    // Set after loading and before saving: the number is drawn by the save, so this date is the
    // one it carries.
    e->setNumberDate(c.day);
    ASSERT_TRUE(e->SpeedButton2Click()) << rec->texts().join('|').toStdString();
    EXPECT_EQ(column("select djbh from sp_sppdb"), QStringList{QString::fromLatin1(c.expected)});
    EXPECT_EQ(e->Edit6->text(), c.expected);
}

// A number is KP, the date as yymmdd and a four-digit serial. Within December the serial goes on
// although the day differs, from 0009 on the 20th to 0010 on the 25th; in January of the next year
// it starts again at 0001 despite a counter of 10.
const NumberCase kNumbers[] = {
    {"TenthOfDecember", QDate(2025, 12, 25), "KP2512200009", "9", "KP2512250010"},
    {"FirstOfJanuary", QDate(2026, 1, 3), "KP2512250010", "10", "KP2601030001"},
    {"WithoutCounterRow", QDate(2026, 1, 3), nullptr, "", "KP2601030001"},
};
// The name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Counts, CountNumbers, ::testing::ValuesIn(kNumbers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CountEditorTest, AFailedSaveLeavesNoHeaderNoLineAndTheCounter) {
    run("insert into sp_lsh (dh,lsh,mc,zhdh) values ('KP','3','商品盘点','KP2512200003')", {});
    // The trigger lets P1 and P2 in and refuses P3, so the save fails halfway. In SQLite
    // raise(fail) keeps the work already done in the transaction, so the empty tables checked
    // below depend on the editor rolling back.
    run("create trigger refuse_p3 before insert on sp_sppdjlb when new.spbh='P3' begin select raise(fail,'full'); "
        "end",
        {});
    Tsp_sppdgladd_frm* e = newCount();
    e->setNumberDate(QDate(2025, 12, 25));
    EXPECT_FALSE(e->SpeedButton2Click());
    EXPECT_EQ(rec->lastText(), "保存商品编号P3时出现错误!");
    EXPECT_EQ(column("select count(*) from sp_sppdb"), QStringList{"0"});
    EXPECT_EQ(column("select count(*) from sp_sppdjlb"), QStringList{"0"});
    // The counter must return to 3 as well, or the failed save would use up a number.
    EXPECT_EQ(column("select lsh||zhdh from sp_lsh where dh='KP'"), QStringList{"3KP2512200003"});
    // The save button stays on, so the user can try again with the lines still loaded.
    EXPECT_TRUE(e->SpeedButton2->isEnabled());
}

TEST_F(CountEditorTest, ChoosingAgainWhileUnsavedAsksAndACancelledChoiceChangesNothing) {
    Tsp_sppdgladd_frm* e = newCount();
    // Kept for comparison after both attempts to choose again.
    const QStringList loaded = lines(*e->ClientDataSet1);
    rec->clear();
    // With the question answered no, warehouse B in the handler must have no effect.
    rec->answerNo();
    choose("B");
    e->SpeedButton1Click();
    EXPECT_EQ(rec->texts(), QStringList{"此次盘点的数据没有保存,是否要盘点?"});
    EXPECT_EQ(lines(*e->ClientDataSet1), loaded);
    EXPECT_EQ(e->headerText(frames::HeaderTarget::Field::Warehouse), "A");
    // The second attempt passes the question but cancels the choice; lines and header must survive
    // that too.
    rec->answerYes();
    choose(QString());
    e->SpeedButton1Click();
    EXPECT_EQ(lines(*e->ClientDataSet1), loaded);
    EXPECT_EQ(e->headerText(frames::HeaderTarget::Field::Warehouse), "A");
    // The choice refuses an empty or unknown name and stays open.
    Tsp_ckselect_frm* c = e->warehouseChoice();
    rec->clear();
    for (const char* name : {"", "无此仓库"}) {
        // The dialog is driven directly here, without a modal run, so its show handler is called
        // by hand before each name.
        c->FormShow();
        c->ComboBox1->setEditText(QString::fromUtf8(name));
        c->SpeedButton1Click();
        EXPECT_EQ(c->state(), 0);
    }
    EXPECT_EQ(rec->texts(), (QStringList{"盘点仓库不能为空!", "盘点仓库不存在!"}));
}

// Warehouse B starts with no lines, so each one comes from the number box. "p1" finds product P1,
// and "P1" afterwards counts as the same product; an unknown number is refused with a different
// message.
TEST_F(CountEditorTest, AddedByNumberWithBookZeroAndRefusedTwiceInAnyCase) {
    Tsp_sppdgladd_frm* e = newCount("B");
    e->Edit5->setText("p1");
    e->SpeedButton7Click();
    ASSERT_EQ(e->ClientDataSet1->recordCount(), 1);
    e->Edit5->setText("P1");
    e->SpeedButton7Click();
    EXPECT_EQ(rec->lastText(), "商品盘点中已经添加了这个商品编号!");
    EXPECT_EQ(e->ClientDataSet1->recordCount(), 1);
    e->Edit5->setText("NOPE");
    e->SpeedButton7Click();
    EXPECT_EQ(rec->lastText(), "没有这个商品编号!");
}

// The product picker under code 95 refuses a stopped and an already counted product with a
// notice, never a question; a product it adds has book 0 and an unknown price code takes the cost.
TEST_F(CountEditorTest, ThePickerRefusesStoppedAndCountedProductsAndAddsWithBookZero) {
    setPriceKind("9");
    run("insert into sp_spb (spbh,spmc,spdwmc,spcbj,spjj,spsj,spty) values ('P5','停用品','个',2,3,5,'Y')", {});
    Tsp_sppdgladd_frm* e = newCount();
    // The three stock rows of A are loaded, which makes P2 the already counted product and P4 the
    // one still free.
    ASSERT_EQ(e->ClientDataSet1->recordCount(), 3);
    rec->clear();
    int code = 0;
    // Captures code by reference, so the handler is replaced once the picker has returned.
    rec->onModal([&](QDialog* d) {
        auto* picker = qobject_cast<Tsp_spselect_frm*>(d);
        if (!picker) return int(QDialog::Rejected);
        code = handedCode(d);
        d->show();
        picker->browser->CheckBox1->setChecked(true);
        // The stopped product P5 has to be in the browser's result, or locate could not reach it.
        picker->browser->SpeedButton1Click(); // 全部, the stopped ones too
        db::Query* q = picker->browser->ADOQuery1;
        for (const char* spbh : {"P5", "P2", "P4"}) {
            EXPECT_TRUE(q->locate(QStringLiteral("spbh"), QString::fromLatin1(spbh))) << spbh;
            // Each press offers the current product to the count while the picker stays open, so
            // three products are tried in one session.
            picker->browser->SpeedButton10Click();
        }
        // Rejected is enough to close the picker, as P4 was added by the button and not by the
        // dialog's result.
        return int(QDialog::Rejected);
    });
    e->SpeedButton8Click();
    rec->onModal({});
    EXPECT_EQ(code, 95);
    // Exactly two messages in the order of the attempts: P5 is stopped, P2 is already counted, and
    // P4 goes in silently.
    EXPECT_EQ(rec->texts(), (QStringList{"此商品信息已停用!", "商品盘点中已经添加了这个商品编号!"}));
    for (const auto& m : rec->messages())
        EXPECT_EQ(m.icon, QMessageBox::Information) << m.text.toStdString();
    ASSERT_EQ(e->ClientDataSet1->recordCount(), 4);
    EXPECT_EQ(lines(*e->ClientDataSet1).last(), "P4 0 0 0 2 0 0 0");
    // By number too a stopped product is refused.
    e->Edit5->setText("P5");
    e->SpeedButton7Click();
    EXPECT_EQ(rec->lastText(), "此商品信息已停用!");
    EXPECT_EQ(e->ClientDataSet1->recordCount(), 4);
}

TEST_F(CountEditorTest, PrintNamesTheWarehouseAndTheCountedTotalInCapitals) {
    // Edit1 takes the staff number; the printed memo is expected to show the name from this row.
    run("insert into sp_ryb (rybh,ryxm,ryty) values ('R1','张三','N')", {});
    Tsp_sppdgladd_frm* e = newCount();
    e->Edit1->setText("R1");
    e->Edit10->setText("月末");
    // Before the save there is no print; the same button is checked again after it.
    EXPECT_FALSE(e->SpeedButton3->isEnabled());
    ASSERT_TRUE(e->SpeedButton2Click()) << rec->texts().join('|').toStdString();
    EXPECT_TRUE(e->SpeedButton3->isEnabled());
    ASSERT_TRUE(e->preparePrint());
    auto memo = [e](const char* name) {
        const report::ReportObject* o = e->frReport1->findObject(QString::fromLatin1(name));
        // A missing memo gives a text that matches no expectation, so the test fails on the
        // comparison instead of on a null pointer.
        return o ? o->text : QStringLiteral("<none>");
    };
    EXPECT_EQ(memo("Memo14"), "A");
    // P1 10 and P3 3 at the purchase price 3; P2 is counted 0.
    EXPECT_EQ(memo("Memo88"), AmountToCapitals(39));
    EXPECT_EQ(memo("Memo22"), e->Edit6->text());
    EXPECT_EQ(memo("Memo18"), "管理员");
    EXPECT_EQ(memo("Memo23"), "张三");
    EXPECT_EQ(memo("Memo26"), "月末");
    // The stored total equals the printed one: 30 for P1, 0 for P2 and 9 for P3.
    EXPECT_EQ(column("select ze from sp_sppdb"), QStringList{"39"});
}

TEST_F(CountEditorTest, ModifyChangesOneLineKeepsTheOthersAndDeletesAll) {
    Tsp_sppdgladd_frm* add = newCount();
    ASSERT_TRUE(add->SpeedButton2Click());
    const QString djbh = add->Edit6->text();
    // The ids are kept to show later that saving a change updates the existing lines instead of
    // deleting and inserting them again.
    const QStringList ids = column("select id from sp_sppdjlb order by id");
    m_editor.reset();

    auto* e = new Tsp_sppdglupdate_frm;
    m_editor.reset(e);
    e->setDocument(djbh);
    e->show();
    // The modify editor has no button to choose a warehouse; the count keeps the one it was saved
    // with.
    EXPECT_EQ(e->SpeedButton1, nullptr);
    ASSERT_EQ(e->ClientDataSet1->recordCount(), 3);
    db::MemTable& l = *e->ClientDataSet1;
    // The first line is P1, whose change from 10 to 8 gives sysl −2 in the table.
    l.first();
    l.edit();
    l.fieldByName("pdsl").setAsString("8");
    l.post();
    e->Edit5->setText("P4");
    e->SpeedButton7Click();
    ASSERT_TRUE(e->SpeedButton2Click()) << rec->texts().join('|').toStdString();
    // P4 is left out because it was added in this session and has a new id.
    EXPECT_EQ(column("select id from sp_sppdjlb where spbh<>'P4' order by id"), ids);
    EXPECT_EQ(column("select spbh||' '||pdsl||' '||sysl from sp_sppdjlb order by id"),
              (QStringList{"P1 8.0 -2.0", "P2 0.0 5.0", "P3 3.0 0.0", "P4 0.0 0.0"}));

    m_editor.reset();
    // A second editor loads the document again from the tables, so the deletion starts from what
    // was really stored.
    e = new Tsp_sppdglupdate_frm;
    m_editor.reset(e);
    e->setDocument(djbh);
    e->show();
    rec->clear();
    // Two answers: one for deleting all lines, one for saving a count without lines.
    rec->answerYes(2);
    e->SpeedButton6Click();
    EXPECT_TRUE(e->ClientDataSet1->isEmpty());
    ASSERT_TRUE(e->SpeedButton2Click()) << rec->texts().join('|').toStdString();
    // Only the first two texts are compared, so a message after the save does not matter.
    EXPECT_EQ(rec->texts().mid(0, 2),
              (QStringList{"真的要删除全部数据吗?", "仓库A中没有任何数据,是否真的要保存?"}));
    EXPECT_EQ(column("select count(*) from sp_sppdjlb"), QStringList{"0"});
    // Removing every line keeps the header and its number; the document itself is still there.
    EXPECT_EQ(column("select djbh from sp_sppdb"), QStringList{djbh});
}

TEST_F(CountEditorTest, ModifyRefusesACountApprovedMeanwhile) {
    Tsp_sppdgladd_frm* add = newCount();
    ASSERT_TRUE(add->SpeedButton2Click());
    const QString djbh = add->Edit6->text();
    m_editor.reset();
    // Ids and quantities before the refused change, compared again at the end.
    const QStringList before = column("select id||' '||spbh||' '||pdsl from sp_sppdjlb order by id");

    auto* e = new Tsp_sppdglupdate_frm;
    m_editor.reset(e);
    e->setDocument(djbh);
    e->show();
    db::MemTable& l = *e->ClientDataSet1;
    l.first();
    l.edit();
    l.fieldByName("pdsl").setAsString("8");
    l.post();
    // The count is approved by SQL while the editor still holds it as open, so the refusal depends
    // on the state being looked up again when saving.
    run("update sp_sppdb set sfsh='Y'", {});
    rec->clear();
    EXPECT_FALSE(e->SpeedButton2Click());
    EXPECT_EQ(rec->lastText(), "审核过的单据不能修改!");
    EXPECT_EQ(column("select id||' '||spbh||' '||pdsl from sp_sppdjlb order by id"), before);
}

TEST_F(CountEditorTest, TheSettingsOfferThreePricesAndNoPartnerOrWarehouse) {
    Tsp_sppdglsz_frm d;
    d.show();
    EXPECT_EQ(d.priceButtons.size(), 3);
    EXPECT_EQ(d.CheckBox3, nullptr);
    EXPECT_EQ(d.ComboBox120, nullptr);
    // With no settings row stored the dialog shows the purchase price, the same default the editor
    // loads with.
    EXPECT_EQ(d.priceKind(), frames::PriceKind::Purchase);
}

TEST_F(CountEditorTest, Screenshot) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    // Skipped unless the variable names a folder. The test writes images to look at and compares
    // nothing.
    if (dir.isEmpty()) GTEST_SKIP();
    Tsp_sppdgladd_frm* e = newCount();
    e->resize(1100, 560);
    e->grab().save(QDir(dir).filePath("Tsp_sppdgladd_frm_loaded.png"));
    Tsp_ckselect_frm* c = e->warehouseChoice();
    c->show();
    c->grab().save(QDir(dir).filePath("Tsp_ckselect_frm.png"));
}

} // namespace
