/*
 * Drives the purchase entry settings dialogs against a seeded database and checks what they store
 * in sp_kdszb. A dialog is created by its form class name, filled through its public boxes and
 * saved with SpeedButton1Click or the Enter key; the outcome is read from the message recorder and
 * from the table. Dialogs opened one after another in a test share the database, which is how
 * saving and loading again is checked. The last test leaves the dialogs out: it writes rows by
 * hand and reads them through EntrySettings::load.
 */
#include "windows.h"

#include "frames/entry_settings.h"
#include "support/document_checks.h"
#include "platform/db/query.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using frames::EntrySettingsFrame;

// Seeds one usable and one stopped entry each for staff and suppliers, so the tests can tell an
// unknown number (R7, G7) from a stopped one (R9, G9).
class EntrySettingsTest : public ReportWindowsTest {
protected:
    void SetUp() override {
        ReportWindowsTest::SetUp();
        run(QStringLiteral("insert into sp_ryb (rybh,ryxm,ryty) values ('R1','张三','N'),('R9','李四','Y')"), {});
        run(QStringLiteral(
                "insert into sp_wldwb (wldwbh,wldwmc,ty) values ('G1','甲供应商','N'),('G9','停用商','Y')"),
            {});
        // The combo boxes are checked against these names: 赊账 and 三仓 are refused because they are
        // absent here, and the warehouse box is expected to list exactly two entries.
        run(QStringLiteral("insert into sp_jzfsb (jzfs) values ('月结'),('现金')"), {});
        run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('CK1','主仓'),('CK2','副仓')"), {});
    }

    // Looks the class up in the form registry and gives the caller ownership, so leaving the
    // caller's scope destroys the dialog. An unregistered name is reported with EXPECT and
    // returned as null, because gtest's ASSERT macros cannot be used in a function that returns a
    // value.
    std::unique_ptr<EntrySettingsFrame> dialog(const char* className) {
        const shell::FormFactory* f = shell::findForm(QString::fromLatin1(className));
        EXPECT_NE(f, nullptr) << className;
        if (!f) return nullptr;
        std::unique_ptr<EntrySettingsFrame> d(qobject_cast<EntrySettingsFrame*>(f->create()));
        EXPECT_NE(d, nullptr);
        d->show();
        return d;
    }

    // Maps each key to its stored columns joined as mc|bt|sz, with a null column shown as <null>.
    // For example 单价|N|2 is a price that is not required and has code 2.
    static QMap<QString, QString> rows() { return support::entrySettingRows(); }
};

// Saving an untouched dialog still has to create all six rows. The price falls back to
// PriceKind::Purchase, which is stored as code 2.
TEST_F(EntrySettingsTest, EmptySettingsSaveEveryKeyOfTheType) {
    auto d = dialog("Tsp_cgddglsz_frm");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("设置"));
    EXPECT_FALSE(d->CheckBox1->isChecked());
    EXPECT_EQ(d->priceButtons.size(), 7);
    EXPECT_EQ(d->priceKind(), frames::PriceKind::Purchase);
    d->SpeedButton1Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("数据保存成功!"));
    // The contact differs from the other empty entries: its sz stays null instead of becoming
    // empty text, because the save does not write that column for it.
    const QMap<QString, QString> expected{
        {"cgddgl_dj", "单价|N|2"},      {"cgddgl_hsl", "税率(%)|N|"},      {"cgddgl_jbr", "经办人|N|"},
        {"cgddgl_jzfs", "结帐方式|N|"}, {"cgddgl_lxr", "联系人|N|<null>"}, {"cgddgl_wldw", "供应商|N|"},
    };
    EXPECT_EQ(rows(), expected);
}

