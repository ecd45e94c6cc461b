/*
 * Runs one set of tests against both the customer-link and the supplier-link picker, which list
 * the products linked to a partner and append the chosen one to an editor's lines. SetUp fills the
 * tables, opens a test editor and records partner K1; picker() then creates the dialog through the
 * form registry and hands it that editor. The tests click the dialog's real buttons and read the
 * outcome from the editor's lines, the dialog's queries or the recorder rec. Two tests on a
 * plainer fixture at the end cover how the 连续选择 box is saved.
 */
#include "frames/picker.h"
#include "pickers/link_pickers.h"
#include "platform/db/memtable.h"
#include "platform/db/query.h"
#include "platform/ui/apppaths.h"
#include "platform/ui/inifile.h"
#include "shell/sp_public_unit.h"
#include "support/dbfixture.h"
#include "support/line_editor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The six prices are 1 to 6, so a line that shows a link's price cannot have taken it from the
// product. The category name is 五金 whatever category code is passed, which is why P002 in category
// 00000002 still shows 五金 on its line.
void product(const QString& spbh, const QString& name, const QString& category = QStringLiteral("00000001"),
             const QString& stopped = QStringLiteral("N")) {
    execSql(QStringLiteral(
                "insert into sp_spb (spbh, spmc, sptxm, spgg, spdwmc, spflbh, spflmc, spkcxx, spkcsx, spcbj, "
                "spjj, spbj, spzdbj, sppfj, spsj, spbz, spty) values (:p0, :p1, :p2, 'G', '个', :p3, '五金', "
                "1, 9, 1, 2, 3, 4, 5, 6, '', :p4)"),
            {spbh, name, QStringLiteral("TX") + spbh, category, stopped});
}

void link(const QString& table, const QString& partner, const QString& spbh, double price, const QString& part) {
    const bool customer = table == QLatin1String("sp_sp_khb");
    // Both link tables have the same shape, but the partner column and the column for the
    // partner's own part number are named differently, so the table name decides both. For
    // sp_sp_khb the statement gets khbh and khlh, for the other table gysbh and gyslh.
    execSql(QStringLiteral("insert into %1 (%2, spbh, spdj, %3, bz) values (:p0, :p1, :p2, :p3, '')")
                .arg(table, customer ? QStringLiteral("khbh") : QStringLiteral("gysbh"),
                     customer ? QStringLiteral("khlh") : QStringLiteral("gyslh")),
            {partner, spbh, price, part});
}

// Rows are addressed by index instead of being stepped through, in the order the query delivers
// them, so the expected lists also check the sorting.
QStringList column(db::DataSet& ds, const char* field) {
    QStringList out;
    const int c = ds.fieldIndex(field);
    for (int r = 0; r < ds.recordCount(); ++r)
        out << ds.value(r, c).toString();
    return out;
}

QString lineText(TestLineEditor& e, int row, const char* field) {
    e.lines.moveTo(row);
    return e.lines.fieldByName(field).asString();
}

// A link picker's member: its class, the editor it serves in the test and that editor's code.
struct Member {
    const char* picker;
    const char* table;
    const char* editor;
    int code;
    const char* document;
};

// Each test runs once per row. The code is the first of two that linkHandOver accepts for the
// member: 10 and 11 for the customer, 13 and 14 for the supplier.
const Member kMembers[] = {
    {"Tsp_kh_spglselect_frm", "sp_sp_khb", "Tsp_xsddgladd_frm", 10, "销售订单"},
    {"Tsp_gys_spglselect_frm", "sp_sp_gysb", "Tsp_cgddglupdate_frm", 13, "采购订单"},
};

