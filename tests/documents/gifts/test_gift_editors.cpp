/*
 * Drives the document editors through a recorder of dialogs and messages, then compares the lines
 * on screen, the recorded texts and the rows left in the database. The tests for types with a
 * partner loop over one table of expected data, so a type's codes, labels and price column are
 * stated in a single place. A test usually opens a new editor, or saves a document through one and
 * reopens it by its number, then works the editor's handlers directly. Dialogs are answered by a
 * handler set on the recorder before the action and removed after it. Settings, triggers and saved
 * documents live in the shared test database, so many loops clean up before their next round.
 */
#include "gift_editor_fixture.h"
#include "support/click.h"
#include "support/editor_hand_over.h"
#include "support/picker_answers.h"

#include "frames/document_editor.h"
#include "frames/document_list.h"
#include "frames/line_target.h"
#include "platform/db/memtable.h"
#include "platform/report/report.h"
#include "shell/sp_public_unit.h"
#include "support/hand_over.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>

namespace {

using frames::DocumentEditorFrame;
using frames::DocumentType;
using frames::PickerChannel;

// The editors of goods borrowed and given with a partner differ only by these data.
struct Member {
    DocumentType type;
    const char* name;                  // "借入单"
    const char* date;                  // its date label
    const char* warehouse;             // its warehouse label
    // For the borrow-in type a new editor hands out 51, 52, 25 and 31. Its modify editor hands out
    // 53 and 54 for the first two, which move by modifyStep, but 26 and 32 for the last two, which
    // move by one.
    int product, barcode, stock, link; // the new editor's caller codes; the modify editor's follow
    int modifyStep;                    // how far the modify editor's product codes lie
    // Also tells which figures a test expects: retail() compares this text with "spsj", and the
    // expected prices and totals follow from the answer.
    const char* fallback;              // the price column without a price setting or of another code
    // Where this is false, the line added from the stock picker has an empty sptxm, although the
    // same product added from the product picker has its bar code.
    bool stockBarcode;                 // the stock picker's lines keep their bar code
};

// The print test takes the entry at index 2 and asserts its type, so a new entry belongs at the
// end.
const Member kMembers[] = {
    {DocumentType::Jrd, "借入单", "借入日期", "入库仓库", 51, 52, 25, 31, 2, "spjj", false},
    {DocumentType::Hzd, "获赠单", "获赠日期", "入库仓库", 67, 68, 29, 39, 2, "spjj", true},
    {DocumentType::Zsd, "赠送单", "赠送日期", "出库仓库", 71, 72, 35, 41, 2, "spsj", true},
};

QString s(const char* text) { return QString::fromUtf8(text); }

// P2 and P3 cost 4 and sell for 8.
bool retail(const Member& m) { return QLatin1String(m.fallback) == QLatin1String("spsj"); }

// Adds what the partner types share: entering a document from a table entry, answering a picker
// with a product, and setting the price code. Its tests loop over the table inside one test body,
// so a failed ASSERT ends the test for the remaining types too; SCOPED_TRACE names the type that
// failed.
class PartnerEditorTest : public GiftEditorFixture {
protected:
    static const frames::DocumentTypeRow& row(const Member& m) { return frames::documentType(m.type); }

    // A saved document of W1: P1 × 3 typed, P2 × 2 from the product picker.
    QString enter(const Member& m) { return GiftEditorFixture::enter(m.type, m.product); }

    // Opens a picker as the editor does and chooses spbh in it (with the link price spdj);
    // returns the caller code the picker was handed.
    int chooseIn(const std::function<void()>& open, const QString& spbh, double spdj = 0) {
        // Stays -1 when open() shows no dialog, or when the dialog carries no hand-over. Tests
        // rely on this to prove that no picker was opened.
        int code = -1;
        // The handler holds references to code, spbh and spdj, so it must be gone before this
        // method returns. That is why an empty handler is set right after open().
        rec->onModal([&](QDialog* d) {
            const frames::HandOver* h = handOverOf(d);
            if (!h) return int(QDialog::Rejected);
            code = h->code();
            db::Query q;
            q.sql().add(QStringLiteral("select * from sp_spb where spbh=:a"));
            q.paramByName("a").setValue(spbh);
            q.open();
            QVariantMap r;
            // Copies the product's whole row under its field names, so the editor receives the
            // columns of sp_spb as a picker's row. spdj is put in afterwards and therefore
            // replaces a column of that name, if there is one.
            for (const QString& f : q.fieldNames())
                r.insert(f, q.fieldByName(f).value());
            r.insert(QStringLiteral("spdj"), spdj);
            frames::handOverRow(*h, r, false, d);
            // The line reaches the editor through handOverRow, not through the dialog's result, so
            // Rejected closes the picker without undoing the choice.
            return int(QDialog::Rejected);
        });
        open();
        rec->onModal({});
        return code;
    }
    // The action is looked up when the returned function runs, not when it is made. The editor is
    // held by reference and must outlive the function. ASSERT_NE leaves just this inner function,
    // so the calling test goes on after a missing menu item.
    static std::function<void()> menuItem(DocumentEditorFrame& e, const char* name) {
        return [&e, name] {
            QAction* a = e.PopupMenu4->findChild<QAction*>(QString::fromLatin1(name));
            ASSERT_NE(a, nullptr) << name;
            a->trigger();
        };
    }
    // Deletes the old row first, so repeated calls leave one row at most. A null code means no row
    // at all, while an empty but non-null string would still insert a row with an empty sz.
    void setPriceKind(const Member& m, const QString& code) {
        run(QStringLiteral("delete from sp_kdszb where gjz=:a"), {row(m).settingsPrefix() + QStringLiteral("dj")});
        if (!code.isNull())
            run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values (:a,'单价','N',:b)"),
                {row(m).settingsPrefix() + QStringLiteral("dj"), code});
    }
};