TEST_F(EntrySettingsTest, SavedSettingsLoadAgainAndOnlyTheFirstRowOfAKeyChanges) {
    {
        // This block ends before the second dialog is made, so the values seen there come from the
        // table and not from widgets still alive.
        auto d = dialog("Tsp_cgddglsz_frm");
        d->CheckBox1->setChecked(true);
        d->CheckBox4->setChecked(true);
        d->Edit1->setText(QStringLiteral("R1"));
        d->Edit3->setText(QStringLiteral("G1"));
        d->Edit91->setText(QStringLiteral("1000"));
        d->ComboBox2->setEditText(QStringLiteral("现金"));
        // This button stands for the wholesale price, which must come back below as
        // PriceKind::Wholesale and as code 5 in the table.
        d->findChild<QRadioButton*>(QStringLiteral("RadioButton5"))->setChecked(true);
        d->SpeedButton1Click();
        EXPECT_EQ(rec->lastText(), QStringLiteral("数据保存成功!"));
    }
    // Gives the contact a text that no dialog has seen, so the second save can be shown to leave
    // it alone.
    run(QStringLiteral("update sp_kdszb set sz='old contact' where gjz='cgddgl_lxr'"), {});
    auto d = dialog("Tsp_cgddglsz_frm");
    EXPECT_TRUE(d->CheckBox1->isChecked());
    EXPECT_FALSE(d->CheckBox3->isChecked());
    EXPECT_TRUE(d->CheckBox4->isChecked());
    // Edit1 holds the stored number and Edit2 the name looked up for it, R1 giving 张三. Edit3 and
    // Edit4 work the same way for the supplier.
    EXPECT_EQ(d->Edit2->text(), QStringLiteral("张三"));
    EXPECT_EQ(d->Edit4->text(), QStringLiteral("甲供应商"));
    EXPECT_EQ(d->Edit91->text(), QStringLiteral("1000"));
    EXPECT_EQ(d->ComboBox2->currentText(), QStringLiteral("现金"));
    EXPECT_EQ(d->priceKind(), frames::PriceKind::Wholesale);
    // An emptied box must overwrite the stored G1 with empty text, not keep the earlier default.
    d->Edit3->clear();
    d->SpeedButton1Click();
    const QMap<QString, QString> r = rows();
    EXPECT_EQ(r.value("cgddgl_wldw"), QStringLiteral("供应商|N|"));
    EXPECT_EQ(r.value("cgddgl_jbr"), QStringLiteral("经办人|Y|R1"));
    EXPECT_EQ(r.value("cgddgl_lxr"), QStringLiteral("联系人|Y|old contact")); // its default is never written
    EXPECT_EQ(r.value("cgddgl_dj"), QStringLiteral("单价|N|5"));
    // The map has one entry per key, so this counts keys and not table rows.
    EXPECT_EQ(r.size(), 6);
}

