/*
 * Drives the editors of the three lending types through their own handlers and checks screen,
 * messages and tables. The usual path is editor(), fillHeader(), lines by addLine() or pick(),
 * quantities by type(), then SpeedButton2Click() to save; enter() does all of it and returns the
 * number. One editor exists at a time, and asking for another frees the one before. Questions the
 * program would ask are answered in advance through the recorder, which also keeps its messages.
 * Triggers make chosen writes fail, to show that a save is stored whole or not at all.
 */
#include "lending_fixture.h"

#include "frames/document_editor.h"
#include "frames/line_target.h"
#include "platform/db/memtable.h"
#include "platform/grid/dbgrid.h"
#include "shell/sp_public_unit.h"
#include "support/editor_hand_over.h"
#include "support/hand_over.h"
#include "support/pdf_text.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QAction>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using frames::DocumentEditorFrame;
using lending::LendingType;

constexpr LendingType kBack = LendingType::ReturnBorrowed;
constexpr LendingType kOut = LendingType::LendOut;
constexpr LendingType kIn = LendingType::ReturnLent;

// The new-mode product picker code of each type.
// Each type's own name, warehouse caption and number prefix, as the user sees them.
struct Own {
    const char *name, *warehouse, *prefix;
};
Own own(LendingType t) {
    return t == kBack  ? Own{"借入归还单", "出库仓库", "KK"}
           : t == kOut ? Own{"借出单", "出库仓库", "KD"}
                       : Own{"借出归还单", "入库仓库", "KE"};
}

// The code decides which editor a picked product goes to, so it must fit both the type and the new
// mode; the modify editors have their own.
int productCode(LendingType t) { return t == kBack ? 55 : t == kOut ? 59 : 63; }