TEST_F(PartnerEditorTest, EachEditorShowsItsHeaderLinesAndMenu) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        for (bool modify : {false, true}) {
            // A null number opens the new editor. For the modify round, enter() first saves a
            // document through a new editor, and its number then selects what is opened.
            DocumentEditorFrame* e = editor(m.type, modify ? enter(m) : QString());
            EXPECT_EQ(e->windowTitle(), (modify ? s("修改") : s("添加")) + s(m.name));
            QStringList labels;
            for (QLabel* l : e->findChild<QWidget*>(QStringLiteral("Panel2"))->findChildren<QLabel*>())
                labels << l->text();
            for (const char* l :
                 {m.date, "经办人编号", "经办人姓名", m.warehouse, "单据编号", "往来单位编号", "往来单位名称",
                  "地址", "电话", "传真", "联系人", "部门", "联系电话", "税率(%)", "备注"})
                EXPECT_TRUE(labels.contains(s(l))) << l;
            EXPECT_EQ(e->Label120->text(), s(m.warehouse));
            // Names, address, telephone and number are filled for the clerk: Tab passes them by.
            EXPECT_EQ(headerTabStops(*e), (QStringList{"DateTimePicker1", "Edit1", "ComboBox120", "Edit3",
                                                       "ComboBox51", "Edit91", "Edit10"}));
            EXPECT_TRUE(e->isRequired(e->Label120));
            EXPECT_FALSE(e->isRequired(e->Label2));
            EXPECT_EQ(gridTitles(*e), (QStringList{"商品编号", "商品名称", "商品规格", "分类名称", "单位", "数量",
                                                   "单价", "备注", "金额", "条形码"}));
            ASSERT_NE(e->Edit7, nullptr);
            ASSERT_NE(e->SpeedButton34, nullptr);
            EXPECT_EQ(e->SpeedButton34->text(), QStringLiteral("导入&R"));
            EXPECT_EQ(e->SpeedButton111->text(), QStringLiteral("其它信息&B"));
            QStringList items;
            for (QAction* a : e->PopupMenu4->actions())
                items << a->objectName() + QLatin1Char(' ') + a->text();
            EXPECT_EQ(items, (QStringList{s("MenuItem3 客户--商品关联"), s("MenuItem2 供应商--商品关联"),
                                          s("N1 商品库存信息")}));
            // The modify editor has no SpeedButton1 at all, so code shared by both kinds of editor
            // must test the pointer before using it.
            EXPECT_EQ(e->SpeedButton1 == nullptr, modify);
            run(QStringLiteral("delete from %1").arg(row(m).headerTable), {});
            run(QStringLiteral("delete from %1").arg(row(m).lineTable), {});
        }
    }
}

