/*
 * Checks the main menu's data table, and the window built from it, against a list written out by
 * hand. The first test walks that list in screen order, keeps track of the current parent at each
 * level and compares the place, caption and visibility of each action. The other tests start from
 * the program's own tables and look up the matching actions, slots and form commands. The helpers
 * itemOf and reachable follow parent names through the table, so visibility worked out from data
 * can be set against that of the real actions.
 */
#include "shell/menu_table.h"
#include "shell/sp_main.h"

#include "support/fixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// Adds nothing to HomeTest but the suite's name; tests that need a main window make their own.
class MenuTest : public HomeTest {};

// The menu as the user finds it, in the order of the menu bar and of each submenu: level 1 is
// the menu bar, 2 an item of its submenu, 3 an item of a nested one; "-" is a separator.
const struct ExpectedItem {
    // The parent is not named but follows from the order: it is the nearest earlier entry one
    // level up. N400 at level 3 comes after N5 at level 2 and N14 at level 1, so it sits in N5,
    // which sits in N14. Moving a line can change its parent.
    int level;
    // Also the action's object name and the stem of its handler: N43 has N43Click.
    const char* name;
    // Holds Chinese text and is read as UTF-8, unlike the name, which is plain Latin-1.
    const char* caption;
    // The item's own flag, not whether the user can see it: N400 is true although its parent N5 is
    // hidden.
    bool visible;
} kMenu[] = {
    {1, "N1000", "基础信息", true},
    {2, "N300", "部门信息", true},
    {2, "N301", "人员信息", true},
    {2, "N93", "-", true},
    {2, "N302", "仓库信息", true},
    {2, "N46", "-", true},
    {2, "N310", "往来单位分类", true},
    {2, "N311", "往来单位信息", true},
    {2, "N7", "-", true},
    {2, "N312", "商品分类信息", true},
    {2, "N313", "商品单位信息", true},
    {2, "N314", "商品信息", true},
    {2, "N1", "-", true},
    {2, "N43", "退出", true},
    {1, "N14", "采购管理", true},
    {2, "N5", "采购申请", false},
    {3, "N400", "采购申请管理", true},
    {3, "N401", "采购申请明细表", true},
    {3, "N402", "采购申请汇总表", true},
    {2, "N85", "采购订单", false},
    {3, "N403", "采购订单管理", true},
    {3, "N404", "采购订单明细表", true},
    {3, "N405", "采购订单汇总表", true},
    {2, "N86", "采购进货", true},
    {3, "N406", "采购进货管理", true},
    {3, "N407", "采购进货明细表", true},
    {3, "N408", "采购进货汇总表", true},
    {2, "N87", "采购退货", false},
    {3, "N409", "采购退货管理", true},
    {3, "N410", "采购退货明细表", true},
    {3, "N411", "采购退货汇总表", true},
    {2, "N88", "采购换货", false},
    {3, "N412", "采购换货管理", true},
    {3, "N413", "采购换货明细表", true},
    {3, "N414", "采购换货汇总表", true},
    {2, "N10", "-", false},
    {2, "N415", "采购价格分析表", false},
    {2, "N416", "商品历史价格表", false},
    {2, "N417", "年份采购额表", false},
    {2, "N418", "商品年份采购额表", false},
    {2, "N419", "供应商年份采购额表", false},
    {1, "N69", "销售管理", true},
    {2, "N31", "销售报价", false},
    {3, "N542", "销售报价管理", true},
    {3, "N543", "销售报价明细表", true},
    {3, "N544", "销售报价汇总表", true},
    {2, "N32", "销售订单", false},
    {3, "N500", "销售订单管理", true},
    {3, "N503", "销售订单明细表", true},
    {3, "N504", "销售订单汇总表", true},
    {2, "N92", "销售出货", true},
    {3, "N505", "销售出货管理", true},
    {3, "N508", "销售出货明细表", true},
    {3, "N509", "销售出货汇总表", true},
    {2, "N94", "销售退货", false},
    {3, "N510", "销售退货管理", true},
    {3, "N511", "销售退货明细表", true},
    {3, "N512", "销售退货汇总表", true},
    {2, "N95", "销售换货", false},
    {3, "N513", "销售换货管理", true},
    {3, "N514", "销售换货明细表", true},
    {3, "N515", "销售换货汇总表", true},
    {2, "N65", "-", false},
    {2, "N28", "销售排行榜", false},
    {3, "N516", "商品销售量排行榜", true},
    {3, "N517", "商品销售额排行榜", true},
    {3, "N518", "商品销售利润排行榜", true},
    {3, "N39", "-", true},
    {3, "N519", "客户销售额排行榜", true},
    {3, "N520", "客户销售利润排行榜", true},
    {2, "N17", "销售明细与汇总", false},
    {3, "N521", "商品销售明细表", true},
    {3, "N522", "商品销售汇总表", true},
    {3, "N42", "-", true},
    {3, "N523", "客户销售明细表", true},
    {3, "N524", "客户销售汇总表", true},
    {2, "N20", "年份销售分析", false},
    {3, "N525", "年份销售额表", true},
    {3, "N526", "年份销售利润表", true},
    {3, "N40", "-", true},
    {3, "N527", "商品年份销售量表", true},
    {3, "N528", "商品年份销售额表", true},
    {3, "N529", "商品年份销售利润表", true},
    {3, "N41", "-", true},
    {3, "N530", "客户年份销售额表", true},
    {3, "N531", "客户年份销售利润表", true},
    {2, "N9", "销售业绩分析", false},
    {3, "N532", "部门业绩明细表", true},
    {3, "N533", "主任业绩明细表", true},
    {3, "N534", "开发员业绩明细表", true},
    {3, "N535", "跟单员业绩明细表", true},
    {3, "N536", "业务员业绩明细表", true},
    {3, "N18", "-", true},
    {3, "N537", "部门业绩汇总表", true},
    {3, "N538", "主任业绩汇总表", true},
    {3, "N539", "开发员业绩汇总表", true},
    {3, "N540", "跟单员业绩汇总表", true},
    {3, "N541", "业务员业绩汇总表", true},
    {1, "N30", "库存管理", true},
    {2, "N48", "商品报溢", false},
    {3, "N630", "商品报溢管理", true},
    {3, "N631", "商品报溢明细表", true},
    {3, "N632", "商品报溢汇总表", true},
    {2, "N63", "-", false},
    {2, "N50", "其它入库", true},
    {3, "N633", "其它入库管理", true},
    {3, "N636", "其它入库明细表", true},
    {3, "N637", "其它入库汇总表", true},
    {2, "N52", "其它出库", true},
    {3, "N638", "其它出库管理", true},
    {3, "N641", "其它出库明细表", true},
    {3, "N642", "其它出库汇总表", true},
    {2, "N53", "商品盘点", true},
    {3, "N643", "商品盘点管理", true},
    {3, "N644", "商品盘点明细表", true},
    {3, "N645", "商品盘点汇总表", true},
    {2, "N21", "-", true},
    {2, "N646", "商品库存信息", true},
    {2, "N647", "库存报警信息", false},
    {2, "N648", "库存结存单", false},
    {1, "N24", "应收应付", false},
    {2, "N2", "收款单", true},
    {3, "N700", "收款单管理", true},
    {3, "N701", "收款单明细表", true},
    {3, "N702", "收款单汇总表", true},
    {2, "N55", "付款单", true},
    {3, "N703", "付款单管理", true},
    {3, "N704", "付款单明细表", true},
    {3, "N705", "付款单汇总表", true},
    {2, "N70", "-", false},
    {2, "N712", "出货收款分析表", false},
    {2, "N713", "进货付款分析表", false},
    {2, "N706", "应收款列表", false},
    {2, "N707", "应付款列表", false},
    {2, "N73", "-", false},
    {2, "N708", "年份收款额表", false},
    {2, "N709", "年份付款额表", false},
    {2, "N710", "往来单位年份收款额表", false},
    {2, "N711", "往来单位年份付款额表", false},
    {1, "N49", "系统设置", true},
    {2, "N800", "数据清空设置", true},
    {2, "N801", "公司信息设置", true},
    {2, "N802", "系统初始设置", true},
    {2, "N56", "-", true},
    {2, "N803", "权限设置", false},
    {2, "N57", "-", false},
    {2, "N804", "压缩数据库", true},
    {2, "N805", "备份数据库", true},
    {2, "N806", "恢复数据库", true},
    {2, "N8", "-", true},
    {2, "N807", "操作日志", true},
    {1, "N97", "辅助设置", true},
    {2, "N900", "重新登录", true},
    {2, "N901", "修改密码", true},
    {2, "N102", "-", true},
    {2, "N903", "计算器", true},
    {2, "N904", "记事本", true},
    {2, "N6", "-", true},
    {2, "N905", "帮助文件", true},
    {2, "N906", "关于系统", true},
    {2, "N907", "系统网站", true},
    {1, "N3", "已开窗体", true},
    {2, "N4", "关闭全部子窗体", true},
};