class LendingEditorTest : public LendingTest {
protected:
    void SetUp() override {
        LendingTest::SetUp();
        // P1 has a different value in each price column, from 1 to 6, so the price on a line tells
        // which column it was read from.
        run(QStringLiteral(
                "insert into sp_spb (spbh,spmc,sptxm,spgg,spdwmc,spflbh,spflmc,spcbj,spjj,spbj,spzdbj,"
                "sppfj,spsj,spty) values ('P1','螺丝','6901','M6','个','0001','五金',1,2.5,3,4,5,6,'N'),"
                "('P2','螺母','6902','M8','个','0001','五金',1,4,5,6,7,8,'N')"),
            {});
        run(QStringLiteral("insert into sp_ryb (rybh,ryxm,ryty) values ('R1','张三','N')"), {});
        // W1 has a rate of 13 and W2 none, which separates the partner's own rate from the one in
        // the settings.
        run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,dz,dh,cz,hsl,ty) values "
                           "('W1','甲单位','北京路1号','010-1','010-2',13,'N'),('W2','乙单位','','','',null,'N')"),
            {});
        // Each partner has one contact, so the contact of W2 can be tried on a document for W1.
        run(QStringLiteral("insert into sp_wldw_lxrb (id,wldwbh,xm,bm,lxdh) values (1,'W1','李联','采购部','139'),"
                           "(2,'W2','赵二','财务','138')"),
            {});
        run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('C1','总仓'),('C2','分仓')"), {});
    }
    // The editor goes before the base fixture is torn down. Deleting null is harmless when a test
    // made none.
    void TearDown() override {
        delete m_editor;
        LendingTest::TearDown();
    }

    // An empty number opens the new mode, another one the modify mode. The former editor is
    // deleted first, so pointers from earlier calls are dead from here on.
    DocumentEditorFrame* editor(LendingType t, const QString& djbh = {}, const QDate& day = QDate(2026, 3, 1)) {
        delete m_editor;
        const QString cls = row(t).className(djbh.isEmpty() ? u"gladd" : u"glupdate");
        const shell::FormFactory* f = shell::findForm(cls);
        EXPECT_NE(f, nullptr) << cls.toStdString();
        if (!f) return nullptr;
        m_editor = qobject_cast<DocumentEditorFrame*>(f->create());
        EXPECT_NE(m_editor, nullptr);
        m_editor->setNumberDate(day);
        // The document is set before the window is shown, so it appears with its lines loaded.
        if (!djbh.isEmpty()) m_editor->setDocument(djbh);
        m_editor->show();
        return m_editor;
    }
    // Enters the number as if typed and presses the add button. A number already on the document
    // raises a question, so the caller must have an answer queued.
    static void addLine(DocumentEditorFrame& e, const QString& spbh) {
        e.Edit5->setText(spbh);
        e.SpeedButton7Click();
    }
    // Takes the way of a picker window without opening one: look up the hand-over for the code,
    // check that it leads to this editor, read the product's columns into a map and add the line.
    static void pick(DocumentEditorFrame& e, frames::PickerChannel channel, int code, const QString& spbh) {
        const frames::HandOver handOver = statedHandOver(&e, channel, code);
        ASSERT_TRUE(handOver.isSet()) << code;
        const frames::LineRoute* route = &handOver.route();
        ASSERT_EQ(handOver.lines(), static_cast<frames::LineTarget*>(&e)) << code;
        db::Query q;
        q.sql().add(QStringLiteral("select * from sp_spb where spbh=:a"));
        q.paramByName("a").setValue(spbh);
        q.open();
        QVariantMap r;
        for (const QString& f : q.fieldNames())
            r.insert(f, q.fieldByName(f).value());
        EXPECT_EQ(frames::addProductLine(*route, e, r, &e), frames::LineOutcome::Added);
    }
    // Writes through the grid's model as a finished cell edit does, so the checks and the
    // recomputing of amounts run. Returns false when the text is refused.
    static bool type(DocumentEditorFrame& e, int r, const char* field, const QVariant& text) {
        const int col = e.DBGridEh1->columnIndex(QString::fromLatin1(field));
        EXPECT_GE(col, 0) << field;
        QAbstractItemModel* m = e.DBGridEh1->model();
        return m->setData(m->index(r, col), text, Qt::EditRole);
    }
    // Reads the data set itself, not the text the grid shows.
    static QVariant cell(DocumentEditorFrame& e, int r, const char* field) {
        return e.ClientDataSet1->value(r, e.ClientDataSet1->fieldIndex(field));
    }
    static void fillHeader(DocumentEditorFrame& e) {
        e.Edit1->setText(QStringLiteral("R1"));
        // setText does not leave the field, so the exit handler is called by hand. It looks up the
        // name that belongs to the number.
        e.Edit1Exit();
        e.ComboBox120->setEditText(QStringLiteral("总仓"));
        e.Edit3->setText(QStringLiteral("W1"));
        // Leaving the partner field brings in the name, the contacts and the partner's rate, 13
        // for W1. A test that wants another rate must set it after fillHeader().
        e.Edit3Exit();
    }
    QString messages() const { return rec->texts().join(QLatin1Char('|')); }
    static QVariant value(const QString& sql) {
        db::Query q;
        q.sql().add(sql);
        q.open();
        // No row gives an empty QVariant, which reads as "" or 0. A check for 0 therefore needs a
        // count(*), which does return a row.
        return q.isEmpty() ? QVariant() : q.value(0, 0);
    }
    // Deletes before inserting, so the series has a single row. The month is judged by the last
    // number in zhdh, so both values have to fit together.
    void setCounter(const QString& dh, const QString& lsh, const QString& zhdh) {
        run(QStringLiteral("delete from sp_lsh where dh=:a"), {dh});
        run(QStringLiteral("insert into sp_lsh (dh,lsh,mc,zhdh) values (:a,:b,'x',:c)"), {dh, lsh, zhdh});
    }

    // A saved document on day: P1 × 3 typed, P2 × 2 from the product picker; its number.
    QString enter(LendingType t, const QDate& day = QDate(2026, 3, 1)) {
        DocumentEditorFrame* e = editor(t, {}, day);
        fillHeader(*e);
        addLine(*e, QStringLiteral("P1"));
        pick(*e, frames::PickerChannel::Product, productCode(t), QStringLiteral("P2"));
        // Row 0 is the typed P1 and row 1 the picked P2. New lines start with quantity 0, which
        // the save refuses.
        type(*e, 0, "sl", QStringLiteral("3"));
        type(*e, 1, "sl", QStringLiteral("2"));
        EXPECT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
        // The number is assigned by the save, so it can be read only now.
        return e->Edit6->text();
    }

    // Owned by the fixture and replaced by editor().
    DocumentEditorFrame* m_editor = nullptr;
};

