#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace testsupport {

// Sets (or, without a value, unsets) an environment variable for a test and puts it back as it
// was, set or unset, when it goes: on a failed assertion's early return too.
class EnvGuard {
public:
    explicit EnvGuard(const char* name)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        qunsetenv(name);
    }
    EnvGuard(const char* name, const QByteArray& value) : EnvGuard(name) { qputenv(name, value); }
    ~EnvGuard() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

} // namespace testsupport