// The tables hold zero-terminated char16_t strings, and fromUtf16 without a length reads up to
// that zero.
QString s(const char16_t* t) { return QString::fromUtf16(t); }

// Returns a pointer into the table itself, or null for a name it does not hold. The empty parent
// name of a menu bar item also gives null, and that ends the walk in reachable.
const shell::MenuItemDef* itemOf(const QString& name) {
    for (const shell::MenuItemDef& i : shell::mainMenuItems())
        if (s(i.name) == name) return &i;
    return nullptr;
}

// Shown on screen: the item and every menu above it are visible.
bool reachable(const shell::MenuItemDef& item) {
    // For N400 the first step finds the item visible, the second finds N5 hidden, and the answer
    // is false. For N43 the walk passes N1000, finds no further parent and answers true.
    for (const shell::MenuItemDef* i = &item; i; i = itemOf(s(i->parent)))
        if (!i->visible) return false;
    return true;
}

// Takes each expected item in turn, finds its action by name and checks that it stands at the
// right index among its siblings.
TEST_F(MenuTest, EveryItemIsBuiltWithItsCaptionVisibilityAndPlace) {
    Tsp_main_frm main;
    QSet<QString> names;
    QStringList parents;       // the item above, by level
    QMap<QString, int> placed; // parent → items placed in it so far
    for (const ExpectedItem& item : kMenu) {
        const QString name = QString::fromLatin1(item.name);
        // Catches a name listed twice in kMenu, which would otherwise stand in for a missing item
        // in the counts below.
        EXPECT_FALSE(names.contains(name)) << item.name;
        names.insert(name);
        QAction* a = main.menuItem(name);
        ASSERT_NE(a, nullptr) << item.name;
        // The "-" is a mark in the list, not a caption to compare: the action has to be a real
        // separator.
        if (QLatin1String(item.caption) == QLatin1String("-"))
            EXPECT_TRUE(a->isSeparator()) << item.name;
        else
            EXPECT_EQ(a->text(), QString::fromUtf8(item.caption)) << item.name;
        EXPECT_EQ(a->isVisible(), item.visible) << item.name;

        // It sits in its parent's submenu (or on the menu bar) in the order of the table.
        parents.resize(item.level);
        // The resize drops deeper levels when the list steps back up. After N14, N5 and N400 there
        // are three names; at N85, level 2, the list shrinks to two and N85 takes the place of N5.
        parents[item.level - 1] = name;
        const QString parent = item.level > 1 ? parents[item.level - 2] : QString();
        QList<QAction*> siblings;
        // An empty parent means level 1, whose siblings are the actions of the menu bar itself.
        if (parent.isEmpty()) {
            siblings = main.MainMenu1->actions();
        } else {
            QAction* p = main.menuItem(parent);
            ASSERT_NE(p, nullptr);
            ASSERT_NE(p->menu(), nullptr) << parent.toStdString();
            siblings = p->menu()->actions();
        }
        // Counts per parent, and a parent not seen before starts at 0. N5 is at index 0 of N14,
        // N400 at index 0 of N5, and N85 then at index 1 of N14.
        const int expectedIndex = placed[parent]++;
        // Ends the test before at() is asked for an index that the menu does not have.
        ASSERT_LT(expectedIndex, siblings.size()) << item.name;
        EXPECT_EQ(siblings.at(expectedIndex), a) << item.name;
    }
    // The set holds each name once, so this is the number of different items; the next check
    // compares the program's table with the list's length.
    EXPECT_EQ(names.size(), 163);
    // Nothing more: the program builds these items and the menu bar holds only its own.
    EXPECT_EQ(shell::mainMenuItems().size(), qsizetype(std::size(kMenu)));
    // The level 1 items were counted under the empty parent name. All eight are on the bar, the
    // hidden N24 included.
    EXPECT_EQ(main.MainMenu1->actions().size(), placed.value(QString()));
}

