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
#include "basedata/sp_sp.h"
#include "pickers/sp_spkcselect.h"
#include "platform/db/memtable.h"
#include "platform/db/query.h"
#include "frames/picker.h"
#include "support/hand_over.h"
#include "support/fixture.h"
#include "support/line_routes.h"
#include "support/logintest.h"

#include <QAction>
#include <QDialog>
#include <QMap>
#include <QPointer>

#include <QSet>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <array>

namespace {

// Windows the menu names that are not built yet (none now). A window leaves this list in the
// commit that registers it.
constexpr std::array<const char16_t*, 0> kStillToBuild{};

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

// The pickers' caller codes come from the editors' descriptors: every code an editor states is
// the expected route of that editor, with what it fills, and the editor hands itself over
// under it; no two editors state one code; every expected route of a registered editor is
// stated by it, and one of an editor still to be built names its type's class by the type
// table's rule. Codes 0, 5 of the product picker and 1, 2, 19, 20 of the stock picker fill
// no lines.
TEST_F(RegisteredWindows, EveryPickerRouteComesFromItsEditorsDescriptor) {
    rec->onModal([](QDialog*) { return int(QDialog::Rejected); });
    QMap<QString, QList<frames::LineRoute>> stated; // editor class → the routes its descriptor gives
    QMap<QPair<int, int>, QString> owner;           // (channel, code) → the editor stating it
    for (const QString& c : shell::registeredForms()) {
        QPointer<QWidget> w = shell::findForm(c)->create();
        if (auto* e = qobject_cast<frames::DocumentEditorFrame*>(w.data())) {
            EXPECT_EQ(e->descriptor().className, c);
            stated[c] = frames::editorPicks(e->descriptor()).routes();
            // Lines that name documents (payments) take no products, so no product or stock code.
            if (e->descriptor().shape != frames::LineShape::Settlement) {
                EXPECT_FALSE(stated[c].isEmpty()) << c.toStdString() << " states no caller code";
            }
            for (const frames::LineRoute& r : stated[c]) {
                SCOPED_TRACE(c.toStdString() + " code " + std::to_string(r.code));
                const QPair<int, int> key{int(r.channel), r.code};
                EXPECT_FALSE(owner.contains(key)) << "also stated by " << owner.value(key).toStdString();
                owner.insert(key, c);
                const expected::ExpectedRoute* x = expected::expectedRoute(r.channel, r.code);
                ASSERT_NE(x, nullptr);
                EXPECT_EQ(QString::fromLatin1(x->editor), c);
                EXPECT_EQ(r.documentName, QString::fromUtf8(x->document));
                EXPECT_EQ(r.kind, x->kind);
                EXPECT_EQ(r.priceColumn, QString::fromLatin1(x->fallback));
                EXPECT_EQ(r.closeAfterOne, x->closeAfterOne);
                const frames::HandOver h = e->handOver(r.channel, r.code);
                EXPECT_EQ(h.lines(), static_cast<frames::LineTarget*>(e));
                EXPECT_EQ(h.route().kind, r.kind);
            }
        }
        delete w.data();
    }
    EXPECT_GE(stated.size(), 15); // the purchase and sales editors were found
    for (int code : {0, 5, 16, 19, 96})
        EXPECT_FALSE(owner.contains({int(frames::PickerChannel::Product), code})) << code;
    for (int code : {1, 2, 19, 20, 41})
        EXPECT_FALSE(owner.contains({int(frames::PickerChannel::Stock), code})) << code;
    for (const expected::ExpectedRoute& x : expected::kExpectedRoutes) {
        const QString editor = QString::fromLatin1(x.editor);
        if (stated.contains(editor)) {
            EXPECT_EQ(owner.value({int(x.channel), x.code}), editor)
                << editor.toStdString() << "'s descriptor does not state code " << x.code;
            continue;
        }
        bool ofAType = false;
        for (const frames::DocumentTypeRow& t : frames::documentTypes())
            ofAType = ofAType || editor == t.className(u"gladd") || editor == t.className(u"glupdate");
        EXPECT_TRUE(ofAType) << "code " << x.code << " names " << x.editor;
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

// As a clerk picks: every registered editor opens the real product picker from "商品信息" and
// the real stock picker from its stock item; the chosen row becomes the editor's new line.
TEST_F(RegisteredWindows, EveryEditorsPickersFillItsLines) {
    run(QStringLiteral("insert into sp_spb (spbh,spmc,sptxm,spgg,spdwmc,spflbh,spflmc,spcbj,spjj,spbj,spzdbj,"
                       "sppfj,spsj,spty,spbz) values ('P1','扳手','6901','大号','把','00000001','工具',1.5,2.5,"
                       "3.5,4.5,5.5,6.5,'N','')"),
        {});
    run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('01','总仓')"), {});
    run(QStringLiteral("insert into sp_spkcb (spbh,ckbh,kcsl) values ('P1','01',5)"), {});
    int editors = 0;
    for (const QString& c : shell::registeredForms()) {
        QPointer<QWidget> w = shell::findForm(c)->create();
        auto* e = qobject_cast<frames::DocumentEditorFrame*>(w.data());
        // A modify editor opens only on a stored document: its picks are the new one's.
        if (!e || e->descriptor().shape == frames::LineShape::Settlement || c.endsWith(u"glupdate_frm")) {
            delete w.data();
            continue;
        }
        SCOPED_TRACE(c.toStdString());
        rec->clear();
        e->show();
        // A count takes products only after its warehouse is chosen (its own tests pick).
        if (!e->SpeedButton8->isEnabled()) {
            delete w.data();
            continue;
        }
        ++editors;
        int code = -1;
        rec->onModal([&](QDialog* d) {
            auto* p = qobject_cast<Tsp_spselect_frm*>(d);
            EXPECT_NE(p, nullptr) << d->metaObject()->className();
            if (!p) return int(QDialog::Rejected);
            code = handedCode(d);
            p->show();
            EXPECT_TRUE(p->browser->ADOQuery1->locate(QStringLiteral("spbh"), QStringLiteral("P1")));
            p->browser->SpeedButton10Click();
            return int(QDialog::Rejected);
        });
        e->SpeedButton8Click();
        const expected::ExpectedRoute* picked = expected::expectedRoute(frames::PickerChannel::Product, code);
        ASSERT_NE(picked, nullptr) << code;
        EXPECT_EQ(QString::fromLatin1(picked->editor), c) << code;
        EXPECT_FALSE(picked->closeAfterOne) << code;
        ASSERT_EQ(e->ClientDataSet1->recordCount(), 1) << rec->texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(e->ClientDataSet1->value(0, e->ClientDataSet1->fieldIndex("spbh")).toString(), "P1");
        for (const frames::OtherSource& s : e->descriptor().otherSources) {
            if (!s.stockCaller) continue;
            SCOPED_TRACE(s.caption.toStdString());
            code = -1;
            rec->onModal([&](QDialog* d) {
                auto* p = qobject_cast<Tsp_spkcselect_frm*>(d);
                EXPECT_NE(p, nullptr) << d->metaObject()->className();
                if (!p) return int(QDialog::Rejected);
                code = handedCode(d);
                p->show();
                EXPECT_TRUE(p->ADOQuery2->locate(QStringLiteral("spbh"), QStringLiteral("P1")));
                p->SpeedButton6->click();
                return int(QDialog::Rejected);
            });
            rec->answerYes(); // the repeated product is wanted, where the editor asks
            if (e->descriptor().otherDirect) {
                e->SpeedButton111Click(); // the button runs its one item itself
            } else {
                QAction* item = e->findChild<QAction*>(s.objectName);
                ASSERT_NE(item, nullptr);
                item->trigger();
            }
            const expected::ExpectedRoute* stock = expected::expectedRoute(frames::PickerChannel::Stock, code);
            ASSERT_NE(stock, nullptr) << code;
            EXPECT_EQ(QString::fromLatin1(stock->editor), c) << code;
            // A count refuses a product it already has.
            const bool count = stock->kind == frames::LineKind::StockCount;
            EXPECT_EQ(e->ClientDataSet1->recordCount(), count ? 1 : 2)
                << rec->texts().join(QLatin1Char('|')).toStdString();
        }
        rec->onModal({});
        delete w.data();
        frames::freePickers({shell::Picker::Product, shell::Picker::Stock});
    }
    EXPECT_GE(editors, 15);
}