// Every picker gets the editor's own code; the link pickers need a partner first.
TEST_F(PartnerEditorTest, PickersAreHandedTheEditorsCallerCodes) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        for (bool modify : {false, true}) {
            DocumentEditorFrame* e = editor(m.type, modify ? enter(m) : QString());
            // Two different distances: product and bar-code pickers move by modifyStep, link and
            // stock pickers by one. For the gift received, 67 becomes 69 and 68 becomes 70, but 39
            // becomes 40 and 29 becomes 30.
            const int step = modify ? m.modifyStep : 0, one = modify ? 1 : 0;
            // Rows are counted from here because the modify editor already holds the two saved
            // lines, while the new one starts without them.
            const int lines = e->ClientDataSet1->recordCount();
            e->Edit3->clear();
            rec->clear();
            // Without a partner the link picker must not open, so the code stays -1 and the
            // message is the sole trace. No line is added, which the later count depends on.
            EXPECT_EQ(chooseIn(menuItem(*e, "MenuItem3"), QStringLiteral("P1")), -1);
            EXPECT_EQ(rec->texts(), QStringList{s("往来单位编号不能为空!")});
            e->Edit3->setText(QStringLiteral("W1"));
            e->Edit3Exit();
            // P1 is added four times below, and the modify editor holds P1 and P2 from the start,
            // so the question about a product already present is answered with yes in advance.
            rec->answerYes(8);
            EXPECT_EQ(chooseIn([e] { e->SpeedButton8Click(); }, QStringLiteral("P1")), m.product + step);
            EXPECT_EQ(chooseIn(menuItem(*e, "MenuItem3"), QStringLiteral("P1"), 9.5), m.link + one);
            EXPECT_EQ(chooseIn(menuItem(*e, "MenuItem2"), QStringLiteral("P1"), 8.5), m.link + one);
            EXPECT_EQ(chooseIn(menuItem(*e, "N1"), QStringLiteral("P1")), m.stock + one);
            // A bar-code fragment of several products opens the product picker on them, one adds at once.
            e->Edit7->setText(QStringLiteral("690"));
            EXPECT_EQ(chooseIn([e] { e->SpeedButton7Click(); }, QStringLiteral("P2")), m.barcode + step);
            e->Edit7->setText(QStringLiteral("7903"));
            // One match opens no dialog, hence -1. The P2 named here is never used: the line that
            // arrives is P3, found by its bar code.
            EXPECT_EQ(chooseIn([e] { e->SpeedButton7Click(); }, QStringLiteral("P2")), -1);
            // Six lines in this order: product picker, the two link pickers, stock picker, the
            // picker on several bar-code matches, and the single match added directly. The offsets
            // 0 to 5 in the checks around this line stand for that order. It is an ASSERT because
            // the following checks read those rows.
            ASSERT_EQ(e->ClientDataSet1->recordCount(), lines + 6);
            EXPECT_EQ(cell(*e, lines + 4, "spbh").toString(), QStringLiteral("P2"));
            EXPECT_EQ(cell(*e, lines + 5, "spbh").toString(), QStringLiteral("P3"));
            // Both link pickers add at the agreed price.
            EXPECT_DOUBLE_EQ(cell(*e, lines + 1, "dj").toDouble(), 9.5);
            EXPECT_DOUBLE_EQ(cell(*e, lines + 2, "dj").toDouble(), 8.5);
            EXPECT_EQ(cell(*e, lines + 3, "sptxm").toString(), m.stockBarcode ? s("6901") : QString());
            EXPECT_EQ(cell(*e, lines, "sptxm").toString(), QStringLiteral("6901"));
            EXPECT_EQ(statedHandOver(e, PickerChannel::Product, m.barcode + step).route().duplicateMessage(),
                      s(m.name) + s("中已经添加了这个商品编号,是否还要添加?"));
            EXPECT_TRUE(statedHandOver(e, PickerChannel::Product, m.barcode + step).route().closeAfterOne);
            run(QStringLiteral("delete from %1").arg(row(m).headerTable), {});
            run(QStringLiteral("delete from %1").arg(row(m).lineTable), {});
        }
    }
}

// The five editors of this folder, with a partner or a department.
class GiftEditorTest : public GiftEditorFixture {};