class LinkPicker : public DbTest, public ::testing::WithParamInterface<Member> {
protected:
    void SetUp() override {
        DbTest::SetUp();
        resetSharedRecords();
        // Two different masks let a test tell which one a column uses: a quantity of 1 shows as
        // 1.0, a price of 12.5 as 12.500.
        sp_sz.sn = QStringLiteral("0.0");
        sp_sz.dj = QStringLiteral("0.000");
        execSql(
            QStringLiteral("insert into sp_flb (flbh, flmc) values ('00000001', '五金'), ('00000002', '电器')"));
        product(QStringLiteral("P001"), QStringLiteral("螺丝"));
        product(QStringLiteral("P002"), QStringLiteral("灯泡"), QStringLiteral("00000002"));
        product(QStringLiteral("P003"), QStringLiteral("旧螺母"), QStringLiteral("00000001"), QStringLiteral("Y"));
        const QString t = QString::fromLatin1(GetParam().table);
        link(t, QStringLiteral("K1"), QStringLiteral("P001"), 12.5, QStringLiteral("A-1"));
        link(t, QStringLiteral("K1"), QStringLiteral("P002"), 7.25, QStringLiteral("B-7"));
        link(t, QStringLiteral("K1"), QStringLiteral("P003"), 1, QStringLiteral("C-3"));
        // K2 links P002 as well, at another price. A picker that ignored the partner would list
        // P002 twice for K1 or offer it at 99.
        link(t, QStringLiteral("K2"), QStringLiteral("P002"), 99, QStringLiteral("Z"));
        editor = openTestEditor(cls(GetParam().editor));
        // Needs the editor opened just above, because the partner is written into it.
        setPartner(QStringLiteral("K1"), GetParam().code);
    }
    void TearDown() override {
        // The pickers hold a hand-over made from the editor, so they go first. The settings file
        // is removed too, because closing a picker can store the state of its box there and change
        // the start of the next test.
        frames::freePickers({cls(GetParam().picker)});
        delete editor;
        QFile::remove(ui::AppPaths::iniFile());
        DbTest::TearDown();
    }
    static QString cls(const char* c) { return QString::fromLatin1(c); }
    bool customer() const { return QByteArray(GetParam().table) == "sp_sp_khb"; }
    frames::PickerChannel channel() const {
        return customer() ? frames::PickerChannel::CustomerLink : frames::PickerChannel::SupplierLink;
    }
    // What the editor hands the picker under a code; under another code than the editor's its
    // header comes without lines.
    frames::HandOver linkHandOver(int code) {
        frames::LineRoute r;
        r.channel = channel();
        r.code = code;
        r.documentName = QString::fromUtf8(GetParam().document);
        // With member code 10, codes 10 and 11 get the full hand-over with the editor's lines.
        // Code 999 gets the header with a null in place of the lines, so a choice has nowhere to
        // go.
        if (code != GetParam().code && code != GetParam().code + 1)
            return frames::HandOver(editor, nullptr, editor, r);
        return editor->handOver(r);
    }
    // The editor's partner and code, handed to the open picker.
    void setPartner(const QString& partner, int code) {
        editor->partner = partner;
        m_code = code;
        const shell::FormFactory* f = shell::findForm(cls(GetParam().picker));
        // While no picker is open the cast yields null and the call just stores partner and code;
        // picker() hands them over later.
        if (auto* open = dynamic_cast<frames::HandOverTaker*>(f->current ? f->current() : nullptr))
            open->takeHandOver(linkHandOver(code));
    }
    pickers::LinkPickerFrame* picker() {
        // The registry's factory makes the dialog as the program would. The test does not delete
        // it; TearDown frees it by class name.
        auto* p = qobject_cast<pickers::LinkPickerFrame*>(shell::findForm(cls(GetParam().picker))->create());
        p->takeHandOver(linkHandOver(m_code));
        return p;
    }
    int m_code = 0;
    // Chooses the link of this product in an open, shown picker.
    void choose(pickers::LinkPickerFrame* p, const char* spbh) {
        // The picker takes the row under its query's cursor, so the cursor is placed before the
        // click. A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(p->ADOQuery1->locate(QStringLiteral("spbh"), QString::fromLatin1(spbh)));
        p->SpeedButton55->click();
    }

    TestLineEditor* editor = nullptr;
};

TEST_P(LinkPicker, ChoosingAppendsTheLinkedProductAtTheAgreedPrice) {
    auto* p = picker();
    p->show();
    EXPECT_EQ(column(*p->ADOQuery1, "spbh"), (QStringList{"P001", "P002", "P003"}));
    choose(p, "P002");
    ASSERT_EQ(editor->lines.recordCount(), 1);
    // dj is the link's price 7.25, not one of the product's own prices. Quantity and amount start
    // at 0 for the user to fill in.
    const std::pair<const char*, const char*> expected[] = {
        {"spbh", "P002"},       {"spmc", "灯泡"},   {"sptxm", "TXP002"}, {"spgg", "G"},  {"spdwmc", "个"},
        {"spflbh", "00000002"}, {"spflmc", "五金"}, {"sl", "0"},         {"dj", "7.25"}, {"je", "0"},
    };
    for (const auto& [field, value] : expected)
        EXPECT_EQ(lineText(*editor, 0, field), QString::fromUtf8(value)) << field;
    EXPECT_TRUE(p->isVisible()); // 连续选择 is checked
    EXPECT_TRUE(rec->messages().isEmpty());
}

