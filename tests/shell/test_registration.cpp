#include "shell/form_registry.h"
#include "shell/menu_table.h"
#include "shell/picker_windows.h"
#include "shell/sp_gyxt.h"
#include "shell/sp_main.h"

#include "frames/document_editor.h"
#include "frames/document_list.h"
#include "frames/list_query.h"
#include "frames/report_window.h"
#include "frames/source_picker.h"
#include "support/fixture.h"
#include "support/logintest.h"

#include <QAction>
#include <QDialog>
#include <QMap>
#include <QPointer>

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Windows the menu names that are not built yet. A window leaves this list in the commit
// that registers it.
const char16_t* const kStillToBuild[] = {
    u"Tsp_bmyjhz_frm",  u"Tsp_bmyjmx_frm",  u"Tsp_chskfxb_frm", u"Tsp_fkdhz_frm",   u"Tsp_fkdmx_frm",
    u"Tsp_gdyyjhz_frm", u"Tsp_gdyyjmx_frm", u"Tsp_jhfkfxb_frm", u"Tsp_kfyyjhz_frm", u"Tsp_kfyyjmx_frm",
    u"Tsp_skdhz_frm",   u"Tsp_skdmx_frm",   u"Tsp_yfklb_frm",   u"Tsp_ysklb_frm",   u"Tsp_ywyyjhz_frm",
    u"Tsp_ywyyjmx_frm", u"Tsp_zryjhz_frm",  u"Tsp_zryjmx_frm",
};

QSet<QString> stillToBuild() {
    QSet<QString> out;
    for (const char16_t* c : kStillToBuild)
        out.insert(QString::fromUtf16(c));
    return out;
}

// Every window class that a menu item or a handler of the main window opens.
QSet<QString> classesTheMenuOpens() {
    QSet<QString> out;
    for (const shell::FormCommandDef& c : shell::formCommands())
        out.insert(QString::fromUtf16(c.formClass));
    for (const shell::MenuItemDef& item : shell::mainMenuItems())
        if (const shell::FormCommandDef* c = shell::findFormCommand(QString::fromUtf16(item.handler)))
            out.insert(QString::fromUtf16(c->formClass));
    return out;
}

TEST(Registration, EveryWindowTheMenuOpensIsRegisteredOrStillToBuild) {
    const QStringList forms = shell::registeredForms();
    const QSet<QString> registered(forms.cbegin(), forms.cend());
    const QSet<QString> pending = stillToBuild();
    for (const QString& c : classesTheMenuOpens())
        EXPECT_TRUE(registered.contains(c) || pending.contains(c))
            << c.toStdString() << " is neither registered nor on the list";
}

TEST(Registration, TheListOfWindowsStillToBuildOnlyShrinks) {
    const QStringList registered = shell::registeredForms();
    const QSet<QString> opened = classesTheMenuOpens();
    for (const QString& c : stillToBuild()) {
        EXPECT_FALSE(registered.contains(c)) << c.toStdString() << " is registered: take it off the list";
        EXPECT_TRUE(opened.contains(c)) << c.toStdString() << " is opened by no menu item or handler";
    }
}

TEST(Registration, MaintenanceCommandsAreRegistered) {
    for (const char* h : {"N804Click", "N805Click", "N806Click"})
        EXPECT_NE(shell::findCommand(QString::fromLatin1(h)), nullptr) << h;
}

TEST(Registration, EveryKindOfPickerOpensARegisteredWindow) {
    using shell::Picker;
    EXPECT_TRUE(shell::pickerWindow(Picker::None).isEmpty());
    for (Picker kind : {Picker::Product, Picker::Partner, Picker::Staff, Picker::Category, Picker::Warehouses,
                        Picker::Region, Picker::Industry, Picker::Department, Picker::PartnerCategory,
                        Picker::Stock, Picker::StockBatch, Picker::SupplierLink})
        EXPECT_NE(shell::findForm(shell::pickerWindow(kind)), nullptr) << int(kind);
}

// Every class name a window's descriptor names, with the window that names it.
QList<QPair<QString, QString>> classesNamedBy(QWidget* w, const QString& owner) {
    QList<QPair<QString, QString>> out;
    auto add = [&](const QString& c) {
        if (!c.isEmpty()) out << qMakePair(c, owner);
    };
    if (auto* l = qobject_cast<frames::DocumentListFrame*>(w)) {
        const frames::DocumentListSpec& d = l->descriptor();
        for (const QString& c : {d.className, d.newEditor, d.modifyEditor, d.queryDialog, d.settingsDialog})
            add(c);
    }
    if (auto* q = qobject_cast<frames::ListQueryFrame*>(w)) add(q->descriptor().targetClass);
    if (auto* p = qobject_cast<frames::SourcePickerFrame*>(w)) {
        add(p->descriptor().className);
        add(p->descriptor().queryDialog);
    }
    if (auto* r = qobject_cast<frames::ReportWindowFrame*>(w)) {
        add(r->descriptor().className);
        add(r->descriptor().queryDialog);
    }
    if (auto* e = qobject_cast<frames::DocumentEditorFrame*>(w)) {
        add(e->descriptor().className);
        add(e->descriptor().listClass);
    }
    return out;
}

