#pragma once

#include <QLoggingCategory>

// The program's logging category, for every layer (Qt Core only, so the data layer may use it).
// Failures that show the user nothing are logged here: qCWarning(lcApp) << ...
inline const QLoggingCategory& lcApp() {
    static const QLoggingCategory category("invfree");
    return category;
}