TEST_F(LendingEditorTest, EditorsShowTheirTypesCaptionsAndHeader) {
    for (LendingType t : kTypes) {
        SCOPED_TRACE(name(t));
        DocumentEditorFrame* e = editor(t);
        EXPECT_EQ(e->windowTitle(), QStringLiteral("添加") + QString::fromUtf8(own(t).name));
        EXPECT_EQ(e->Label120->text(), QString::fromUtf8(own(t).warehouse));
        EXPECT_TRUE(e->isRequired(e->Label120));
        EXPECT_EQ(e->Label2->text(), QStringLiteral("往来单位编号"));
        // These controls must exist for the lending types, while ComboBox92 must not.
        for (QWidget* w : std::initializer_list<QWidget*>{e->ComboBox51, e->Edit56, e->Edit58, e->Edit91, e->Edit7,
                                                          e->SpeedButton34})
            EXPECT_NE(w, nullptr);
        EXPECT_EQ(e->ComboBox92, nullptr);
        QStringList menu;
        for (QAction* a : e->PopupMenu4->actions())
            menu << a->objectName() + QLatin1Char(' ') + a->text();
        EXPECT_EQ(menu,
                  (QStringList{QStringLiteral("MenuItem3 客户--商品关联"),
                               QStringLiteral("MenuItem2 供应商--商品关联"), QStringLiteral("N1 商品库存信息")}));
        // With no line there is nothing to save.
        EXPECT_FALSE(e->SpeedButton2->isEnabled());
        // No document has this number, but a number that isn't empty is enough to open the modify
        // mode. From here e points to a deleted editor.
        DocumentEditorFrame* m = editor(t, QStringLiteral("none"));
        EXPECT_EQ(m->windowTitle(), QStringLiteral("修改") + QString::fromUtf8(own(t).name));
    }
}

TEST_F(LendingEditorTest, TheSavingDayAndTheMonthlyCounterMakeTheNumber) {
    // Lend-outs on 5 and 28 March 2024 after six of the month.
    setCounter(QStringLiteral("KD"), QStringLiteral("6"), QStringLiteral("KD2403010006"));
    // The day in the number changes from 05 to 28, yet the serial runs on from 6 to 7 and 8,
    // because it counts by month.
    EXPECT_EQ(enter(kOut, QDate(2024, 3, 5)), QStringLiteral("KD2403050007"));
    EXPECT_EQ(enter(kOut, QDate(2024, 3, 28)), QStringLiteral("KD2403280008"));
    EXPECT_EQ(value(QStringLiteral("select lsh from sp_lsh where dh='KD'")).toString(), QStringLiteral("8"));
    // A new month starts again.
    setCounter(QStringLiteral("KD"), QStringLiteral("55"), QStringLiteral("KD2402280055"));
    // The last number is from February, so 55 is dropped and March begins at 1.
    EXPECT_EQ(enter(kOut, QDate(2024, 3, 5)), QStringLiteral("KD2403050001"));
    // Without its series row, and with that number taken, the next free one.
    run(QStringLiteral("delete from sp_lsh"), {});
    // Without a counter row the series starts at 1, but KD2403050001 was saved just above, so 2 is
    // used.
    EXPECT_EQ(enter(kOut, QDate(2024, 3, 5)), QStringLiteral("KD2403050002"));
    EXPECT_EQ(value(QStringLiteral("select mc from sp_lsh where dh='KD'")).toString(), QStringLiteral("借出单"));
    // The ten-thousandth has five digits.
    setCounter(QStringLiteral("KD"), QStringLiteral("9999"), QStringLiteral("KD2403019999"));
    // Four digits are a minimum width: 9999 + 1 is written in full and makes the number one
    // character longer.
    EXPECT_EQ(enter(kOut, QDate(2024, 3, 5)), QStringLiteral("KD24030510000"));
    // The other two series, from an empty table.
    EXPECT_EQ(enter(kBack, QDate(2024, 3, 5)), QStringLiteral("KK2403050001"));
    EXPECT_EQ(enter(kIn, QDate(2024, 3, 5)), QStringLiteral("KE2403050001"));
    EXPECT_EQ(value(QStringLiteral("select mc from sp_lsh where dh='KE'")).toString(),
              QStringLiteral("借出归还单"));
}

