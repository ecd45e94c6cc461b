/*
 * Drives the settings dialogs of the gift document types and checks what they leave in sp_kdszb,
 * where a type's defaults sit under its own key prefix. A test seeds tables, opens a dialog
 * through the form factory, sets its widgets, saves or closes it, then compares the rows read back
 * and the messages recorded by rec. Requisition dialogs carry a department, while the priced ones
 * carry a partner, a price kind and a tax rate. Database rows and recorded messages last through a
 * test, so loops over several types reset them between passes where an exact comparison depends on
 * it.
 */
#include "test_gift_lists_fixture.h"

#include "frames/entry_settings.h"
#include "support/click.h"
#include "support/document_checks.h"
#include "support/picker_answers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using frames::EntrySettingsFrame;

// Seeds staff, warehouses and departments, and supplies the helpers that open a dialog and answer
// its department picker. The expectations in the tests depend on the exact codes inserted in
// SetUp.
class GiftSettingsTest : public GiftDocumentsTest {
protected:
    void SetUp() override {
        GiftDocumentsTest::SetUp();
        // R1 is in use and R9 is stopped through ryty 'Y'. R7 must stay out of this table, because
        // a test types it as an unknown handler.
        run(QStringLiteral("insert into sp_ryb (rybh,ryxm,ryty) values ('R1','张三','N'),('R9','李四','Y')"), {});
        // The Latin letters in Box仓 let a test enter the name in another letter case. 乙库 must stay
        // absent, since a test expects it to be refused.
        run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('CK1','甲库'),('CK2','Box仓')"), {});
        // Number 0009 must stay absent: it stands for a deleted department further down.
        run(QStringLiteral("insert into sp_bmb (bmbh,bmmc) values ('0001','行政部'),('00010001','后勤组')"), {});
    }

    std::unique_ptr<EntrySettingsFrame> dialog(T t) {
        // The form is looked up by the class name in the type's row, so a type whose settings form
        // is not registered is reported here by name.
        const shell::FormFactory* f = shell::findForm(row(t).className(u"glsz"));
        EXPECT_NE(f, nullptr) << name(t);
        // A fatal ASSERT cannot be used in a function that returns a value, so the EXPECT above
        // reports the failure and null goes back to the test.
        if (!f) return nullptr;
        // qobject_cast yields null when the factory built some other class, which the next line
        // reports. The caller owns the dialog, so leaving its scope destroys it.
        std::unique_ptr<EntrySettingsFrame> d(qobject_cast<EntrySettingsFrame*>(f->create()));
        EXPECT_NE(d, nullptr) << name(t);
        // The dialog has to be visible from the start, because tests tell a refused save from an
        // accepted one by isVisible().
        if (d) d->show();
        return d;
    }

    // The department picker hands back code and name.
    void chooseDepartment(EntrySettingsFrame& d, const QString& code, const QString& name) {
        // The answer must be in place before the click, as the picker runs modally inside it. The
        // handler fills bm_select as a real choice would and returns Accepted.
        rec->onModal([code, name](QDialog*) {
            bm_select.code = code;
            bm_select.name = name;
            bm_select.close_count = 2;
            return int(QDialog::Accepted);
        });
        d.SpeedButton11->click();
        // Removes the answer so that a later modal dialog does not receive this department.
        rec->onModal({});
    }

    // A row reads as mc|bt|sz under its gjz: the caption, the required flag and the default value,
    // for example 经办人|Y|R1.
    static QMap<QString, QString> rows() { return support::entrySettingRows(); }

    // Each type's key prefix in sp_kdszb and the caption of its warehouse, written out.
    static QString prefix(T t) {
        // The literals are independent of settingsPrefix(), so a wrong prefix in the type table
        // cannot match an equally wrong expectation. A type outside these five fails the test and
        // gets an empty prefix.
        switch (t) {
        case T::Jrd:
            return QStringLiteral("jrdgl_");
        case T::Hzd:
            return QStringLiteral("hzdgl_");
        case T::Zsd:
            return QStringLiteral("zsdgl_");
        case T::Lyd:
            return QStringLiteral("lydgl_");
        case T::Lyghd:
            return QStringLiteral("lyghdgl_");
        default:
            ADD_FAILURE() << "no prefix expected for " << name(t);
            return {};
        }
    }
    // Zsd and Lyd send goods out and the rest take them in. Unlike prefix(), this does not report
    // a type it was not meant for.
    static QString warehouse(T t) {
        return t == T::Zsd || t == T::Lyd ? QStringLiteral("出库仓库") : QStringLiteral("入库仓库");
    }
};