// 条形码%: one match is added (at the editor's price where its lines have one), none is refused,
// several open the product picker on them under the editor's own code.
TEST_F(GiftEditorTest, BarcodeFragmentsAddALineOrOpenThePicker) {
    struct Case {
        DocumentType type;
        int product, barcode; // the new editor's caller codes; the modify editor's lie 2 on
        // P3 comes in at its cost of 4, or at its selling price of 8 for the gift given. The
        // negative value selects a different check below, as those two types have no dj field to
        // compare.
        double dj;            // the added line's price; -1: its lines carry none
    } cases[] = {
        {DocumentType::Jrd, 51, 52, 4},  {DocumentType::Hzd, 67, 68, 4},    {DocumentType::Zsd, 71, 72, 8},
        {DocumentType::Lyd, 43, 44, -1}, {DocumentType::Lyghd, 47, 48, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(frames::documentType(c.type).name.toStdString());
        for (bool modify : {false, true}) {
            DocumentEditorFrame* e = editor(c.type, modify ? enter(c.type, c.product) : QString());
            const int lines = e->ClientDataSet1->recordCount();
            // The pair is the picker's caller code and the number of products it shows; two zeros
            // mean that no picker opened. Here "790" fits P3 alone, so the line is added directly.
            EXPECT_EQ(addByBarcode(*e, QStringLiteral("790")), std::make_pair(0, 0));
            ASSERT_EQ(e->ClientDataSet1->recordCount(), lines + 1);
            EXPECT_EQ(cell(*e, lines, "spbh").toString(), QStringLiteral("P3"));
            if (c.dj < 0) {
                EXPECT_EQ(e->ClientDataSet1->fieldIndex("dj"), -1);
                // With no price field to look at, the check turns to the quantity: a line added by
                // bar code starts at 0, and the user still has to type it.
                EXPECT_DOUBLE_EQ(cell(*e, lines, "sl").toDouble(), 0);
            } else {
                EXPECT_DOUBLE_EQ(cell(*e, lines, "dj").toDouble(), c.dj);
            }
            rec->clear();
            EXPECT_EQ(addByBarcode(*e, QStringLiteral("000")), std::make_pair(0, 0));
            EXPECT_EQ(rec->texts(), QStringList{s("没有这个条形码的商品信息!")});
            EXPECT_EQ(addByBarcode(*e, QStringLiteral("690")), std::make_pair(c.barcode + (modify ? 2 : 0), 2));
            // Still one line more than at the start: neither the fragment without a match nor the
            // one with two matches has added anything.
            EXPECT_EQ(e->ClientDataSet1->recordCount(), lines + 1);
            clearTables(c.type);
        }
    }
}

// The header's picker buttons and the line bar's product and other-information buttons by the
// mouse, in an editor with a partner and in one with a department.
TEST_F(GiftEditorTest, ThePickerButtonsDoTheirCommandsWhenClicked) {
    struct Case {
        DocumentType type;
        const char* header; // the partner's or the department's button
        const char* picker;
        int product; // the product picker's caller code
    } cases[] = {
        {DocumentType::Zsd, "SpeedButton6", "Tsp_wldwselect_frm", 71},
        {DocumentType::Lyd, "SpeedButton11", "Tsp_bmselect_frm", 43},
    };
    using support::click;
    const support::PickerChoices choices{.rybh = QStringLiteral("R1"),
                                         .ryxm = QStringLiteral("张三"),
                                         .wldwbh = QStringLiteral("W2"),
                                         .wldwmc = QStringLiteral("乙单位"),
                                         .bmbh = QStringLiteral("0002"),
                                         .bmmc = QStringLiteral("销售部")};
    for (const Case& c : cases) {
        SCOPED_TRACE(frames::documentType(c.type).name.toStdString());
        DocumentEditorFrame* e = editor(c.type);
        QStringList shown;
        int code = -1;
        // Both header pickers are answered from the choices above. The function passed in handles
        // the product picker and rejects it, so no line is added and just its caller code is kept.
        rec->onModal(support::answerPickers(shown, choices, [&code](QDialog* d) {
            code = handedCode(d); // the product picker, handed the editor's code
            return int(QDialog::Rejected);
        }));
        ASSERT_TRUE(click(e, "SpeedButton5"));
        EXPECT_EQ(e->Edit1->text() + e->Edit2->text(), QStringLiteral("R1张三"));
        ASSERT_TRUE(click(e, c.header));
        // Edit3 is null in an editor whose type has a department instead of a partner, so the
        // pointer decides which field must show the choice.
        if (e->Edit3)
            EXPECT_EQ(e->Edit3->text() + e->Edit4->text(), QStringLiteral("W2乙单位"));
        else
            EXPECT_EQ(e->Edit25->text(), QStringLiteral("销售部"));
        ASSERT_TRUE(click(e, "SpeedButton8"));
        // The handler refers to shown and code, which are local to this round, so it is removed
        // before they go out of scope.
        rec->onModal({});
        EXPECT_EQ(code, c.product);
        EXPECT_EQ(shown.mid(0, 2),
                  (QStringList{QStringLiteral("Tsp_ryselect_frm"), QString::fromLatin1(c.picker)}));
        // Three dialogs in all: the person, the partner or department, and the product picker. The
        // third is identified by its caller code rather than by its class name.
        EXPECT_EQ(shown.size(), 3);
        ASSERT_TRUE(click(e, "SpeedButton111"));
        EXPECT_TRUE(e->PopupMenu4->isVisible());
        e->PopupMenu4->hide();
    }
    support::clearPickerChoices();
}

// The settings' price code: "7" prices at 0, another code or no row at the member's column.
TEST_F(PartnerEditorTest, NewLinesArePricedByTheSettingsCode) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        // P1 costs 2.5 and sells for 6. Without a usable price code, the gift given therefore
        // starts at 6 and the other two types at 2.5.
        const double fallback = retail(m) ? 6 : 2.5;
        const struct {
            const char* code; // null: no settings row
            double price;
        } cases[] = {{nullptr, fallback}, {"7", 0}, {"9", fallback}, {"1", 1}, {"5", 5}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.code ? c.code : "no row");
            // The setting is written before the editor is created, so the new editor finds it in
            // place. A null code in the table becomes a null QString, which setPriceKind turns
            // into no row.
            setPriceKind(m, c.code ? QString::fromLatin1(c.code) : QString());
            DocumentEditorFrame* e = editor(m.type);
            rec->answerYes(3);
            // The same product comes in three ways: typed, from the product picker and from the
            // stock picker. The loop below expects one price on all three rows, so a change to how
            // one way sets the price shows up here.
            addLine(*e, QStringLiteral("P1"));
            pick(*e, PickerChannel::Product, m.product, QStringLiteral("P1"));
            e->ComboBox120->setEditText(QStringLiteral("总仓"));
            chooseIn(menuItem(*e, "N1"), QStringLiteral("P1"));
            ASSERT_EQ(e->ClientDataSet1->recordCount(), 3);
            for (int r = 0; r < 3; ++r) {
                EXPECT_DOUBLE_EQ(cell(*e, r, "dj").toDouble(), c.price) << r;
                EXPECT_DOUBLE_EQ(cell(*e, r, "sl").toDouble(), 0) << r;
                EXPECT_DOUBLE_EQ(cell(*e, r, "je").toDouble(), 0) << r;
            }
        }
    }
}