TEST_F(LendingEditorTest, AFailedSaveNamesTheLineAndLeavesSeriesHeaderAndLines) {
    for (LendingType t : kTypes) {
        SCOPED_TRACE(name(t));
        // Refuses P2 alone. P1 is accepted, so the empty tables below show that what was already
        // written was undone.
        run(QStringLiteral("create trigger no_p2 before insert on %1 when new.spbh='P2' "
                           "begin select raise(abort,'refused'); end")
                .arg(lineTable(t)),
            {});
        // The last number lies in the month of the editor's default day, so the next serial is 4.
        setCounter(QString::fromLatin1(own(t).prefix), QStringLiteral("3"),
                   QString::fromLatin1(own(t).prefix) + QStringLiteral("2603010003"));
        DocumentEditorFrame* e = editor(t);
        fillHeader(*e);
        addLine(*e, QStringLiteral("P1"));
        addLine(*e, QStringLiteral("P2"));
        type(*e, 0, "sl", QStringLiteral("1"));
        type(*e, 1, "sl", QStringLiteral("1"));
        // Puts the cursor on P1, so the message can name P2 only if the save itself knows which
        // line failed.
        e->ClientDataSet1->moveTo(0);
        rec->clear();
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->lastText(), QStringLiteral("保存商品编号P2时出现错误!"));
        // Counter and last number are joined into one text, so a change to either shows.
        EXPECT_EQ(value(QStringLiteral("select lsh||zhdh from sp_lsh where dh='%1'")
                            .arg(QString::fromLatin1(own(t).prefix)))
                      .toString(),
                  QStringLiteral("3") + QString::fromLatin1(own(t).prefix) + QStringLiteral("2603010003"));
        EXPECT_EQ(value(QStringLiteral("select count(*) from %1").arg(headerTable(t))).toInt(), 0);
        EXPECT_EQ(value(QStringLiteral("select count(*) from %1").arg(lineTable(t))).toInt(), 0);
        EXPECT_TRUE(e->SpeedButton2->isEnabled());
        run(QStringLiteral("drop trigger no_p2"), {});
        // The same editor saves once the trigger is gone. It gets 4, so the failed attempt used up
        // no number.
        EXPECT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
        EXPECT_EQ(e->Edit6->text(), QString::fromLatin1(own(t).prefix) + QStringLiteral("2603010004"));
    }
}

TEST_F(LendingEditorTest, TaxRatesFromZeroToAThousandPass) {
    // An empty message means the text is accepted. 0, 1000 and an empty field pass, 1000.5 and -1
    // lie outside the range, and a comma is not read as a decimal point.
    const std::pair<const char*, const char*> cases[] = {
        {"0", ""},
        {"1000", ""},
        {"", ""},
        {"1000.5", "税率(%)不能大于1000!"},
        {"-1", "税率(%)不能小于零!"},
        {"abc", "您输入的不是小数类型的税率(%)!"},
        {"1,5", "您输入的不是小数类型的税率(%)!"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        DocumentEditorFrame* e = editor(kOut);
        fillHeader(*e);
        addLine(*e, QStringLiteral("P1"));
        type(*e, 0, "sl", QStringLiteral("1"));
        // Comes after fillHeader(), which would otherwise put the partner's 13 over it.
        e->Edit91->setText(QString::fromLatin1(text));
        rec->clear();
        const bool saved = e->SpeedButton2Click();
        EXPECT_EQ(saved, !*message);
        if (*message) {
            EXPECT_EQ(rec->texts(), QStringList{QString::fromUtf8(message)});
        } else {
            const QVariant hsl = value(
                QStringLiteral("select hsl from sp_jcdb where djbh='%1'").arg(e->Edit6->text()));
            // An empty rate is stored as null and not as 0, which is a rate of its own.
            EXPECT_EQ(hsl.isNull(), !*text);
            if (*text) {
                EXPECT_DOUBLE_EQ(hsl.toDouble(), QString::fromLatin1(text).toDouble());
            }
        }
    }
}

TEST_F(LendingEditorTest, SaveChecksLinesAndContactBeforeWriting) {
    DocumentEditorFrame* e = editor(kOut);
    fillHeader(*e);
    EXPECT_EQ(e->ComboBox51->count(), 1);
    // The id in brackets is part of the entry and tells contacts of the same name apart.
    EXPECT_EQ(e->ComboBox51->itemText(0), QStringLiteral("李联【1】"));
    EXPECT_EQ(e->Edit91->text(), QStringLiteral("13")); // the partner's own rate
    addLine(*e, QStringLiteral("P1"));
    rec->clear();
    // The line was added without a quantity, so it still has 0.
    EXPECT_FALSE(e->SpeedButton2Click());
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("商品编号P1的数量要大于0!")});
    type(*e, 0, "sl", QStringLiteral("2"));
    // Another partner's contact.
    e->ComboBox51->setEditText(QStringLiteral("赵二【2】"));
    rec->clear();
    EXPECT_FALSE(e->SpeedButton2Click());
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("没有这个联系人,请从下拉框中选择!")});
    EXPECT_EQ(value(QStringLiteral("select count(*) from sp_jcdb")).toInt(), 0);
    // The change handler is called directly, so the contact's department is filled in even if
    // choosing the entry sends no signal.
    e->ComboBox51->setCurrentIndex(0);
    e->ComboBox51Change();
    EXPECT_EQ(e->Edit56->text(), QStringLiteral("采购部"));
    rec->clear();
    ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
    EXPECT_EQ(rec->lastText(), QStringLiteral("数据保存成功!"));
    // In SQL a null makes the whole joined text null, so one missing column is enough to fail this
    // comparison.
    EXPECT_EQ(value(QStringLiteral(
                        "select lxr_bh||lxr_xm||lxr_bm||lxr_lxdh||ckbh||wldwmc||jbrxm||sfsh||sfzf from sp_jcdb"))
                  .toString(),
              QStringLiteral("1李联采购部139C1甲单位张三NN"));
    // Saved: locked, printable, closing asks nothing.
    EXPECT_FALSE(e->SpeedButton2->isEnabled());
    EXPECT_TRUE(e->SpeedButton3->isEnabled());
    EXPECT_TRUE(e->SpeedButton1->isEnabled());
    ASSERT_TRUE(e->preparePrint());
    const QString text = support::pdfText(*e->frReport1);
    // The total is 2 * 6 = 12, as a lend-out takes P1's price from spsj.
    for (const QString& part :
         {e->Edit6->text(), QStringLiteral("借出单"), QStringLiteral("螺丝"), QStringLiteral("李联"),
          QStringLiteral("采购部"), QStringLiteral("总仓"), AmountToCapitals(12)})
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n" << text.toStdString();
    rec->clear();
    e->SpeedButton4Click();
    EXPECT_TRUE(rec->texts().isEmpty());
}