constexpr frames::DocumentType kRequisitions[] = {frames::DocumentType::Lyd, frames::DocumentType::Lyghd};

TEST_F(GiftSettingsTest, RequisitionsKeepHandlerWarehouseAndDepartmentOnly) {
    for (T t : kRequisitions) {
        const QString p = prefix(t);
        const QString dept = t == T::Lyd ? QStringLiteral("领用部门") : QStringLiteral("归还部门");
        auto d = dialog(t);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("设置"));
        EXPECT_EQ(d->CheckBox2->text(), dept);
        EXPECT_TRUE(d->priceButtons.isEmpty());
        EXPECT_EQ(d->Edit3, nullptr);
        EXPECT_EQ(d->CheckBox4, nullptr);
        EXPECT_EQ(d->Edit91, nullptr);
        EXPECT_TRUE(d->Edit25->isReadOnly());
        // Saves an untouched dialog: the three rows are still written, with flag N and an empty
        // value.
        d->SpeedButton1Click();
        EXPECT_EQ(rec->lastText(), QStringLiteral("数据保存成功!"));
        // Comparing the whole map also catches a surplus row, such as a price or partner row
        // written for a requisition.
        const QMap<QString, QString> expected{
            {p + "jbr", "经办人|N|"}, {p + "ckmc", warehouse(t) + "|N|"}, {p + "sqbm", dept + "|N|"}};
        EXPECT_EQ(rows(), expected) << name(t);
        // The next type is compared against the whole table too, so this type's rows have to go.
        run(QStringLiteral("delete from sp_kdszb"), {});
    }
}

TEST_F(GiftSettingsTest, TheDepartmentIsChosenInTheTreeAndStoredByNumber) {
    for (T t : kRequisitions) {
        const QString p = prefix(t);
        {
            // The block destroys the first dialog before the second one opens, so what the second
            // shows has to come from the stored rows.
            auto d = dialog(t);
            d->CheckBox2->setChecked(true);
            chooseDepartment(*d, QStringLiteral("00010001"), QStringLiteral("后勤组"));
            EXPECT_EQ(d->Edit25->text(), QStringLiteral("后勤组"));
            d->ComboBox120->setEditText(QStringLiteral("box仓")); // letter case does not matter
            d->Edit1->setText(QStringLiteral("R1"));
            d->SpeedButton1Click();
            EXPECT_EQ(rec->lastText(), QStringLiteral("数据保存成功!")) << name(t);
        }
        // section() from field 1 drops the caption: 领用部门|Y|00010001 becomes Y|00010001.
        EXPECT_EQ(rows().value(p + "sqbm").section(QLatin1Char('|'), 1), QStringLiteral("Y|00010001"));
        // The warehouse is stored as typed, not in the spelling Box仓 of the warehouse table.
        EXPECT_EQ(rows().value(p + "ckmc").section(QLatin1Char('|'), 2), QStringLiteral("box仓"));
        {
            auto d = dialog(t);
            EXPECT_TRUE(d->CheckBox2->isChecked());
            EXPECT_EQ(d->Edit25->text(), QStringLiteral("后勤组"));
            // The box shows the name while the number is kept apart from it; the number is what
            // gets saved.
            EXPECT_EQ(d->chosenDepartment(), QStringLiteral("00010001"));
            // Only the number R1 was entered before, so the name has to be looked up when the
            // dialog loads.
            EXPECT_EQ(d->Edit2->text(), QStringLiteral("张三"));
            // The root of the tree clears the default.
            chooseDepartment(*d, QString(), QString());
            d->SpeedButton1Click();
        }
        // The flag stays Y because CheckBox2 was loaded ticked and not touched; clearing the
        // department empties the value alone.
        EXPECT_EQ(rows().value(p + "sqbm").section(QLatin1Char('|'), 1), QStringLiteral("Y|"));
    }
    // A department deleted since is dropped.
    run(QStringLiteral("update sp_kdszb set sz='0009' where gjz='lydgl_sqbm'"), {});
    auto d = dialog(T::Lyd);
    EXPECT_TRUE(d->Edit25->text().isEmpty());
    d->SpeedButton1Click();
    EXPECT_EQ(rows().value("lydgl_sqbm"), QStringLiteral("领用部门|Y|"));
}