TEST_F(PartnerEditorTest, LineFiguresFollowTheRulesOfTheFrame) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        // Code "2" gives all three types the cost price, also the gift given, whose own column
        // would be the selling price. The figures below can then be the same for each type: 2.5
        // for P1 and 4 for P2.
        setPriceKind(m, QStringLiteral("2"));
        DocumentEditorFrame* e = editor(m.type);
        fillHeader(*e);
        addLine(*e, QStringLiteral("P1"));
        ASSERT_TRUE(type(*e, 0, "sl", QStringLiteral("3")));
        EXPECT_DOUBLE_EQ(cell(*e, 0, "je").toDouble(), 7.5);
        // The amount of 3 × 2.5 = 7.5 is overwritten by hand with 8. Editing the remark must leave
        // the 8 alone, while the new quantity 4 brings back 4 × 2.5 = 10.
        ASSERT_TRUE(type(*e, 0, "je", QStringLiteral("8")));
        ASSERT_TRUE(type(*e, 0, "bz", s("样品")));
        EXPECT_DOUBLE_EQ(cell(*e, 0, "je").toDouble(), 8) << "a typed amount stays";
        ASSERT_TRUE(type(*e, 0, "sl", QStringLiteral("4")));
        EXPECT_DOUBLE_EQ(cell(*e, 0, "je").toDouble(), 10) << "a changed quantity recomputes it";
        for (const auto& [field, message] : {std::pair{"sl", "必须为不能小于零的小数类型的数量!"},
                                             std::pair{"dj", "必须为不能小于零的小数类型的单价!"},
                                             std::pair{"je", "必须为不能小于零的小数类型的金额!"}}) {
            rec->clear();
            // A refused entry must not change the line: the rows saved further down still show P1
            // with quantity 4, price 2.5 and amount 10.
            EXPECT_FALSE(type(*e, 0, field, QStringLiteral("-1"))) << field;
            EXPECT_EQ(rec->lastText(), s(message));
        }
        addLine(*e, QStringLiteral("P2"));
        rec->clear();
        // P2 was added with quantity 0, which is allowed on screen but stops the save. The message
        // names the product of the offending line, and the editor stays usable for the correction.
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->texts(), QStringList{s("商品编号P2的数量要大于0!")});
        // The quantity is rounded to two places before it is multiplied: 1.23 × 4 = 4.92.
        // Multiplying first would give 4.936 and so 4.94. With P1's 10 the header total becomes
        // 14.92.
        ASSERT_TRUE(type(*e, 1, "sl", QStringLiteral("1.234")));
        // A cleared tax rate is stored as null, not as 0. The save accepts it here because no
        // setting makes the rate required.
        e->Edit91->clear();
        ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
        EXPECT_EQ(rows(QStringLiteral("select spbh,sl,dj,je,bz,sptxm from %1 order by id").arg(row(m).lineTable)),
                  (QStringList{s("P1 4 2.5 10 样品 6901"), s("P2 1.23 4 4.92 null 6902")}));
        EXPECT_EQ(scalar(QStringLiteral("select ze||' '||coalesce(hsl,'null') from %1").arg(row(m).headerTable)),
                  QStringLiteral("14.92 null"));
        // Saved: nothing can be entered until the next document.
        EXPECT_FALSE(e->SpeedButton2->isEnabled());
        EXPECT_FALSE(e->Edit3->isEnabled());
        EXPECT_TRUE(e->SpeedButton3->isEnabled());
        EXPECT_TRUE(e->SpeedButton1->isEnabled());
    }
}