TEST_F(LendingEditorTest, LeavingWithUnsavedLinesAsks) {
    DocumentEditorFrame* e = editor(kBack);
    addLine(*e, QStringLiteral("P1"));
    rec->clear();
    // The answer has to be waiting before the click, because the question comes up inside the
    // handler.
    rec->answerNo();
    e->SpeedButton4Click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("数据没有保存,真的要退出吗?")});
    // Answering no keeps both the window and the line.
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->ClientDataSet1->recordCount(), 1);
}

TEST_F(LendingEditorTest, PricesFollowTheSettingOrTheTypesColumn) {
    // P1: spcbj 1, spjj 2.5, spsj 6.
    struct Case {
        LendingType type;
        const char* kind; // null: no row
        double price;
    } cases[] = {
        {kOut, nullptr, 6}, {kBack, nullptr, 2.5}, {kIn, nullptr, 6}, {kOut, "9", 6},  {kBack, "9", 2.5},
        {kBack, "", 2.5},   {kOut, "7", 0},        {kBack, "1", 1},   {kIn, "2", 2.5},
    };
    // Without a setting, or with "" or "9", the type's own column applies: spjj for returning
    // borrowed goods, spsj for the two others. "1" takes spcbj, "2" takes spjj, and "7" leaves the
    // price at 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(name(c.type) + " " + (c.kind ? c.kind : "none"));
        // The previous case's setting would otherwise still apply.
        run(QStringLiteral("delete from sp_kdszb"), {});
        if (c.kind)
            run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values (:a,'单价','N',:b)"),
                {settingsPrefix(c.type) + QStringLiteral("dj"), QString::fromLatin1(c.kind)});
        DocumentEditorFrame* e = editor(c.type);
        addLine(*e, QStringLiteral("P1"));
        // P1 goes in a second time, which raises the duplicate question. Both ways of adding a
        // line must come to the same price.
        rec->answerYes(2);
        pick(*e, frames::PickerChannel::Product, productCode(c.type), QStringLiteral("P1"));
        ASSERT_EQ(e->ClientDataSet1->recordCount(), 2);
        EXPECT_DOUBLE_EQ(cell(*e, 0, "dj").toDouble(), c.price);
        EXPECT_DOUBLE_EQ(cell(*e, 1, "dj").toDouble(), c.price);
        EXPECT_EQ(cell(*e, 0, "sptxm").toString(), QStringLiteral("6901"));
    }
}