// Works out visibility twice, from the real actions and from the table, and then compares each
// item's own flag with a fixed set of names.
TEST_F(MenuTest, HiddenSubmenusHideWhatTheyHold) {
    Tsp_main_frm main;
    int hiddenSubmenus = 0;
    for (const shell::MenuItemDef& item : shell::mainMenuItems()) {
        QAction* a = main.menuItem(s(item.name));
        ASSERT_NE(a, nullptr);
        // Counts submenus whose own entry is hidden; a visible submenu inside a hidden one would
        // not be counted.
        if (a->menu() && !item.visible) ++hiddenSubmenus;
        // Visible to the user exactly when the item and all its parents are visible.
        bool shown = true;
        // Climbs from an action to its table entry by object name, and from there to the parent's
        // action. An empty parent string starts with the terminating zero, which ends the loop at
        // the menu bar.
        for (QAction* x = a; x;) {
            if (!x->isVisible()) shown = false;
            const shell::MenuItemDef* def = itemOf(x->objectName());
            x = def && *def->parent ? main.menuItem(s(def->parent)) : nullptr;
        }
        // reachable makes the same climb on the data alone, so a flag that the window did not take
        // over shows up here.
        EXPECT_EQ(shown, reachable(item)) << s(item.name).toStdString();
    }
    EXPECT_EQ(hiddenSubmenus, 14);
    // Hidden from the start, submenus, commands and separators alike; everything else shows.
    const QSet<QString> hidden = {
        u"N5"_s,   u"N85"_s,  u"N87"_s, u"N88"_s,  u"N10"_s,  u"N415"_s, u"N416"_s, u"N417"_s, u"N418"_s,
        u"N419"_s, u"N31"_s,  u"N32"_s, u"N94"_s,  u"N95"_s,  u"N65"_s,  u"N28"_s,  u"N17"_s,  u"N20"_s,
        u"N9"_s,   u"N48"_s,  u"N63"_s, u"N647"_s, u"N648"_s, u"N24"_s,  u"N70"_s,  u"N712"_s, u"N713"_s,
        u"N706"_s, u"N707"_s, u"N73"_s, u"N708"_s, u"N709"_s, u"N710"_s, u"N711"_s, u"N803"_s, u"N57"_s};
    // Compares own flags again: N400 is not in the set, although nobody can reach it below the
    // hidden N5. The set has 36 names: 14 submenus, 16 commands and 6 separators.
    for (const shell::MenuItemDef& item : shell::mainMenuItems())
        EXPECT_EQ(main.menuItem(s(item.name))->isVisible(), !hidden.contains(s(item.name)))
            << s(item.name).toStdString();
    // Named in the table as hidden.
    for (const char* name :
         {"N5", "N85", "N87", "N88", "N31", "N32", "N94", "N95", "N28", "N17", "N20", "N9", "N48", "N24"}) {
        QAction* a = main.menuItem(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        EXPECT_FALSE(a->isVisible()) << name;
        // A hidden submenu must still be built with its menu; hiding it must not turn it into a
        // plain command like N415.
        EXPECT_NE(a->menu(), nullptr) << name;
    }
}

// The tables name their handlers as strings, so the compiler cannot notice a missing slot; this
// test looks each one up in the window's meta-object.
TEST_F(MenuTest, EveryHandlerIsASlotOfTheMainWindow) {
    Tsp_main_frm main;
    const QMetaObject* mo = main.metaObject();
    // indexOfSlot wants the full signature, so N43Click is looked up as N43Click() with no
    // arguments; it returns -1 when there is no such slot.
    auto hasSlot = [mo](const QString& h) { return mo->indexOfSlot((h + QStringLiteral("()")).toLatin1()) >= 0; };
    for (const shell::MenuItemDef& item : shell::mainMenuItems()) {
        const QString h = s(item.handler);
        // An entry may have an empty handler and is then passed over.
        if (!h.isEmpty()) {
            EXPECT_TRUE(hasSlot(h)) << h.toStdString();
            // The naming rule for handlers: the item's name plus Click, as in N805 and N805Click.
            EXPECT_EQ(h, s(item.name) + QStringLiteral("Click"));
        }
    }
    // Checked apart from the menu, because this table also has handlers that no menu item calls,
    // such as N308Click.
    for (const shell::FormCommandDef& c : shell::formCommands()) {
        EXPECT_TRUE(hasSlot(s(c.handler))) << s(c.handler).toStdString();
        EXPECT_TRUE(s(c.formClass).startsWith(QStringLiteral("Tsp_")));
        EXPECT_TRUE(s(c.formClass).endsWith(QStringLiteral("_frm")));
    }
    // Handlers that no item calls are there too.
    for (const char* h : {"N308Click", "N309Click", "N307Click", "N316Click", "N305Click", "N306Click",
                          "N600Click", "N611Click", "N617Click", "N623Click", "N624Click", "N629Click"})
        EXPECT_TRUE(hasSlot(QString::fromLatin1(h))) << h;
}

// Samples the link from handler to class name and opening mode. N308Click and N623Click show that
// a handler without a menu item can still have a window.
TEST_F(MenuTest, SomeWindowsOfTheTable) {
    struct Case {
        const char* handler;
        const char* formClass;
        shell::OpenMode mode;
    };
    const Case cases[] = {
        {"N314Click", "Tsp_sp_frm", shell::OpenMode::MdiChild},
        {"N312Click", "Tsp_fl_frm", shell::OpenMode::Modal},
        {"N300Click", "Tsp_bm_frm", shell::OpenMode::Modal},
        {"N802Click", "Tsp_xtcssz_frm", shell::OpenMode::Modal},
        {"N807Click", "Tsp_czrz_frm", shell::OpenMode::MdiChild},
        {"N308Click", "Tsp_dq_frm", shell::OpenMode::Modal},
        {"N623Click", "Tsp_zsdhz_frm", shell::OpenMode::MdiChild},
    };
    for (const Case& c : cases) {
        const shell::FormCommandDef* def = shell::findFormCommand(QString::fromLatin1(c.handler));
        // Stops here when an entry is missing, since def is dereferenced in the next lines.
        ASSERT_NE(def, nullptr) << c.handler;
        EXPECT_EQ(s(def->formClass), QString::fromLatin1(c.formClass));
        EXPECT_EQ(def->mode, c.mode) << c.handler;
    }
    // N43 is the exit item: it has a slot but opens no form, so the lookup must give null.
    EXPECT_EQ(shell::findFormCommand(QStringLiteral("N43Click")), nullptr);
}

} // namespace