// The dialog's buttons by the mouse: each picker fills its boxes, 确定 stores the defaults and
// closes, 退出 closes storing nothing.
TEST_F(GiftSettingsTest, EveryButtonDoesItsCommandWhenClicked) {
    // SetUp inserts no partner, and the save refuses a partner number it cannot find, so W1 must
    // exist before Zsd is saved.
    run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,ty) values ('W1','甲单位','N')"), {});
    using support::click;
    const support::PickerChoices choices{.rybh = QStringLiteral("R1"),
                                         .ryxm = QStringLiteral("张三"),
                                         .wldwbh = QStringLiteral("W1"),
                                         .wldwmc = QStringLiteral("甲单位"),
                                         .bmbh = QStringLiteral("0001"),
                                         .bmmc = QStringLiteral("行政部")};
    // One type of each kind: Zsd has a partner picker and Lyd a department picker.
    for (T t : {T::Zsd, T::Lyd}) {
        SCOPED_TRACE(name(t));
        const QString p = row(t).settingsPrefix();
        auto d = dialog(t);
        ASSERT_NE(d, nullptr);
        // Edit3 exists only in a dialog with a partner, so it decides which button, picker and
        // stored key the rest of the pass expects.
        const bool partner = d->Edit3 != nullptr;
        QStringList shown;
        rec->onModal(support::answerPickers(shown, choices));
        ASSERT_TRUE(click(d.get(), "SpeedButton5"));
        ASSERT_TRUE(click(d.get(), partner ? "SpeedButton6" : "SpeedButton11"));
        rec->onModal({});
        EXPECT_EQ(shown,
                  (QStringList{QStringLiteral("Tsp_ryselect_frm"), partner ? QStringLiteral("Tsp_wldwselect_frm")
                                                                           : QStringLiteral("Tsp_bmselect_frm")}));
        EXPECT_EQ(d->Edit1->text() + d->Edit2->text(), QStringLiteral("R1张三"));
        if (partner)
            EXPECT_EQ(d->Edit3->text() + d->Edit4->text(), QStringLiteral("W1甲单位"));
        else
            EXPECT_EQ(d->Edit25->text(), QStringLiteral("行政部"));
        // The exact comparison of texts below must see the save message alone.
        rec->clear();
        ASSERT_TRUE(click(d.get(), "SpeedButton1"));
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("数据保存成功!")});
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->result(), int(QDialog::Accepted));
        EXPECT_EQ(rows().value(p + "jbr").section(QLatin1Char('|'), 2), QStringLiteral("R1"));
        EXPECT_EQ(rows().value(p + (partner ? "wldw" : "sqbm")).section(QLatin1Char('|'), 2),
                  partner ? QStringLiteral("W1") : QStringLiteral("0001"));

        auto again = dialog(t);
        // The cleared box makes the check meaningful: if 退出 stored anything, the handler R1 would
        // be overwritten with an empty value.
        again->Edit1->clear();
        rec->clear();
        ASSERT_TRUE(click(again.get(), "SpeedButton2"));
        EXPECT_TRUE(rec->texts().isEmpty());
        EXPECT_FALSE(again->isVisible());
        EXPECT_EQ(again->result(), int(QDialog::Rejected));
        EXPECT_EQ(rows().value(p + "jbr").section(QLatin1Char('|'), 2), QStringLiteral("R1"));
        run(QStringLiteral("delete from sp_kdszb"), {});
    }
    support::clearPickerChoices();
}

TEST_F(GiftSettingsTest, SavingOneTypeLeavesTheOtherAlone) {
    run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values ('lyghdgl_jbr','经办人','Y','R1')"), {});
    auto d = dialog(T::Lyd);
    d->Edit1->setText(QStringLiteral("R1"));
    d->SpeedButton1Click();
    EXPECT_EQ(rows().value("lyghdgl_jbr"), QStringLiteral("经办人|Y|R1"));
    EXPECT_EQ(rows().value("lydgl_jbr"), QStringLiteral("经办人|N|R1"));
    // Three rows for Lyd plus the one seeded for Lyghd.
    EXPECT_EQ(rows().size(), 4);
}