// The steps work on one line, one after another. Quantity 3 at 6 makes 18, a typed amount of 50
// stays, and a remark leaves it alone. The new price of 2 then replaces it by 3 * 2 = 6. The
// refused values change nothing.
TEST_F(LendingEditorTest, AmountsAreRecomputedOnlyWhenQuantityOrPriceIsEdited) {
    struct Step {
        const char* field;
        const char* text;
        bool accepted;
        double sl, dj, je;
    } steps[] = {
        {"sl", "3", true, 3, 6, 18},  {"je", "50", true, 3, 6, 50}, {"bz", "样品", true, 3, 6, 50},
        {"dj", "2", true, 3, 2, 6},   {"sl", "-1", false, 3, 2, 6}, {"dj", "-1", false, 3, 2, 6},
        {"je", "-1", false, 3, 2, 6},
    };
    const char* refusals[] = {"必须为不能小于零的小数类型的数量!", "必须为不能小于零的小数类型的单价!",
                              "必须为不能小于零的小数类型的金额!"};
    DocumentEditorFrame* e = editor(kOut);
    pick(*e, frames::PickerChannel::Product, 59, QStringLiteral("P1"));
    EXPECT_DOUBLE_EQ(cell(*e, 0, "je").toDouble(), 0); // a picked line keeps 0
    // Walks through the refusal texts in step with the refused steps, so both must keep the order
    // quantity, price, amount.
    int refused = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.field) + "=" + s.text);
        rec->clear();
        EXPECT_EQ(type(*e, 0, s.field, QString::fromUtf8(s.text)), s.accepted);
        if (!s.accepted) {
            EXPECT_EQ(rec->lastText(), QString::fromUtf8(refusals[refused++]));
        }
        EXPECT_DOUBLE_EQ(cell(*e, 0, "sl").toDouble(), s.sl);
        EXPECT_DOUBLE_EQ(cell(*e, 0, "dj").toDouble(), s.dj);
        EXPECT_DOUBLE_EQ(cell(*e, 0, "je").toDouble(), s.je);
    }
}

// A code that led to another editor would put the picked line into the wrong document, so each is
// checked twice: by the route it resolves to and by what the opened picker is given.
TEST_F(LendingEditorTest, EachCallerCodeFillsItsOwnEditor) {
    struct Case {
        LendingType type;
        bool modify;
        int product, barcode, stock, link;
    } cases[] = {
        {kBack, false, 55, 56, 31, 33}, {kOut, false, 59, 60, 33, 35}, {kIn, false, 63, 64, 27, 37},
        {kBack, true, 57, 58, 32, 34},  {kOut, true, 61, 62, 34, 36},  {kIn, true, 65, 66, 28, 38},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        const QString cls = classOf(c.type, c.modify ? "glupdate" : "gladd");
        // The modify editor needs a stored document. enter() uses an editor of its own, which the
        // next call replaces.
        const QString djbh = c.modify ? enter(c.type) : QString();
        DocumentEditorFrame* e = editor(c.type, djbh);
        for (auto [channel, code] : {std::pair{frames::PickerChannel::Product, c.product},
                                     std::pair{frames::PickerChannel::Product, c.barcode},
                                     std::pair{frames::PickerChannel::Stock, c.stock}}) {
            const frames::HandOver h = statedHandOver(e, channel, code);
            ASSERT_TRUE(h.isSet()) << code;
            EXPECT_EQ(h.route().editorClass, cls) << int(channel) << " " << code;
        }
        EXPECT_EQ(statedHandOver(e, frames::PickerChannel::Product, c.product).route().duplicateMessage(),
                  typeName(c.type) + QStringLiteral("中已经添加了这个商品编号,是否还要添加?"));
        fillHeader(*e);
        QList<int> codes;
        QStringList shown;
        // Notes the class and the code of each picker, then rejects it so that no line is added.
        rec->onModal([&](QDialog* d) {
            shown << d->metaObject()->className();
            codes << handedCode(d);
            return int(QDialog::Rejected);
        });
        // The button opens the product picker; the menu then opens customer link, supplier link
        // and stock, in the order the expected lists have. Both link pickers share one code.
        e->SpeedButton8Click();
        for (QAction* a : e->PopupMenu4->actions())
            a->trigger();
        // The callback refers to lists that end with this pass, so it is removed before they do.
        rec->onModal({});
        EXPECT_EQ(codes, (QList<int>{c.product, c.link, c.link, c.stock}));
        EXPECT_EQ(shown,
                  (QStringList{QStringLiteral("Tsp_spselect_frm"), QStringLiteral("Tsp_kh_spglselect_frm"),
                               QStringLiteral("Tsp_gys_spglselect_frm"), QStringLiteral("Tsp_spkcselect_frm")}));
        run(QStringLiteral("delete from %1").arg(headerTable(c.type)), {});
        run(QStringLiteral("delete from %1").arg(lineTable(c.type)), {});
    }
}

