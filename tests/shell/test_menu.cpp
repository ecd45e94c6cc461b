#include "shell/menu_table.h"
#include "shell/sp_main.h"

#include "support/fixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

class MenuTest : public HomeTest {};

QString s(const char16_t* t) { return QString::fromUtf16(t); }

const shell::MenuItemDef* itemOf(const QString& name) {
    for (const shell::MenuItemDef& i : shell::mainMenuItems())
        if (s(i.name) == name) return &i;
    return nullptr;
}

// Shown on screen: the item and every menu above it are visible.
bool reachable(const shell::MenuItemDef& item) {
    for (const shell::MenuItemDef* i = &item; i; i = itemOf(s(i->parent)))
        if (!i->visible) return false;
    return true;
}

TEST_F(MenuTest, EveryItemOfTheTableIsBuiltWithItsCaptionVisibilityAndPlace) {
    Tsp_main_frm main;
    QSet<QString> names;
    for (const shell::MenuItemDef& item : shell::mainMenuItems()) {
        const QString name = s(item.name);
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names.insert(name);
        QAction* a = main.menuItem(name);
        ASSERT_NE(a, nullptr) << name.toStdString();
        if (s(item.caption) == QLatin1String("-"))
            EXPECT_TRUE(a->isSeparator()) << name.toStdString();
        else
            EXPECT_EQ(a->text(), s(item.caption)) << name.toStdString();
        EXPECT_EQ(a->isVisible(), item.visible) << name.toStdString();

        // It sits in its parent's submenu (or on the menu bar) in the order of the table.
        const QString parent = s(item.parent);
        QList<QAction*> siblings;
        if (parent.isEmpty()) {
            siblings = main.MainMenu1->actions();
        } else {
            QAction* p = main.menuItem(parent);
            ASSERT_NE(p, nullptr);
            ASSERT_NE(p->menu(), nullptr) << parent.toStdString();
            siblings = p->menu()->actions();
        }
        int expectedIndex = 0;
        for (const shell::MenuItemDef& other : shell::mainMenuItems()) {
            if (&other == &item) break;
            if (s(other.parent) == parent) ++expectedIndex;
        }
        ASSERT_LT(expectedIndex, siblings.size()) << name.toStdString();
        EXPECT_EQ(siblings.at(expectedIndex), a) << name.toStdString();
    }
    EXPECT_EQ(names.size(), 163);
}

TEST_F(MenuTest, HiddenSubmenusHideWhatTheyHold) {
    Tsp_main_frm main;
    int hiddenSubmenus = 0;
    for (const shell::MenuItemDef& item : shell::mainMenuItems()) {
        QAction* a = main.menuItem(s(item.name));
        ASSERT_NE(a, nullptr);
        if (a->menu() && !item.visible) ++hiddenSubmenus;
        // Visible to the user exactly when the item and all its parents are visible.
        bool shown = true;
        for (QAction* x = a; x;) {
            if (!x->isVisible()) shown = false;
            const shell::MenuItemDef* def = itemOf(x->objectName());
            x = def && *def->parent ? main.menuItem(s(def->parent)) : nullptr;
        }
        EXPECT_EQ(shown, reachable(item)) << s(item.name).toStdString();
    }
    EXPECT_EQ(hiddenSubmenus, 14);
    // Hidden from the start, submenus, commands and separators alike; everything else shows.
    const QSet<QString> hidden = {
        u"N5"_s,   u"N85"_s,  u"N87"_s, u"N88"_s,  u"N10"_s,  u"N415"_s, u"N416"_s, u"N417"_s, u"N418"_s,
        u"N419"_s, u"N31"_s,  u"N32"_s, u"N94"_s,  u"N95"_s,  u"N65"_s,  u"N28"_s,  u"N17"_s,  u"N20"_s,
        u"N9"_s,   u"N48"_s,  u"N63"_s, u"N647"_s, u"N648"_s, u"N24"_s,  u"N70"_s,  u"N712"_s, u"N713"_s,
        u"N706"_s, u"N707"_s, u"N73"_s, u"N708"_s, u"N709"_s, u"N710"_s, u"N711"_s, u"N803"_s, u"N57"_s};
    for (const shell::MenuItemDef& item : shell::mainMenuItems())
        EXPECT_EQ(main.menuItem(s(item.name))->isVisible(), !hidden.contains(s(item.name)))
            << s(item.name).toStdString();
    // Named in the table as hidden.
    for (const char* name :
         {"N5", "N85", "N87", "N88", "N31", "N32", "N94", "N95", "N28", "N17", "N20", "N9", "N48", "N24"}) {
        QAction* a = main.menuItem(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        EXPECT_FALSE(a->isVisible()) << name;
        EXPECT_NE(a->menu(), nullptr) << name;
    }
}

TEST_F(MenuTest, EveryHandlerIsASlotOfTheMainWindow) {
    Tsp_main_frm main;
    const QMetaObject* mo = main.metaObject();
    auto hasSlot = [mo](const QString& h) { return mo->indexOfSlot((h + QStringLiteral("()")).toLatin1()) >= 0; };
    for (const shell::MenuItemDef& item : shell::mainMenuItems()) {
        const QString h = s(item.handler);
        if (!h.isEmpty()) {
            EXPECT_TRUE(hasSlot(h)) << h.toStdString();
            EXPECT_EQ(h, s(item.name) + QStringLiteral("Click"));
        }
    }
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
        ASSERT_NE(def, nullptr) << c.handler;
        EXPECT_EQ(s(def->formClass), QString::fromLatin1(c.formClass));
        EXPECT_EQ(def->mode, c.mode) << c.handler;
    }
    EXPECT_EQ(shell::findFormCommand(QStringLiteral("N43Click")), nullptr);
}

} // namespace
