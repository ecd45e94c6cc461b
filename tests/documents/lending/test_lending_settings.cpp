/*
 * Runs the lending settings window against a database seeded with staff, partner units and
 * warehouses. A test opens the window for one lending type through the form registry, fills in its
 * boxes and calls the save handler directly. It then compares the recorded messages and the rows
 * of sp_kdszb carrying that type's key prefix. Rows are compared as caption|flag|value text, so a
 * wrong caption, a lost value or an extra row fails the comparison.
 */
#include "lending_fixture.h"

#include "frames/entry_settings.h"
#include "support/document_checks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace {

using frames::EntrySettingsFrame;
using lending::LendingType;

class LendingSettingsTest : public LendingTest {
protected:
    void SetUp() override {
        LendingTest::SetUp();
        // The ty flag Y marks R9 and W9 as stopped, which gives the refusal test an entry that
        // exists but may not be used, next to R0 and W0, which do not exist at all.
        run(QStringLiteral("insert into sp_ryb (rybh,ryxm,ryty) values ('R1','张三','N'),('R9','停用','Y')"), {});
        run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,ty) values ('W1','甲单位','N'),('W9','停用','Y')"),
            {});
        run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('C1','总仓'),('C2','分仓')"), {});
    }
    // The caller owns the window, and a fresh one is created at each call, so a second call shows
    // what was stored and not what was typed. The result is null when the class is not registered
    // or is of another type.
    std::unique_ptr<EntrySettingsFrame> dialog(LendingType t) {
        const shell::FormFactory* f = shell::findForm(row(t).className(u"glsz"));
        EXPECT_NE(f, nullptr);
        // An ASSERT cannot be used in a function that returns a value, so the null case is left by
        // hand after the EXPECT.
        if (!f) return nullptr;
        std::unique_ptr<EntrySettingsFrame> d(qobject_cast<EntrySettingsFrame*>(f->create()));
        if (d) d->show();
        return d;
    }
    // Filters by key prefix because rows of several types can share the table: the first test
    // saves type after type without clearing it.
    QMap<QString, QString> rowsOf(LendingType t) {
        QMap<QString, QString> out;
        for (auto [k, v] : support::entrySettingRows().asKeyValueRange())
            if (k.startsWith(settingsPrefix(t))) out.insert(k, v);
        return out;
    }
    static QString defaultPrice(LendingType t) {
        return t == LendingType::ReturnBorrowed ? QStringLiteral("进价") : QStringLiteral("零售价");
    }
    // Gives an empty string when no button is checked, which then fails the comparison with the
    // expected price.
    static QString checkedPrice(const EntrySettingsFrame& d) {
        for (QRadioButton* b : d.priceButtons)
            if (b->isChecked()) return b->text();
        return {};
    }
};

TEST_F(LendingSettingsTest, AnEmptyTableGetsSixRowsOfTheType) {
    for (LendingType t : kTypes) {
        SCOPED_TRACE(name(t));
        auto d = dialog(t);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("设置"));
        QStringList boxes;
        for (QCheckBox* b : {d->CheckBox1, d->CheckBox3, d->CheckBox4, d->CheckBox5}) {
            ASSERT_NE(b, nullptr);
            boxes << b->text();
            EXPECT_FALSE(b->isChecked());
        }
        EXPECT_EQ(boxes, (QStringList{QStringLiteral("经办人"), QStringLiteral("往来单位"),
                                      QStringLiteral("联系人"), QStringLiteral("税率(%)")}));
        EXPECT_EQ(d->CheckBox6, nullptr);
        QStringList prices;
        for (QRadioButton* b : d->priceButtons)
            prices << b->text();
        EXPECT_EQ(prices, (QStringList{"成本价", "进价", "报价", "最低报价", "批发价", "零售价", "0"}));
        EXPECT_EQ(checkedPrice(*d), defaultPrice(t));
        // Drops messages recorded so far, so the comparison below sees just those of the save.
        rec->clear();
        d->SpeedButton1Click();
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("数据保存成功!")});
        const QString p = settingsPrefix(t);
        // The price is stored as its one-based place in the button list above: 进价 is second, hence
        // 2, and 零售价 is sixth, hence 6.
        const QString code = t == LendingType::ReturnBorrowed ? QStringLiteral("2") : QStringLiteral("6");
        // The contact row has no value to enter and reads <null>, while the other unfilled values
        // are stored as empty text. The two must stay distinct here.
        EXPECT_EQ(rowsOf(t), (QMap<QString, QString>{{p + "jbr", QStringLiteral("经办人|N|")},
                                                     {p + "ckmc", warehouseCaption(t) + QStringLiteral("|N|")},
                                                     {p + "wldw", QStringLiteral("往来单位|N|")},
                                                     {p + "lxr", QStringLiteral("联系人|N|<null>")},
                                                     {p + "hsl", QStringLiteral("税率(%)|N|")},
                                                     {p + "dj", QStringLiteral("单价|N|") + code}}));
    }
}