TEST_F(LendingEditorTest, ANewDocumentStartsWithItsSettings) {
    for (LendingType t : kTypes) {
        SCOPED_TRACE(name(t));
        run(QStringLiteral("delete from sp_kdszb"), {});
        const QString p = settingsPrefix(t);
        // Each entry is a key, the required flag and the starting value. The contact is required
        // but has no value, which makes the save below fail on it.
        for (const auto& [key, bt, sz] :
             {std::tuple{"jbr", "Y", "R1"}, std::tuple{"ckmc", "N", "分仓"}, std::tuple{"wldw", "Y", "W2"},
              std::tuple{"lxr", "Y", ""}, std::tuple{"hsl", "Y", "17"}})
            run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values (:a,'x',:b,:c)"),
                {p + QString::fromLatin1(key), QString::fromLatin1(bt), QString::fromUtf8(sz)});
        // The settings are stored before the editor is created, as they fill a new document when
        // it opens.
        DocumentEditorFrame* e = editor(t);
        EXPECT_EQ(e->Edit1->text(), QStringLiteral("R1"));
        EXPECT_EQ(e->Edit2->text(), QStringLiteral("张三"));
        EXPECT_EQ(e->ComboBox120->currentText(), QStringLiteral("分仓"));
        EXPECT_EQ(e->Edit3->text(), QStringLiteral("W2"));
        EXPECT_EQ(e->Edit4->text(), QStringLiteral("乙单位"));
        EXPECT_EQ(e->Edit91->text(), QStringLiteral("17")); // W2 has no rate of its own
        for (QLabel* l : {e->Label6, e->Label1, e->Label2, e->Label3, e->Label16, e->Label92})
            EXPECT_TRUE(e->isRequired(l)) << l->objectName().toStdString();
        addLine(*e, QStringLiteral("P1"));
        type(*e, 0, "sl", QStringLiteral("1"));
        rec->clear();
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("联系人不能为空!")});
        // A partner with a rate of its own brings it.
        e->Edit3->setText(QStringLiteral("W1"));
        e->Edit3Exit();
        // The partner's rate replaces the 17 from the settings.
        EXPECT_EQ(e->Edit91->text(), QStringLiteral("13"));
    }
}