TEST_P(LinkPicker, ChosenTwiceAsksFirst) {
    auto* p = picker();
    p->show();
    choose(p, "P001");
    // The question is answered while the click is still running, so the answer has to be set up
    // first.
    rec->answerNo();
    choose(p, "P001");
    EXPECT_EQ(rec->lastText(),
              QString::fromUtf8(GetParam().document) + QStringLiteral("中已经添加了这个商品编号,是否还要添加?"));
    EXPECT_EQ(editor->lines.recordCount(), 1);
    rec->answerYes();
    choose(p, "P001");
    ASSERT_EQ(editor->lines.recordCount(), 2);
    EXPECT_EQ(lineText(*editor, 1, "dj"), QStringLiteral("12.5"));
}

TEST_P(LinkPicker, StoppedEmptyAndUnknownCodeAddNothing) {
    auto* p = picker();
    p->show();
    choose(p, "P003");
    EXPECT_EQ(rec->lastText(), QStringLiteral("此商品信息已停用!"));
    // P001 is a valid row, but under code 999 the hand-over has no lines, so the click adds
    // nothing.
    setPartner(QStringLiteral("K1"), 999);
    choose(p, "P001");
    EXPECT_EQ(editor->lines.recordCount(), 0);
    rec->clear();
    // K9 has no links at all, so the reload leaves an empty list and the click finds no row to
    // take.
    setPartner(QStringLiteral("K9"), GetParam().code);
    p->SpeedButton1->click();
    EXPECT_EQ(p->ADOQuery1->recordCount(), 0);
    p->SpeedButton55->click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("没有选中数据!"));
    EXPECT_EQ(editor->lines.recordCount(), 0);
}

TEST_P(LinkPicker, WithoutContinuousChoiceItClosesAfterOneLine) {
    auto* p = picker();
    p->show();
    p->CheckBox1->setChecked(false);
    choose(p, "P001");
    EXPECT_EQ(editor->lines.recordCount(), 1);
    EXPECT_FALSE(p->isVisible());
}

TEST_P(LinkPicker, FirstHundredThenAll) {
    const QString t = QString::fromLatin1(GetParam().table);
    for (int i = 0; i < 120; ++i) {
        const QString code = QStringLiteral("Q%1").arg(i, 3, 10, QLatin1Char('0'));
        product(code, code);
        link(t, QStringLiteral("K2"), code, i, QString());
    }
    setPartner(QStringLiteral("K2"), GetParam().code);
    auto* p = picker();
    // The hand-over alone loads the list, without show(), and stops at 100 rows. SpeedButton1
    // lifts the limit: the 120 links made here plus K2's link to P002 from SetUp give 121.
    EXPECT_EQ(p->ADOQuery1->recordCount(), 100);
    p->SpeedButton1->click();
    EXPECT_EQ(p->ADOQuery1->recordCount(), 121);
}

TEST_P(LinkPicker, StatusTreeAndQuickFilter) {
    auto* p = picker();
    p->show();
    // Status and tree act together, on a radio click.
    p->statusButtons->button(1)->click();
    EXPECT_EQ(column(*p->ADOQuery1, "spbh"), QStringList{"P003"});
    ASSERT_EQ(p->TreeView1->topLevelItem(0)->childCount(), 2);
    // Selecting the node does not change the list by itself. The first child is category 00000001
    // with P001 and P003; radio 2 shows both, radio 0 just the one not stopped, and radio 1 stands
    // for the stopped ones.
    p->TreeView1->setCurrentItem(p->TreeView1->topLevelItem(0)->child(0));
    p->statusButtons->button(2)->click();
    EXPECT_EQ(column(*p->ADOQuery1, "spbh"), (QStringList{"P001", "P003"}));
    p->statusButtons->button(0)->click();
    EXPECT_EQ(column(*p->ADOQuery1, "spbh"), QStringList{"P001"});
    // The quick filter ignores both.
    struct Case {
        const char *e1, *e2, *e3, *e4;
        QStringList found;
    };
    // The four boxes search product number, name, bar code and the partner's part number, and
    // filled boxes must all match: 螺 finds P001 and P003, adding C leaves P003 with its part
    // number C-3. The radio still stands on 0 and the tree on the first category, yet empty boxes
    // list all three products. A lone quote is searched as text and finds nothing.
    const Case cases[] = {
        {"", "", "", "", {"P001", "P002", "P003"}},
        {"P002", "", "", "", {"P002"}},
        {"", "螺", "", "", {"P001", "P003"}},
        {"", "", "P00", "", {"P001", "P002", "P003"}},
        {"", "", "", "-7", {"P002"}},
        {"", "螺", "", "C", {"P003"}},
        {"", "'", "", "", {}},
    };
    for (const Case& c : cases) {
        p->Edit1->setText(QString::fromUtf8(c.e1));
        p->Edit2->setText(QString::fromUtf8(c.e2));
        p->Edit3->setText(QString::fromUtf8(c.e3));
        p->Edit4->setText(QString::fromUtf8(c.e4));
        p->SpeedButton20->click();
        EXPECT_EQ(column(*p->ADOQuery1, "spbh"), c.found) << c.e1 << c.e2 << c.e3 << c.e4;
    }
    EXPECT_TRUE(rec->messages().isEmpty());
}