TEST_F(GiftSettingsTest, AStoppedHandlerIsShownThenRefused) {
    for (T t : kFive) {
        run(QStringLiteral("delete from sp_kdszb"), {});
        run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values (:a,'经办人','Y','R9')"),
            {prefix(t) + QStringLiteral("jbr")});
        auto d = dialog(t);
        // A stopped handler is still loaded with its name; the refusal comes at the save.
        EXPECT_EQ(d->Edit2->text(), QStringLiteral("李四"));
        rec->clear();
        d->SpeedButton1Click();
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("这个人员信息已经被停用,不能再用!")}) << name(t);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(rows().size(), 1);
        d->Edit1->setText(QStringLiteral("R7"));
        rec->clear();
        d->SpeedButton1Click();
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("人员信息中没有这个人员编号!")});
        // An empty handler passes, which lets the save reach the warehouse check. With R7 left in
        // the box the staff message would come first.
        d->Edit1->clear();
        d->ComboBox120->setEditText(QStringLiteral("乙库"));
        rec->clear();
        d->SpeedButton1Click();
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("没有这个%1,请从下拉框中选择!").arg(warehouse(t))});
        EXPECT_EQ(rows().size(), 1);
    }
}

TEST_F(GiftSettingsTest, AFailureAtTheLastRowLeavesEveryRowAsItWas) {
    run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values ('lydgl_jbr','经办人','Y','R1')"), {});
    // In SQLite, raise(abort) undoes just the failing statement. Rows written earlier in the save
    // stay unless the dialog rolls its transaction back, which is what this test detects.
    run(QStringLiteral("create trigger refuse_sqbm before insert on sp_kdszb when new.gjz like '%_sqbm' "
                       "begin select raise(abort, 'refused'); end"),
        {});
    for (T t : kRequisitions) {
        const QMap<QString, QString> before = rows();
        auto d = dialog(t);
        // For Lyd this turns the seeded handler row from Y to N, so a missing rollback would show.
        // For Lyghd it would show as new rows.
        d->CheckBox1->setChecked(false);
        d->SpeedButton1Click();
        EXPECT_EQ(rec->lastText(), QStringLiteral("保存数据时出现错误!")) << name(t);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(rows(), before) << name(t);
    }
}

TEST_F(GiftSettingsTest, AFailedLoadIsShown) {
    run(QStringLiteral("drop table sp_kdszb"), {});
    for (T t : kFive) {
        rec->clear();
        auto d = dialog(t);
        // Exactly one message per dialog: a failed load must not be reported once for each
        // setting.
        ASSERT_EQ(rec->texts().size(), 1) << name(t);
        EXPECT_TRUE(rec->texts().first().contains(QStringLiteral("sp_kdszb")))
            << rec->texts().first().toStdString();
    }
}

TEST_F(GiftSettingsTest, EnterConfirmsAndEscapeCloses) {
    auto d = dialog(T::Lyghd);
    d->CheckBox2->setChecked(true);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes to a child widget, as it would with the focus there, and the dialog has to act
    // on it.
    QCoreApplication::sendEvent(d->CheckBox2, &esc);
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(rows().isEmpty());
    auto again = dialog(T::Lyghd);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(again->CheckBox2, &enter);
    // Enter saves, and a save writes the three rows of this type even though nothing was changed.
    EXPECT_EQ(rows().size(), 3);
}

TEST_F(GiftSettingsTest, EmptySettingsWriteEveryRowOfTheType) {
    for (T t : kFive) {
        run(QStringLiteral("delete from sp_kdszb"), {});
        auto d = dialog(t);
        ASSERT_NE(d, nullptr);
        d->SpeedButton1Click();
        EXPECT_EQ(rec->lastText(), QStringLiteral("数据保存成功!")) << name(t);
        const QMap<QString, QString> r = rows();
        const QString p = prefix(t);
        // Priced types have the handler, warehouse, partner, contact, tax rate and price kind; the
        // others have the handler, warehouse and department.
        EXPECT_EQ(r.size(), priced(t) ? 6 : 3) << name(t);
        if (!priced(t)) continue;
        EXPECT_EQ(r.value(p + "dj"), QStringLiteral("单价|N|") + (t == T::Zsd ? "6" : "2")) << name(t);
        // The contact comes back as <null>, whereas the partner and tax rate come back empty.
        EXPECT_EQ(r.value(p + "lxr"), QStringLiteral("联系人|N|<null>")) << name(t);
        EXPECT_EQ(r.value(p + "wldw"), QStringLiteral("往来单位|N|")) << name(t);
        EXPECT_EQ(r.value(p + "hsl"), QStringLiteral("税率(%)|N|")) << name(t);
        // A gift given goes out of its warehouse; borrowed and received goods come in.
        EXPECT_EQ(r.value(p + "ckmc"), t == T::Zsd ? QStringLiteral("出库仓库|N|") : QStringLiteral("入库仓库|N|"))
            << name(t);
    }
}

