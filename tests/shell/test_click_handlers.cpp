// Every click handler of every registered window, called directly with the window's controls as
// it builds them: a handler whose control is hidden or absent is as safe to call as any other.
// Every box is answered No (or Cancel) and every modal dialog refused, so nothing blocks.
#include "shell/form_registry.h"
#include "support/logintest.h"

#include <QApplication>
#include <QMetaMethod>
#include <QPointer>
#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

QStringList clickHandlers(const QMetaObject* mo) {
    QStringList out;
    for (int i = 0; i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.methodType() == QMetaMethod::Slot && m.name().endsWith("Click"))
            out << QString::fromLatin1(m.methodSignature());
    }
    out.removeDuplicates();
    return out;
}

// Calls the slot with what its control would pass: the first item of a tree, the first column,
// default values of other types.
bool invoke(QWidget* w, const QMetaMethod& m) {
    constexpr int kMost = 4;
    if (m.parameterCount() > kMost) return false;
    QList<QMetaType> types;
    QList<void*> values;
    void* pointers[kMost] = {};
    QGenericArgument args[kMost];
    const QList<QByteArray> names = m.parameterTypes();
    for (int i = 0; i < names.size(); ++i) {
        const QByteArray& type = names[i];
        if (type.endsWith('*')) {
            if (type == "QTreeWidgetItem*")
                if (auto* tree = w->findChild<QTreeWidget*>()) pointers[i] = tree->topLevelItem(0);
            args[i] = QGenericArgument(type.constData(), &pointers[i]);
            continue;
        }
        types << m.parameterMetaType(i);
        values << types.last().create();
        args[i] = QGenericArgument(type.constData(), values.last());
    }
    const bool ok = m.invoke(w, Qt::DirectConnection, args[0], args[1], args[2], args[3]);
    for (int i = 0; i < values.size(); ++i)
        types[i].destroy(values[i]);
    return ok;
}

// Plain strings, so the tests are named and printed by their classes.
std::vector<std::string> registeredClasses() {
    std::vector<std::string> out;
    for (const QString& c : shell::registeredForms())
        out.push_back(c.toStdString());
    return out;
}

class ClickHandlers : public LoggedInTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ClickHandlers, AreSafeToCallWhateverTheirControlsState) {
    const shell::FormFactory* f = shell::findForm(QString::fromStdString(GetParam()));
    ASSERT_NE(f, nullptr);
    const QList<QWidget*> before = QApplication::topLevelWidgets();
    QPointer<QWidget> w;
    // Windows a handler showed beside this one are closed as a user would close them.
    auto closeShown = [&](const QList<QWidget*>& kept) {
        QApplication::processEvents();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != w && !kept.contains(top) && top->isVisible()) top->close();
        QApplication::processEvents();
    };
    auto build = [&] {
        w = f->create();
        if (w) w->show();
        QApplication::processEvents();
    };
    build();
    ASSERT_TRUE(w);
    const QMetaObject* mo = w->metaObject();
    for (const QString& handler : clickHandlers(mo)) {
        SCOPED_TRACE(handler.toStdString());
        if (!w) build();
        ASSERT_TRUE(w);
        const QList<QWidget*> kept = QApplication::topLevelWidgets();
        EXPECT_TRUE(invoke(w, mo->method(mo->indexOfMethod(handler.toLatin1()))));
        closeShown(kept);
    }
    delete w.data();
    QApplication::processEvents();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (!before.contains(top)) delete top;
}

INSTANTIATE_TEST_SUITE_P(Registered, ClickHandlers, ::testing::ValuesIn(registeredClasses()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

} // namespace
