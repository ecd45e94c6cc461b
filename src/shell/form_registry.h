#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class Tsp_main_frm;

namespace shell {

// How a window opened from the main menu lives.
enum class OpenMode {
    MdiChild, // exists at most once; a second click brings it to the front
    Modal     // created, shown modally and freed; such a window is a QDialog
};

// What the main window needs to open a window class: a way to make one and a way to
// find the instance that exists (its global form variable).
struct FormFactory {
    std::function<QWidget*()> create;
    std::function<QWidget*()> current;
};

// Windows are registered by class name; a menu handler whose window is not registered
// does nothing.
void registerForm(const QString& className, FormFactory factory);
void unregisterForm(const QString& className);
const FormFactory* findForm(const QString& className);
QStringList registeredForms();

// Commands that are more than opening a window (maintenance sequences and the like),
// registered under the handler name of the main window ("N804Click").
using Command = std::function<void(Tsp_main_frm&)>;
void registerCommand(const QString& handler, Command command);
void unregisterCommand(const QString& handler);
const Command* findCommand(const QString& handler);

// Registers T under its class name with its global form variable: the variable holds the
// instance while it lives and is cleared when it is destroyed.
template <class T>
void registerFormClass(const QString& className, T*& variable, std::function<T*()> make = {}) {
    T** var = &variable;
    FormFactory f;
    f.create = [var, make]() -> QWidget* {
        T* w = make ? make() : new T();
        *var = w;
        QObject::connect(w, &QObject::destroyed, [var, w]() {
            if (*var == w) *var = nullptr;
        });
        return w;
    };
    f.current = [var]() -> QWidget* { return *var; };
    registerForm(className, std::move(f));
}

} // namespace shell

// In the .cpp of a window: INVFREE_REGISTER_FORM(Tsp_ry_frm, sp_ry_frm)
// The app links the window libraries whole, so these registrations always run.
#define INVFREE_REGISTER_FORM(Class, variable) \
    namespace { \
    const bool invfreeRegistered_##Class = [] { \
        shell::registerFormClass<Class>(QStringLiteral(#Class), variable); \
        return true; \
    }(); \
    }

#define INVFREE_REGISTER_COMMAND(handler, function) \
    namespace { \
    const bool invfreeRegisteredCommand_##handler = [] { \
        shell::registerCommand(QStringLiteral(#handler), function); \
        return true; \
    }(); \
    }
