#pragma once

#include "shell/form_registry.h"

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace support {

// The command opens the window of className with its caption, and a second call brings the
// same window forward.
inline void expectOpensOnce(const std::function<void()>& command, const char* className, const char* caption) {
    command();
    const shell::FormFactory* f = shell::findForm(QString::fromLatin1(className));
    ASSERT_NE(f, nullptr) << className;
    QWidget* w = f->current();
    ASSERT_NE(w, nullptr) << className;
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(caption));
    command();
    EXPECT_EQ(f->current(), w) << className;
}

} // namespace support