TEST_P(LinkPicker, QueryDialogNarrowsThePartnersLinks) {
    auto* p = picker();
    p->show();
    rec->onModal([this](QDialog* d) {
        auto* f = qobject_cast<pickers::LinkPickerFindFrame*>(d);
        EXPECT_NE(f, nullptr);
        // ASSERT macros need a function that returns void, so this handler checks by hand before
        // it uses the pointer.
        if (!f) return int(QDialog::Rejected);
        f->show();
        f->Edit2->setText(QStringLiteral("螺"));
        f->SpeedButton1->click();
        EXPECT_TRUE(f->isVisible()); // it stays open to refine the query
        // 螺 alone leaves P001 and P003; the part number A narrows that to P001 with A-1. Each
        // click filters the picker at once, so the list stays narrowed although the dialog ends
        // with Rejected.
        f->Edit16->setText(QStringLiteral("A"));
        f->SpeedButton1->click();
        f->reject();
        return int(QDialog::Rejected);
    });
    p->SpeedButton2->click();
    EXPECT_EQ(column(*p->ADOQuery1, "spbh"), QStringList{"P001"});
}

TEST_P(LinkPicker, PricesShowWithThePriceMaskAndStockWithTheQuantityMask) {
    execSql(QStringLiteral("insert into sp_ckb (ckbh, ckmc) values ('01', '一库'), ('02', '二库')"));
    execSql(QStringLiteral("insert into sp_spkcb (spbh, ckbh, kcsl) values ('P001', '02', 4)"));
    auto* p = picker();
    p->show();
    ASSERT_TRUE(p->ADOQuery1->locate(QStringLiteral("spbh"), QStringLiteral("P001")));
    const int row = p->ADOQuery1->currentRow();
    EXPECT_EQ(p->DBGridEh1->displayText(row, p->DBGridEh1->columnIndex(QStringLiteral("spdj"))),
              QStringLiteral("12.500"));
    EXPECT_EQ(p->DBGridEh1->displayText(row, p->DBGridEh1->columnIndex(QStringLiteral("spkcxx"))),
              QStringLiteral("1.0"));
    // Both warehouses are listed although just 02 has a stock row, and the one with stock comes
    // first.
    EXPECT_EQ(column(*p->ADOQuery4, "ckmc"), (QStringList{"二库", "一库"}));
    EXPECT_EQ(p->DBGridEh4->displayText(0, 1), QStringLiteral("4.0"));
}

TEST_P(LinkPicker, OpeningFromAnEditorFollowsItsPartner) {
    const pickers::LinkPickerSpec& descriptor = customer() ? Tsp_kh_spglselect_frm::linkDescriptor()
                                                           : Tsp_gys_spglselect_frm::linkDescriptor();
    QStringList seen;
    // The pointer is read after the modal calls have returned, which works because the picker
    // stays alive between openings.
    pickers::LinkPickerFrame* shown = nullptr;
    rec->onModal([&seen, &shown](QDialog* d) {
        auto* p = qobject_cast<pickers::LinkPickerFrame*>(d);
        shown = p;
        seen << column(*p->ADOQuery1, "spbh").join(QLatin1Char(','));
        p->Edit2->setText(QStringLiteral("灯"));
        p->SpeedButton20->click();
        return int(QDialog::Rejected);
    });
    pickers::openLinkPicker(descriptor, linkHandOver(GetParam().code));
    pickers::openLinkPicker(descriptor, linkHandOver(GetParam().code)); // same partner: last result kept
    editor->partner = QStringLiteral("K2");
    pickers::openLinkPicker(descriptor, linkHandOver(GetParam().code + 1));
    // The first opening lists K1's three products, and the handler then filters by 灯. The second
    // has the same partner and still shows that filtered list, P002. The third has partner K2,
    // whose single link is P002.
    EXPECT_EQ(seen, (QStringList{"P001,P002,P003", "P002", "P002"}));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->handOver().code(), GetParam().code + 1);
    EXPECT_EQ(shown->partner(), QStringLiteral("K2"));
}

