#include "shell/form_registry.h"

#include <QHash>

namespace shell {
namespace {

// Function-local so that registrations from static initialisers of other libraries are safe.
QHash<QString, FormFactory>& forms() {
    static QHash<QString, FormFactory> f;
    return f;
}

QHash<QString, Command>& commands() {
    static QHash<QString, Command> c;
    return c;
}

} // namespace

void registerForm(const QString& className, FormFactory factory) { forms().insert(className, std::move(factory)); }

void unregisterForm(const QString& className) { forms().remove(className); }

const FormFactory* findForm(const QString& className) {
    auto it = forms().constFind(className);
    return it == forms().constEnd() ? nullptr : &it.value();
}

QStringList registeredForms() { return forms().keys(); }

void registerCommand(const QString& handler, Command command) { commands().insert(handler, std::move(command)); }

void unregisterCommand(const QString& handler) { commands().remove(handler); }

const Command* findCommand(const QString& handler) {
    auto it = commands().constFind(handler);
    return it == commands().constEnd() ? nullptr : &it.value();
}

} // namespace shell