using RegisteredWindows = LoggedInTest;

TEST_F(RegisteredWindows, EveryClassADescriptorNamesIsRegistered) {
    rec->onModal([](QDialog*) { return int(QDialog::Rejected); });
    const QStringList forms = shell::registeredForms();
    const QSet<QString> registered(forms.cbegin(), forms.cend());
    const QSet<QString> pending = stillToBuild();
    int named = 0;
    for (const QString& c : forms) {
        const shell::FormFactory* f = shell::findForm(c);
        ASSERT_NE(f, nullptr) << c.toStdString();
        QPointer<QWidget> w = f->create();
        if (!w) continue;
        for (const auto& [name, owner] : classesNamedBy(w, c)) {
            ++named;
            EXPECT_TRUE(registered.contains(name) || pending.contains(name))
                << owner.toStdString() << " names " << name.toStdString() << ", which is not registered";
        }
        delete w.data();
    }
    EXPECT_GT(named, 100); // the windows of the frames were found
}

// The pickers' caller codes come from the editors: every route that names a registered window
// names an editor whose descriptor states that code, and every code an editor's descriptor
// states is the route the pickers find; a route of an editor still to be built names its
// type's class by the type table's rule.
TEST_F(RegisteredWindows, EveryPickerRouteComesFromItsEditorsDescriptor) {
    rec->onModal([](QDialog*) { return int(QDialog::Rejected); });
    QMap<QString, QList<frames::LineRoute>> stated; // editor class → the routes its descriptor gives
    for (const QString& c : shell::registeredForms()) {
        QPointer<QWidget> w = shell::findForm(c)->create();
        if (auto* e = qobject_cast<frames::DocumentEditorFrame*>(w.data())) {
            EXPECT_EQ(e->descriptor().className, c);
            stated[c] = frames::editorPicks(e->descriptor()).routes();
            // Lines that name documents (payments) take no products, so no product or stock code.
            if (e->descriptor().shape != frames::LineShape::Settlement) {
                EXPECT_FALSE(stated[c].isEmpty()) << c.toStdString() << " states no caller code";
            }
        }
        delete w.data();
    }
    EXPECT_GE(stated.size(), 15); // the purchase and sales editors were found
    for (auto it = stated.cbegin(); it != stated.cend(); ++it)
        for (const frames::LineRoute& r : it.value()) {
            const frames::LineRoute* found = frames::findLineRoute(r.channel, r.code);
            ASSERT_NE(found, nullptr) << it.key().toStdString() << " code " << r.code;
            EXPECT_EQ(found->editorClass, it.key()) << "code " << r.code << " is taken by another editor";
        }
    const QStringList forms = shell::registeredForms();
    const QSet<QString> registered(forms.cbegin(), forms.cend());
    for (auto channel : {frames::PickerChannel::Product, frames::PickerChannel::Stock})
        for (const frames::LineRoute& r : frames::lineRoutes(channel)) {
            if (registered.contains(r.editorClass)) {
                EXPECT_TRUE(stated.contains(r.editorClass))
                    << "code " << r.code << " names " << r.editorClass.toStdString() << ", which is no editor";
                bool own = false;
                for (const frames::LineRoute& s : stated.value(r.editorClass))
                    own = own || (s.channel == r.channel && s.code == r.code);
                EXPECT_TRUE(own) << r.editorClass.toStdString() << "'s descriptor does not state code " << r.code;
                continue;
            }
            bool ofAType = false;
            for (const frames::DocumentTypeRow& t : frames::documentTypes())
                ofAType = ofAType || r.editorClass == t.className(u"gladd") ||
                          r.editorClass == t.className(u"glupdate");
            EXPECT_TRUE(ofAType) << "code " << r.code << " names " << r.editorClass.toStdString();
        }
}

using BuiltInWindows = HomeTest;

TEST_F(BuiltInWindows, AboutSystemInTheMenuShowsTheAboutBoxModally) {
    Tsp_main_frm main;
    QString shown;
    bool variableSet = false;
    rec->onModal([&](QDialog* d) {
        shown = d->metaObject()->className();
        variableSet = sp_gyxt_frm == d;
        return int(QDialog::Accepted);
    });
    QAction* item = main.menuItem(QStringLiteral("N906"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("关于系统"));
    item->trigger();
    EXPECT_EQ(shown, QStringLiteral("Tsp_gyxt_frm"));
    EXPECT_TRUE(variableSet);
    EXPECT_EQ(rec->modalCount(), 1);
    EXPECT_EQ(sp_gyxt_frm, nullptr) << "freed after it closed";
    EXPECT_TRUE(rec->messages().isEmpty());
}

} // namespace
