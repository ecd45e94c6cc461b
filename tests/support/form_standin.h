#pragma once

#include "shell/form_registry.h"

#include <QString>

#include <optional>

// Keeps the window registered under a class name while a test puts a stand-in there, and
// gives it back afterwards (or removes the stand-in when there was none).
class FormStandIn {
public:
    explicit FormStandIn(QString className) : m_className(std::move(className)) {
        if (const shell::FormFactory* f = shell::findForm(m_className)) m_saved = *f;
    }
    ~FormStandIn() {
        if (m_saved)
            shell::registerForm(m_className, *m_saved);
        else
            shell::unregisterForm(m_className);
    }
    FormStandIn(const FormStandIn&) = delete;
    FormStandIn& operator=(const FormStandIn&) = delete;

private:
    QString m_className;
    std::optional<shell::FormFactory> m_saved;
};