TEST_F(LendingSettingsTest, TickedBoxesAndDefaultsAreStoredAndTheContactsValueIsKept) {
    const QString p = settingsPrefix(LendingType::LendOut);
    // The window offers a tick box but no value for the contact, so this text can survive the save
    // only if the save leaves it alone.
    run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values (:a,'联系人','N','留着')"), {p + "lxr"});
    auto d = dialog(LendingType::LendOut);
    for (QCheckBox* b : {d->CheckBox1, d->CheckBox3, d->CheckBox4, d->CheckBox5})
        b->setChecked(true);
    d->Edit1->setText(QStringLiteral("R1"));
    d->Edit3->setText(QStringLiteral("W1"));
    d->ComboBox120->setEditText(QStringLiteral("分仓"));
    // 1000 is the highest rate accepted; the refusal test uses 1000.5 to land just above it.
    d->Edit91->setText(QStringLiteral("1000"));
    // Index 2 is the third button, 报价, so the stored value is 3.
    d->priceButtons[2]->setChecked(true);
    d->SpeedButton1Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("数据保存成功!"));
    // The four ticks turn four flags to Y. Warehouse and price are not among those boxes and keep
    // N although their values changed.
    EXPECT_EQ(rowsOf(LendingType::LendOut),
              (QMap<QString, QString>{{p + "jbr", QStringLiteral("经办人|Y|R1")},
                                      {p + "ckmc", QStringLiteral("出库仓库|N|分仓")},
                                      {p + "wldw", QStringLiteral("往来单位|Y|W1")},
                                      {p + "lxr", QStringLiteral("联系人|Y|留着")},
                                      {p + "hsl", QStringLiteral("税率(%)|Y|1000")},
                                      {p + "dj", QStringLiteral("单价|N|3")}}));
    // Read back at the next opening.
    auto again = dialog(LendingType::LendOut);
    // Only the codes R1 and W1 were stored, so the names shown here must have been looked up again
    // on opening.
    EXPECT_EQ(again->Edit2->text(), QStringLiteral("张三"));
    EXPECT_EQ(again->Edit4->text(), QStringLiteral("甲单位"));
    EXPECT_TRUE(again->CheckBox4->isChecked());
    EXPECT_EQ(checkedPrice(*again), QStringLiteral("报价"));
}

TEST_F(LendingSettingsTest, BadValuesAreRefusedBeforeAnythingIsWritten) {
    struct Case {
        const char *box, *text, *message;
    } cases[] = {
        {"Edit1", "R0", "人员信息中没有这个人员编号!"},
        {"Edit1", "R9", "这个人员信息已经被停用,不能再用!"},
        {"ComboBox120", "后仓", "没有这个入库仓库,请从下拉框中选择!"},
        {"Edit3", "W0", "往来单位信息中没有这个往来单位编号!"},
        {"Edit3", "W9", "这个往来单位编号已经被停用,不能再用!"},
        {"Edit91", "1000.5", "税率(%)不能大于1000!"},
        {"Edit91", "-1", "税率(%)不能小于零!"},
        {"Edit91", "abc", "您输入的不是小数类型的税率(%)!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new window per case keeps the previous bad value from triggering its own message
        // first.
        auto d = dialog(LendingType::ReturnLent);
        // The named box is either a line edit or an editable combo box. A search by type and name
        // finds nothing for ComboBox120 as a line edit, and the else branch takes it.
        if (auto* e = d->findChild<QLineEdit*>(QString::fromLatin1(c.box)))
            e->setText(QString::fromUtf8(c.text));
        else
            d->findChild<QComboBox*>(QString::fromLatin1(c.box))->setEditText(QString::fromUtf8(c.text));
        rec->clear();
        d->SpeedButton1Click();
        EXPECT_EQ(rec->texts(), QStringList{QString::fromUtf8(c.message)});
        // Nothing is saved successfully in this loop, so the table must still hold no row of this
        // type; a partial write would show up here.
        EXPECT_TRUE(rowsOf(LendingType::ReturnLent).isEmpty());
    }
    // The other two name the warehouse they issue from.
    auto d = dialog(LendingType::ReturnBorrowed);
    d->ComboBox120->setEditText(QStringLiteral("后仓"));
    rec->clear();
    d->SpeedButton1Click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("没有这个出库仓库,请从下拉框中选择!")});
}

TEST_F(LendingSettingsTest, AStoredPriceOutsideTheSevenShowsTheTypesDefault) {
    for (LendingType t : kTypes) {
        // 9 lies beyond the codes 1 to 7 and the empty text is no number; both must fall back to
        // the type's default.
        for (const char* sz : {"9", ""}) {
            SCOPED_TRACE(name(t) + " " + sz);
            // Removes the row of the previous pass, so that one price row exists when the window
            // reads it.
            run(QStringLiteral("delete from sp_kdszb"), {});
            run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values (:a,'单价','N',:b)"),
                {settingsPrefix(t) + QStringLiteral("dj"), QString::fromLatin1(sz)});
            auto d = dialog(t);
            EXPECT_EQ(checkedPrice(*d), defaultPrice(t));
        }
    }
}

TEST_F(LendingSettingsTest, AFailedWriteLeavesEveryRowAsItWas) {
    const QString p = settingsPrefix(LendingType::LendOut);
    run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values (:a,'经办人','N','')"), {p + "jbr"});
    // RAISE(ABORT) undoes just the statement that met it. Other rows written earlier in the same
    // save stay unless the save rolls back as a whole, which is what the comparison below checks.
    run(QStringLiteral("create trigger no_lxr before insert on sp_kdszb when new.gjz like '%lxr' "
                       "begin select raise(abort,'refused'); end"),
        {});
    auto d = dialog(LendingType::LendOut);
    d->CheckBox1->setChecked(true);
    rec->clear();
    d->SpeedButton1Click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("保存数据时出现错误!")});
    // The ticked box would have turned the flag to Y; N and the absence of further rows show that
    // nothing of the save remained.
    EXPECT_EQ(rowsOf(LendingType::LendOut), (QMap<QString, QString>{{p + "jbr", QStringLiteral("经办人|N|")}}));
    EXPECT_TRUE(d->isVisible());
}

} // namespace