// The partner brings its address, contacts and tax rate; the save checks in the Part's order.
TEST_F(PartnerEditorTest, PartnerContactAndTheSaveChecks) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        const QString prefix = row(m).settingsPrefix();
        // A row with bt 'Y' makes its field required, and sz holds the default. Just the tax rate
        // gets a default, 17; the other three stay empty and so must be filled in before a save.
        for (const char* key : {"jbr", "wldw", "lxr", "hsl"})
            run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values (:a,'','Y',:b)"),
                {prefix + QString::fromLatin1(key), QString::fromLatin1(key) == QLatin1String("hsl") ? "17" : ""});
        DocumentEditorFrame* e = editor(m.type);
        EXPECT_TRUE(e->isRequired(e->Label2));
        EXPECT_TRUE(e->isRequired(e->Label16));
        EXPECT_EQ(e->Edit91->text(), QStringLiteral("17"));
        e->Edit3->setText(QStringLiteral("W1"));
        e->Edit3Exit();
        EXPECT_EQ(e->Edit4->text(), s("甲单位"));
        EXPECT_EQ(e->Edit50->text(), s("北京路1号"));
        EXPECT_EQ(e->Edit91->text(), QStringLiteral("13")) << "the partner's own rate";
        ASSERT_EQ(e->ComboBox51->count(), 1);
        EXPECT_EQ(e->ComboBox51->itemText(0), s("陈平【5】"));
        e->ComboBox51->setEditText(s("陈平【5】"));
        e->ComboBox51Change();
        EXPECT_EQ(e->Edit56->text(), s("财务部"));
        e->Edit3->setText(QStringLiteral("W2"));
        e->Edit3Exit();
        EXPECT_EQ(e->Edit91->text(), QStringLiteral("17")) << "no rate of its own: the default";
        EXPECT_TRUE(e->ComboBox51->currentText().isEmpty()) << "not a contact of W2";
        // From here the person, partner, contact, rate and warehouse are empty and the only line
        // has quantity 0. That sets up the first failures of the sequence below.
        e->Edit3->clear();
        e->Edit91->clear();
        addLine(*e, QStringLiteral("P1"));

        // Each entry holds the message the save must stop at and the change that gets past it,
        // often by planting a later failure. R2 passes the empty check but is refused as disabled
        // four saves later; W9 passes as non-empty and fails the lookup at the ninth. The order of
        // the entries is the order of the checks, so moving a check in the editor means moving its
        // entry.
        const struct {
            const char* message;
            std::function<void(DocumentEditorFrame&)> mend;
        } steps[] = {
            {"经办人编号不能为空!", [](DocumentEditorFrame& x) { x.Edit1->setText(QStringLiteral("R2")); }},
            {"往来单位编号不能为空!", [](DocumentEditorFrame& x) { x.Edit3->setText(QStringLiteral("W9")); }},
            {"联系人不能为空!", [](DocumentEditorFrame& x) { x.ComboBox51->setEditText(s("王五【7】")); }},
            {"税率(%)不能为空!", [](DocumentEditorFrame& x) { x.Edit91->setText(QStringLiteral("1000.5")); }},
            {"商品编号P1的数量要大于0!", [](DocumentEditorFrame& x) { type(x, 0, "sl", QStringLiteral("2")); }},
            {"这个人员信息已经被停用,不能再用!", [](DocumentEditorFrame& x) { x.Edit1->setText("R1"); }},
            {"", [m](DocumentEditorFrame& x) { x.ComboBox120->setEditText(s("后仓")); }},
            {"", [](DocumentEditorFrame& x) { x.ComboBox120->setEditText(s("分仓")); }},
            {"往来单位信息中没有这个往来单位编号!",
             [](DocumentEditorFrame& x) {
                 // Calling Edit3Exit loads W1's data, including its own rate of 13, which replaces
                 // the 1000.5 typed earlier. The next step therefore types 1000.5 again so that
                 // the upper limit is reached.
                 x.Edit3->setText("W1");
                 x.Edit3Exit();
                 x.ComboBox51->setEditText(s("王五【7】")); // W2's
             }},
            {"没有这个联系人,请从下拉框中选择!",
             [](DocumentEditorFrame& x) {
                 x.ComboBox51->setEditText(s("陈平【5】"));
                 x.Edit91->setText(QStringLiteral("1000.5"));
             }},
            {"税率(%)不能大于1000!", [](DocumentEditorFrame& x) { x.Edit91->setText(QStringLiteral("0")); }},
        };
        // The warehouse messages contain the type's own label and cannot stand in the shared
        // table, so an empty message takes the next of these two. The table must hold exactly two
        // empty entries, the missing name before the unknown one.
        const QString warehouseMessages[] = {s(m.warehouse) + s("不能为空!"), s(m.warehouse) + s("不存在!")};
        int warehouseStep = 0;
        for (const auto& step : steps) {
            const QString expected = *step.message ? s(step.message) : warehouseMessages[warehouseStep++];
            SCOPED_TRACE(expected.toStdString());
            rec->clear();
            EXPECT_FALSE(e->SpeedButton2Click());
            // The comparison is with the whole list, so a save must stop at its first failed check
            // and show one message, not collect several.
            EXPECT_EQ(rec->texts(), QStringList{expected});
            step.mend(*e);
        }
        rec->clear();
        ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
        // Several columns come from lookups and not from typing: C2 belongs to the warehouse name,
        // and the contact's text is split into number and name, with department and telephone
        // beside them. The rate is 0, which counts as filled in.
        EXPECT_EQ(rows(QStringLiteral("select jbrbh,jbrxm,ckbh,ckmc,wldwbh,wldwmc,dz,dh,cz,lxr_bh,lxr_xm,lxr_bm,"
                                      "lxr_lxdh,hsl,sfsh,sfzf,czybh from %1")
                           .arg(row(m).headerTable)),
                  QStringList{s("R1 张三 C2 分仓 W1 甲单位 北京路1号 010-1 010-2 5 陈平 财务部 138 0 N N 00000")});
        run(QStringLiteral("delete from sp_kdszb"), {});
    }
}