TEST_F(GiftSettingsTest, AnUnknownPriceCodeOpensOnTheTypesDefault) {
    for (T t : {T::Jrd, T::Hzd, T::Zsd}) {
        run(QStringLiteral("delete from sp_kdszb"), {});
        run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values (:a,'单价','N','9')"),
            {prefix(t) + QStringLiteral("dj")});
        auto d = dialog(t);
        EXPECT_EQ(d->priceButtons.size(), 7);
        // The fallback is checked twice, as the value the dialog reports and as the button that is
        // ticked, since the two could drift apart.
        EXPECT_EQ(d->priceKind(), t == T::Zsd ? frames::PriceKind::Retail : frames::PriceKind::Purchase)
            << name(t);
        EXPECT_TRUE(d->findChild<QRadioButton*>(t == T::Zsd ? QStringLiteral("RadioButton6")
                                                            : QStringLiteral("RadioButton2"))
                        ->isChecked());
    }
}

TEST_F(GiftSettingsTest, TaxRatesFromZeroToAThousandPass) {
    run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,ty) values ('W1','甲单位','N'),('W9','停用单位','Y')"),
        {});
    // The first two rates lie just outside the permitted range; the upper limit itself, 1000, is
    // saved after the loop. W7 is not in the partner table and W9 is stopped.
    struct Case {
        const char *edit, *text, *message;
    } cases[] = {
        {"Edit91", "1000.01", "税率(%)不能大于1000!"},
        {"Edit91", "-0.5", "税率(%)不能小于零!"},
        {"Edit91", "abc", "您输入的不是小数类型的税率(%)!"},
        {"Edit3", "W7", "往来单位信息中没有这个往来单位编号!"},
        {"Edit3", "W9", "这个往来单位编号已经被停用,不能再用!"},
    };
    for (T t : {T::Jrd, T::Hzd, T::Zsd}) {
        for (const Case& c : cases) {
            // A fresh dialog for each case keeps the bad text of the previous case from failing
            // first.
            auto d = dialog(t);
            d->findChild<QLineEdit*>(QString::fromLatin1(c.edit))->setText(QString::fromUtf8(c.text));
            rec->clear();
            d->SpeedButton1Click();
            EXPECT_EQ(rec->texts(), QStringList{QString::fromUtf8(c.message)}) << name(t) << " " << c.text;
            EXPECT_TRUE(d->isVisible());
            EXPECT_TRUE(rows().isEmpty());
        }
        auto d = dialog(t);
        d->Edit91->setText(QStringLiteral("1000"));
        d->Edit3->setText(QStringLiteral("W1"));
        d->SpeedButton1Click();
        EXPECT_EQ(rec->lastText(), QStringLiteral("数据保存成功!"));
        // The test sets the partner's number only; the save itself fills in the name.
        EXPECT_EQ(d->Edit4->text(), QStringLiteral("甲单位"));
        EXPECT_EQ(rows().value(prefix(t) + "hsl"), QStringLiteral("税率(%)|N|1000"));
        run(QStringLiteral("delete from sp_kdszb"), {});
    }
}

TEST_F(GiftSettingsTest, AFailureAtTheFourthRowLeavesEveryRowAsItWas) {
    run(QStringLiteral("create trigger refuse_lxr before insert on sp_kdszb when new.gjz like '%_lxr' "
                       "begin select raise(abort, 'refused'); end"),
        {});
    for (T t : {T::Jrd, T::Hzd, T::Zsd}) {
        run(QStringLiteral("delete from sp_kdszb"), {});
        // The trigger refuses keys ending in lxr alone, so this handler row can still be seeded.
        run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values (:a,'经办人','Y','R1')"),
            {prefix(t) + QStringLiteral("jbr")});
        const QMap<QString, QString> before = rows();
        auto d = dialog(t);
        // Changes the seeded flag from Y to N, so that a handler row kept after the failure would
        // differ from before.
        d->CheckBox1->setChecked(false);
        d->SpeedButton1Click();
        EXPECT_EQ(rec->lastText(), QStringLiteral("保存数据时出现错误!")) << name(t);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(rows(), before) << name(t);
    }
}

} // namespace