// Each case spoils one box of an otherwise untouched dialog, which ties the message to that box.
// The upper tax limit is inclusive: 1000 is saved in the test above, 1000.5 is refused here. The
// text nan has to be refused as a non-number, since as a double it is neither below zero nor above
// 1000.
TEST_F(EntrySettingsTest, BadValuesAreRefusedAndNothingIsWritten) {
    struct Case {
        const char* dialog;
        std::function<void(EntrySettingsFrame&)> set;
        const char* message;
    } cases[] = {
        {"Tsp_cgddglsz_frm", [](EntrySettingsFrame& d) { d.Edit1->setText(QStringLiteral("R7")); },
         "人员信息中没有这个人员编号!"},
        {"Tsp_cgddglsz_frm", [](EntrySettingsFrame& d) { d.Edit1->setText(QStringLiteral("R9")); },
         "这个人员信息已经被停用,不能再用!"},
        {"Tsp_cgddglsz_frm", [](EntrySettingsFrame& d) { d.Edit3->setText(QStringLiteral("G7")); },
         "供应商信息中没有这个供应商编号!"},
        {"Tsp_cghhglsz_frm", [](EntrySettingsFrame& d) { d.Edit3->setText(QStringLiteral("G9")); },
         "这个供应商编号已经被停用,不能再用!"},
        {"Tsp_cgddglsz_frm", [](EntrySettingsFrame& d) { d.Edit91->setText(QStringLiteral("1000.5")); },
         "税率(%)不能大于1000!"},
        {"Tsp_cgddglsz_frm", [](EntrySettingsFrame& d) { d.Edit91->setText(QStringLiteral("-1")); },
         "税率(%)不能小于零!"},
        {"Tsp_cghhglsz_frm", [](EntrySettingsFrame& d) { d.Edit91->setText(QStringLiteral("abc")); },
         "您输入的不是小数类型的税率(%)!"},
        {"Tsp_cgddglsz_frm", [](EntrySettingsFrame& d) { d.Edit91->setText(QStringLiteral("nan")); },
         "您输入的不是小数类型的税率(%)!"},
        {"Tsp_cgddglsz_frm", [](EntrySettingsFrame& d) { d.ComboBox2->setEditText(QStringLiteral("赊账")); },
         "没有这个结帐方式,请从下拉框中选择!"},
        {"Tsp_cgzhglsz_frm", [](EntrySettingsFrame& d) { d.ComboBox120->setEditText(QStringLiteral("三仓")); },
         "没有这个入库仓库,请从下拉框中选择!"},
        {"Tsp_cghhglsz_frm", [](EntrySettingsFrame& d) { d.ComboBox120->setEditText(QStringLiteral("三仓")); },
         "没有这个出库仓库,请从下拉框中选择!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        auto d = dialog(c.dialog);
        c.set(*d);
        // Cleared after the box is filled, so the text read below must come from this save.
        rec->clear();
        d->SpeedButton1Click();
        EXPECT_EQ(rec->lastText(), QString::fromUtf8(c.message));
        EXPECT_TRUE(d->isVisible());
        // All cases share one database, so this also shows that the next case starts from an empty
        // table.
        EXPECT_TRUE(rows().isEmpty());
    }
}

TEST_F(EntrySettingsTest, ReceiptDialogOffersThreePricesAndAWarehouse) {
    // Both stored values are ones this dialog cannot offer: price code 3 has no button here, and
    // 旧仓 is not in the warehouse table.
    run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values ('cgzhgl_dj','单价','N','3'),"
                       "('cgzhgl_ckmc','入库仓库','N','旧仓')"),
        {});
    auto d = dialog("Tsp_cgzhglsz_frm");
    EXPECT_EQ(d->priceButtons.size(), 3);
    // The receipt dialog has no tax rate or settlement box, and their members are null. Code
    // shared by the dialogs must test them before use.
    EXPECT_EQ(d->Edit91, nullptr);
    EXPECT_EQ(d->ComboBox2, nullptr);
    EXPECT_EQ(d->ComboBox120->count(), 2);
    EXPECT_EQ(d->priceKind(), frames::PriceKind::Purchase);           // a code it does not offer shows 进价
    EXPECT_EQ(d->ComboBox120->currentText(), QStringLiteral("旧仓")); // shown, refused on saving
    d->SpeedButton1Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("没有这个入库仓库,请从下拉框中选择!"));
    d->ComboBox120->setEditText(QStringLiteral("主仓"));
    d->SpeedButton1Click();
    const QMap<QString, QString> r = rows();
    // The stored 3 becomes 2, because the save writes the button shown and not the code that was
    // loaded. The warehouse is stored by its name 主仓, not by its number CK1.
    EXPECT_EQ(r.value("cgzhgl_dj"), QStringLiteral("单价|N|2"));
    EXPECT_EQ(r.value("cgzhgl_ckmc"), QStringLiteral("入库仓库|N|主仓"));
    EXPECT_EQ(r.size(), 5); // jbr ckmc wldw lxr dj
}

TEST_F(EntrySettingsTest, EscapeAndQuitLeaveTheSettingsAlone) {
    auto d = dialog("Tsp_cgddglsz_frm");
    d->CheckBox1->setChecked(true);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key is sent to a child widget, so it has to reach the dialog from there. sendEvent
    // delivers at once and does not take ownership, which is why an event on the stack works.
    QCoreApplication::sendEvent(d->CheckBox1, &esc);
    EXPECT_FALSE(d->isVisible());
    auto again = dialog("Tsp_cgddglsz_frm");
    again->SpeedButton2Click();
    EXPECT_TRUE(rows().isEmpty());
    // Enter in a box saves.
    auto third = dialog("Tsp_cgddglsz_frm");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(third->Edit1, &enter);
    EXPECT_EQ(rows().size(), 6);
}

TEST_F(EntrySettingsTest, AFailingSaveWritesNoRowAtAll) {
    // The trigger rejects the price row alone. In SQLite raise(abort) undoes just the failing
    // statement, so rows inserted before it would remain unless the save treats all of them as one
    // unit.
    run(QStringLiteral("create trigger refuse_dj before insert on sp_kdszb when new.gjz='cgddgl_dj' "
                       "begin select raise(abort, 'refused'); end"),
        {});
    auto d = dialog("Tsp_cgddglsz_frm");
    d->CheckBox1->setChecked(true);
    d->SpeedButton1Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("保存数据时出现错误!"));
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(rows().isEmpty());
}