// A failing line leaves no header, line or serial behind; the next save numbers on.
TEST_F(PartnerEditorTest, AFailedSaveKeepsNothing) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        const QString code = row(m).numberCode;
        DocumentEditorFrame* e = editor(m.type);
        fillHeader(*e);
        addLine(*e, QStringLiteral("P1"));
        addLine(*e, QStringLiteral("P2"));
        type(*e, 0, "sl", 1);
        type(*e, 1, "sl", 1);
        // The serial row is planted at 4, so a failed save that used up a number would be seen:
        // the row must still say 4 afterwards, and the next good save must end in 0005, not 0006.
        run(QStringLiteral("insert into sp_lsh (dh,lsh,mc,zhdh) values (:a,'4',:b,:c)"),
            {code, row(m).name, code + QStringLiteral("2603010004")});
        // Refuses P2, the second line, so the save fails after the first line has had its turn.
        // Empty tables afterwards show that the work already done was taken back as well.
        run(QStringLiteral("create trigger refuse_p2 before insert on %1 when new.spbh='P2' "
                           "begin select raise(abort, 'refused'); end")
                .arg(row(m).lineTable),
            {});
        rec->clear();
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->texts(), QStringList{s("保存商品编号P2时出现错误!")});
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from %1").arg(row(m).headerTable)), QStringLiteral("0"));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from %1").arg(row(m).lineTable)), QStringLiteral("0"));
        EXPECT_EQ(scalar(QStringLiteral("select lsh||' '||zhdh from sp_lsh where dh='%1'").arg(code)),
                  QStringLiteral("4 ") + code + QStringLiteral("2603010004"));
        EXPECT_TRUE(e->SpeedButton2->isEnabled());
        // The trigger must go before the retry, and also because the next type creates one under
        // the same name, which SQLite would reject.
        run(QStringLiteral("drop trigger refuse_p2"), {});
        ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
        EXPECT_EQ(e->Edit6->text(), code + QStringLiteral("2603010005"));
    }
}

// The modify editors apply line changes by id and rewrite the header; a document audited
// meanwhile is refused, and after a failure every pending change goes out with the next save.
TEST_F(PartnerEditorTest, ModifyAppliesLineChangesById) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        const QString djbh = enter(m);
        const QString lines = row(m).lineTable, header = row(m).headerTable;
        const QString idsSql = QStringLiteral("select id,spbh,sl from %1 order by id").arg(lines);
        const QStringList before = rows(idsSql);
        ASSERT_EQ(before.size(), 2);

        DocumentEditorFrame* e = editor(m.type, djbh);
        ASSERT_EQ(e->ClientDataSet1->recordCount(), 2);
        EXPECT_EQ(e->Edit4->text(), s("甲单位"));
        EXPECT_EQ(e->ComboBox120->currentText(), s("总仓"));
        ASSERT_TRUE(type(*e, 1, "sl", QStringLiteral("7")));
        // The delete command works on the current row, so the cursor is put on P1 first. After the
        // delete P2 is row 0 and the added P3 is row 1, which is why the next quantity is typed
        // into row 1.
        e->ClientDataSet1->moveTo(0);
        rec->answerYes();
        e->SpeedButton10Click();
        addLine(*e, QStringLiteral("P3"));
        ASSERT_TRUE(type(*e, 1, "sl", QStringLiteral("5")));
        e->Edit10->setText(s("改过"));
        run(QStringLiteral("create trigger refuse_header before update on %1 "
                           "begin select raise(abort, 'refused'); end")
                .arg(header),
            {});
        rec->clear();
        // One save now carries a changed line, a deleted line, a new line and a changed header.
        // The header update is refused, so the line table must read exactly as before, ids
        // included.
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->texts(), QStringList{s("保存数据时出现错误!")});
        EXPECT_EQ(rows(idsSql), before) << "the lines as they were";
        run(QStringLiteral("drop trigger refuse_header"), {});

        // The document is marked as audited behind the open editor's back. The save must look at
        // the stored flag, not at what was loaded when the editor opened.
        run(QStringLiteral("update %1 set sfsh='Y'").arg(header), {});
        rec->clear();
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->texts(), QStringList{s("审核过的单据不能修改!")});
        EXPECT_EQ(rows(idsSql), before);
        run(QStringLiteral("update %1 set sfsh='N'").arg(header), {});

        // The changes survived two refused saves without being typed again. P2 keeps its id since
        // it is updated in place, P1 is gone, and P3 gets a higher id.
        ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
        const QStringList after = rows(idsSql);
        ASSERT_EQ(after.size(), 2);
        const QString keptId = before[1].section(QLatin1Char(' '), 0, 0);
        EXPECT_EQ(after[0], keptId + QStringLiteral(" P2 7"));
        EXPECT_TRUE(after[1].endsWith(QStringLiteral(" P3 5"))) << after[1].toStdString();
        EXPECT_GT(after[1].section(QLatin1Char(' '), 0, 0).toInt(), keptId.toInt()) << "new lines after old";
        // The total is computed anew from the remaining lines, 7 of P2 and 5 of P3: 12 × 4 = 48 at
        // cost, or 12 × 8 = 96 at the selling price.
        EXPECT_EQ(rows(QStringLiteral("select djbh,bz,ze,sfsh from %1").arg(header)),
                  QStringList{djbh + s(" 改过 ") + (retail(m) ? s("96") : s("48")) + s(" N")});
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from %1 where djbh=:x")
                             .arg(lines)
                             .replace(QStringLiteral(":x"), QLatin1Char('\'') + djbh + QLatin1Char('\''))),
                  QStringLiteral("2"));
        EXPECT_EQ(e->Edit6->text(), djbh);
        run(QStringLiteral("delete from %1").arg(header), {});
        run(QStringLiteral("delete from %1").arg(lines), {});
    }
}