TEST_F(LendingEditorTest, ModifyAppliesLineChangesById) {
    for (LendingType t : kTypes) {
        SCOPED_TRACE(name(t));
        const QString djbh = enter(t);
        const QString lines = lineTable(t);
        // Reads the stored lines as "id number quantity", oldest first. It is called before and
        // after a save, so lines can be followed by their id.
        auto ids = [&] {
            QStringList out;
            db::Query q;
            q.sql().add(QStringLiteral("select id,spbh,sl from %1 where djbh=:a order by id").arg(lines));
            q.paramByName("a").setValue(djbh);
            q.open();
            // recNo() counts from 1 while value() takes a row from 0, hence the - 1.
            for (q.first(); !q.eof(); q.next())
                out << q.value(q.recNo() - 1, 0).toString() + QLatin1Char(' ') +
                           q.value(q.recNo() - 1, 1).toString() + QLatin1Char(' ') +
                           q.value(q.recNo() - 1, 2).toString();
            return out;
        };
        const QStringList before = ids();
        ASSERT_EQ(before.size(), 2);
        DocumentEditorFrame* e = editor(t, djbh);
        ASSERT_EQ(e->ClientDataSet1->recordCount(), 2);
        EXPECT_EQ(e->Edit91->text(), QStringLiteral("13"));
        // Makes one change of each sort: the first line, P1, is deleted, the stored P2 is left
        // alone, and a second P2 is added. The yes answers are for the deletion and for the
        // duplicate.
        e->ClientDataSet1->moveTo(0);
        rec->answerYes();
        e->SpeedButton10Click();
        rec->answerYes();
        addLine(*e, QStringLiteral("P2"));
        ASSERT_TRUE(type(*e, 1, "sl", QStringLiteral("4")));
        e->Edit10->setText(QStringLiteral("改过"));
        // A failed header write changes nothing; the second save applies every change.
        run(QStringLiteral("create trigger no_up before update on %1 begin select raise(abort,'refused'); end")
                .arg(headerTable(t)),
            {});
        rec->clear();
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->lastText(), QStringLiteral("保存数据时出现错误!"));
        // The header write failed, so the deletion and the new line must not have reached the
        // table either.
        EXPECT_EQ(ids(), before);
        run(QStringLiteral("drop trigger no_up"), {});
        ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
        const QStringList after = ids();
        ASSERT_EQ(after.size(), 2);
        // The untouched line keeps its id, so the save does not delete and rewrite the whole
        // document.
        EXPECT_EQ(after[0], before[1]);
        EXPECT_TRUE(after[1].endsWith(QStringLiteral(" P2 4"))) << after[1].toStdString();
        // The added line has an id of its own and does not take over the row of the deleted P1.
        EXPECT_NE(after[1].section(QLatin1Char(' '), 0, 0), before[0].section(QLatin1Char(' '), 0, 0));
        EXPECT_EQ(value(QStringLiteral("select bz||sfsh||sfzf||djbh from %1").arg(headerTable(t))).toString(),
                  QStringLiteral("改过NN") + djbh);
        // Audited meanwhile: refused.
        e = editor(t, djbh);
        // The flag is set while the editor is already open, so the save can notice it only by
        // looking at the stored header again.
        run(QStringLiteral("update %1 set sfsh='Y'").arg(headerTable(t)), {});
        ASSERT_TRUE(type(*e, 0, "sl", QStringLiteral("9")));
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->lastText(), QStringLiteral("审核过的单据不能修改!"));
        // The statements above name no document number, so the tables must be empty before the
        // next type.
        run(QStringLiteral("delete from %1").arg(headerTable(t)), {});
        run(QStringLiteral("delete from %1").arg(lines), {});
    }
}

TEST_F(LendingEditorTest, TheApplyLinesErrorNamesTheType) {
    for (LendingType t : kTypes) {
        SCOPED_TRACE(name(t));
        const QString djbh = enter(t);
        DocumentEditorFrame* e = editor(t, djbh);
        // A changed quantity makes the save update a stored line, which is what the trigger
        // refuses.
        ASSERT_TRUE(type(*e, 0, "sl", QStringLiteral("9")));
        run(QStringLiteral("create trigger refuse_up before update on %1 begin select raise(abort,'refused'); end")
                .arg(lineTable(t)),
            {});
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->lastText(),
                  QStringLiteral("保存") + QString::fromUtf8(own(t).name) + QStringLiteral("记录时出现错误!"));
        run(QStringLiteral("drop trigger refuse_up"), {});
        run(QStringLiteral("delete from %1").arg(headerTable(t)), {});
    }
}

} // namespace

namespace {

// Under INVFREE_SHOTS: a lend-out of three lines, and the list showing it.
TEST_F(LendingEditorTest, Screenshots) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP();
    DocumentEditorFrame* e = editor(kOut);
    fillHeader(*e);
    e->Edit10->setText(QStringLiteral("样品借出"));
    addLine(*e, QStringLiteral("P1"));
    // The answer is for the third line, as P1 is then on the document twice.
    rec->answerYes();
    pick(*e, frames::PickerChannel::Product, 59, QStringLiteral("P2"));
    pick(*e, frames::PickerChannel::Stock, 33, QStringLiteral("P1"));
    // Quantities 2, 3 and 4; without them the save would be refused.
    for (int r = 0; r < 3; ++r)
        type(*e, r, "sl", QString::number(r + 2));
    e->resize(1100, 500);
    // Lets the new size and the rows be laid out before the picture is taken.
    QApplication::processEvents();
    e->grab().save(dir + QStringLiteral("/Tsp_jcdgladd_frm_lines.png"));
    // Must come before the list is opened, which shows stored documents.
    ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
    auto* list = open<QWidget>(row(kOut).className(u"gl"));
    list->resize(1100, 500);
    QApplication::processEvents();
    list->grab().save(dir + QStringLiteral("/Tsp_jcdgl_frm_rows.png"));
}

} // namespace