// Each stored bt and sz as the editors and the dialog take it; nullptr stands for a null column.
TEST_F(EntrySettingsTest, StoredTextsParseOnceIntoTheirTypedFields) {
    // Keeps null apart from empty text: a null pointer becomes an invalid QVariant, which Qt binds
    // as SQL NULL.
    auto text = [](const char* t) { return t ? QVariant(QString::fromUtf8(t)) : QVariant(); };
    // Of these texts only the exact Y makes an entry required; y, a Y after a space and 是 do not.
    // The value is not trimmed, so " R1 " keeps its spaces, and null reads as empty.
    const struct {
        const char *bt, *sz;
        bool required;
        const char* value;
    } rowCases[] = {
        {"Y", "R1", true, "R1"},       {"N", "R1", false, "R1"},      {"Y", "", true, ""},
        {"y", "R1", false, "R1"},      {" Y", "R1", false, "R1"},     {"", "", false, ""},
        {nullptr, nullptr, false, ""}, {"是", " R1 ", false, " R1 "},
    };
    for (const auto& c : rowCases) {
        SCOPED_TRACE(std::string(c.bt ? c.bt : "null") + "/" + (c.sz ? c.sz : "null"));
        // Leaves the row inserted next as the sole one, so the checks below can expect the partner
        // and the price to be missing.
        run(QStringLiteral("delete from sp_kdszb"), {});
        run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values ('cgddgl_jbr','',:a,:b)"),
            {text(c.bt), text(c.sz)});
        const frames::EntrySettings s = frames::EntrySettings::load(QStringLiteral("cgddgl_"));
        const frames::EntrySetting& r = s.get(frames::EntryKey::Handler);
        EXPECT_TRUE(r.exists);
        EXPECT_EQ(r.required, c.required);
        EXPECT_EQ(r.value, QString::fromUtf8(c.value));
        // The first character is zero for empty text, so an entry has a default whenever its value
        // is not empty, whether or not it is required.
        EXPECT_EQ(r.hasDefault(), *c.value != 0);
        EXPECT_FALSE(s.get(frames::EntryKey::Partner).exists);
        EXPECT_FALSE(s.get(frames::EntryKey::Partner).required);
        EXPECT_FALSE(s.price.has_value()) << "no price row: the type's own default";
    }

    using frames::PriceKind;
    // A usable code is a single ASCII digit from 1 to 7. Padding, a second digit or a full-width ２
    // is not tidied up but gives PriceKind::Other, as do empty and null.
    const struct {
        const char* sz;
        PriceKind kind;
    } priceCases[] = {
        {"1", PriceKind::Cost},        {"2", PriceKind::Purchase},  {"3", PriceKind::Quote},
        {"4", PriceKind::LowestQuote}, {"5", PriceKind::Wholesale}, {"6", PriceKind::Retail},
        {"7", PriceKind::Zero},        {"", PriceKind::Other},      {nullptr, PriceKind::Other},
        {"0", PriceKind::Other},       {"8", PriceKind::Other},     {"12", PriceKind::Other},
        {" 2", PriceKind::Other},      {"2 ", PriceKind::Other},    {"进价", PriceKind::Other},
        {"２", PriceKind::Other},
    };
    for (const auto& c : priceCases) {
        SCOPED_TRACE(c.sz ? c.sz : "null");
        run(QStringLiteral("delete from sp_kdszb"), {});
        run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values ('cgddgl_dj','单价','N',:a)"),
            {text(c.sz)});
        const frames::EntrySettings s = frames::EntrySettings::load(QStringLiteral("cgddgl_"));
        // A price row with an unusable code still fills the optional, with Other. That keeps it
        // distinct from a missing row, which left the optional empty in the loop above.
        ASSERT_TRUE(s.price.has_value());
        EXPECT_EQ(*s.price, c.kind);
        EXPECT_FALSE(s.get(frames::EntryKey::Price).exists) << "the price row is read only as its kind";
        // Turns the kind back into its code: 5 gives Wholesale and then 5 again, while 12 gives
        // Other and then empty text.
        EXPECT_EQ(frames::priceKindCode(c.kind), c.kind == PriceKind::Other ? QString() : QString::fromUtf8(c.sz));
    }
}

} // namespace