// A changed line that its table refuses: the member's own message, nothing written.
TEST_F(PartnerEditorTest, AFailedLineChangeNamesTheDocumentType) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        const QString djbh = enter(m);
        DocumentEditorFrame* e = editor(m.type, djbh);
        ASSERT_TRUE(type(*e, 0, "sl", QStringLiteral("9")));
        // This refuses updates but not inserts or deletes, so the failure comes from the changed
        // line itself. The expected message differs from the ones for a refused new line and for a
        // refused header.
        run(QStringLiteral(
                "create trigger refuse_up before update on %1 begin select raise(abort, 'refused'); end")
                .arg(row(m).lineTable),
            {});
        rec->clear();
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->texts(), QStringList{s("保存") + s(m.name) + s("记录时出现错误!")});
        run(QStringLiteral("drop trigger refuse_up"), {});
        EXPECT_EQ(scalar(QStringLiteral("select sl from %1 order by id").arg(row(m).lineTable)),
                  QStringLiteral("3"));
        run(QStringLiteral("delete from %1").arg(row(m).headerTable), {});
        run(QStringLiteral("delete from %1").arg(row(m).lineTable), {});
    }
}

// The lists' 添加 and 修改 open these editors; the modify editor shows the list's current document.
TEST_F(PartnerEditorTest, TheListsOpenTheirEditors) {
    for (DocumentType t :
         {DocumentType::Jrd, DocumentType::Hzd, DocumentType::Zsd, DocumentType::Lyd, DocumentType::Lyghd}) {
        const frames::DocumentTypeRow& r = frames::documentType(t);
        SCOPED_TRACE(r.name.toStdString());
        // One bare header without lines is enough: it is the list's only document, so it is the
        // current one when the modify button is pressed.
        run(QStringLiteral(
                "insert into %1 (djbh,kdrq,ckmc,sfsh,sfzf) values ('D1','2026-03-01 00:00:00','总仓','N','N')")
                .arg(r.headerTable),
            {});
        const shell::FormFactory* f = shell::findForm(r.className(u"gl"));
        ASSERT_NE(f, nullptr);
        std::unique_ptr<QWidget> w(f->create());
        auto* list = qobject_cast<frames::DocumentListFrame*>(w.get());
        ASSERT_NE(list, nullptr);
        list->show();
        QStringList shown;
        rec->onModal([&](QDialog* d) {
            auto* e = qobject_cast<DocumentEditorFrame*>(d);
            // The comma operator shows the editor before Edit6 is read. A dialog of another class
            // leaves the number empty, but its class name is still recorded and fails the
            // comparison.
            shown << QString::fromLatin1(d->metaObject()->className()) + QLatin1Char(' ') +
                         (e ? (e->show(), e->Edit6->text()) : QString());
            return int(QDialog::Rejected);
        });
        list->SpeedButton2Click();
        list->SpeedButton3Click();
        rec->onModal({});
        // The first text ends in a blank because a new editor has no number yet; the second must
        // carry D1, taken from the list's current row.
        EXPECT_EQ(shown,
                  (QStringList{r.className(u"gladd") + QLatin1Char(' '), r.className(u"glupdate") + s(" D1")}));
    }
}

// A printed gift: the list's layout with the document, its partner, its lines and the total in capitals.
TEST_F(PartnerEditorTest, APrintedGiftShowsItsNumberPartnerLinesAndTotal) {
    const Member& m = kMembers[2];
    ASSERT_EQ(m.type, DocumentType::Zsd);
    sp_gsxx.gsmc = s("好运商行");
    const QString djbh = enter(m);
    // enter() returns just the number, so the editor that saved the document is taken from the
    // fixture's member. It is printed as it stands, without being reopened.
    DocumentEditorFrame* e = m_editor;
    // Chosen after the save, so the contact can reach the print from the editor but not from the
    // saved row. Memo33 must show the name without the number in brackets.
    e->ComboBox51->setEditText(s("陈平【5】"));
    ASSERT_TRUE(e->preparePrint());
    auto memo = [e](const char* name) {
        const report::ReportObject* o = e->frReport1->findObject(QString::fromLatin1(name));
        return o ? o->text : QStringLiteral("<none>");
    };
    EXPECT_EQ(memo("Memo33"), s("陈平"));
    EXPECT_EQ(memo("Memo92"), QStringLiteral("13"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("gift.pdf"));
    ASSERT_TRUE(e->frReport1->exportPdf(pdf));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // The checks on the layout's objects and on the export have already run here, so a machine
    // without pdftotext skips just the reading of the printed text.
    if (!text.waitForStarted()) GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_TRUE(text.waitForFinished());
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    // The total is 3 × 6 + 2 × 8 = 34 at the selling prices of P1 and P2. It is put through
    // AmountToCapitals, so the test checks the amount printed and not the wording of that
    // function.
    for (const QString& part :
         {s("好运商行"), djbh, s("甲单位"), s("螺丝"), s("螺母"), s("总仓"), AmountToCapitals(3 * 6 + 2 * 8)})
        EXPECT_TRUE(printed.contains(part)) << part.toStdString() << "\n" << printed.toStdString();
}

} // namespace