// Pictures of the picker and its query dialog, written where INVFREE_SHOTS points.
TEST_P(LinkPicker, Screenshot) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP() << "INVFREE_SHOTS not set";
    execSql(QStringLiteral("insert into sp_ckb (ckbh, ckmc) values ('01', '一库'), ('02', '二库')"));
    execSql(QStringLiteral("insert into sp_spkcb (spbh, ckbh, kcsl) values ('P001', '02', 4)"));
    auto* p = picker();
    p->show();
    p->resize(1100, 600);
    // Cuts the prefix and suffix of four characters each: Tsp_kh_spglselect_frm becomes
    // kh_spglselect.
    const QString name = QString::fromLatin1(GetParam().picker).mid(4).chopped(4);
    p->grab().save(dir + QStringLiteral("/%1.png").arg(name));
    // Lives on the stack with the picker as its parent, so it is destroyed at the end of the test,
    // before TearDown frees the picker.
    pickers::LinkPickerFindFrame find(p, p);
    find.show();
    find.grab().save(dir + QStringLiteral("/%1find.png").arg(name));
}

// Test names may hold just letters and digits, so the class names with their underscores cannot
// serve. Characters 4 to 6 are kh_ for the customer picker and gys for the supplier picker.
INSTANTIATE_TEST_SUITE_P(Members, LinkPicker, ::testing::ValuesIn(kMembers), [](const auto& info) {
    return std::string(info.param.picker).substr(4, 3) == "kh_" ? std::string("Customer")
                                                                : std::string("Supplier");
});

// The supplier-link picker keeps 连续选择 in VezAR.ini; the customer-link picker does not.
class ContinuousSetting : public DbTest {
protected:
    void TearDown() override {
        frames::freePickers({QStringLiteral("Tsp_gys_spglselect_frm"), QStringLiteral("Tsp_kh_spglselect_frm")});
        DbTest::TearDown();
    }
};

TEST_F(ContinuousSetting, SupplierPickerRemembersTheBox) {
    QFile::remove(ui::AppPaths::iniFile());
    auto* p = qobject_cast<pickers::LinkPickerFrame*>(
        shell::findForm(QStringLiteral("Tsp_gys_spglselect_frm"))->create());
    // Unchecked before show(), so the check below proves that showing the dialog sets the box.
    p->CheckBox1->setChecked(false);
    p->show();
    EXPECT_TRUE(p->CheckBox1->isChecked()); // no settings file: checked
    p->CheckBox1->setChecked(false);
    p->close();
    EXPECT_EQ(ui::IniFile(ui::AppPaths::iniFile()).readString(QStringLiteral("GYS_SPGL"), QStringLiteral("BS")),
              QStringLiteral("0"));
    // Freeing the picker forces a new instance, so the unchecked box below can come from the
    // settings file and not from the old object.
    frames::freePickers({QStringLiteral("Tsp_gys_spglselect_frm")});
    p = qobject_cast<pickers::LinkPickerFrame*>(
        shell::findForm(QStringLiteral("Tsp_gys_spglselect_frm"))->create());
    p->show();
    EXPECT_FALSE(p->CheckBox1->isChecked());
    p->close();

    auto* k = qobject_cast<pickers::LinkPickerFrame*>(
        shell::findForm(QStringLiteral("Tsp_kh_spglselect_frm"))->create());
    k->show();
    EXPECT_TRUE(k->CheckBox1->isChecked());
    k->close();
    // The customer picker starts checked in spite of the 0 just stored for the supplier picker,
    // and closing it writes no section of its own.
    EXPECT_FALSE(ui::IniFile(ui::AppPaths::iniFile()).sections().contains(QStringLiteral("KH_SPGL")));
}

TEST_F(ContinuousSetting, ABoxThatCannotBeSavedCostsOnlyTheBox) {
    // The settings file's place taken by a folder: nothing can be written there.
    QFile::remove(ui::AppPaths::iniFile());
    ASSERT_TRUE(QDir().mkpath(ui::AppPaths::iniFile()));
    auto* p = qobject_cast<pickers::LinkPickerFrame*>(
        shell::findForm(QStringLiteral("Tsp_gys_spglselect_frm"))->create());
    p->show();
    EXPECT_TRUE(p->CheckBox1->isChecked());
    rec->clear();
    p->close();
    // As the form does, the failure is logged, not told; the picker still closes.
    EXPECT_TRUE(rec->texts().isEmpty());
    // QFile::remove does not delete a folder, so it must be cleared away here or it would block
    // the settings file for later tests.
    ASSERT_TRUE(QDir(ui::AppPaths::iniFile()).removeRecursively());
}

} // namespace
