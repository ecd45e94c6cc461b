#pragma once

#include <QAbstractButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace support {

// Clicks the button of `window` named `name` with the mouse, as a user does: a button that is
// missing, hidden or disabled fails here, one that is not connected fails the test's next check.
inline ::testing::AssertionResult click(QWidget* window, const char* name) {
    auto* b = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (!b) return ::testing::AssertionFailure() << "no button " << name;
    if (!b->isVisible()) return ::testing::AssertionFailure() << name << " is hidden";
    if (!b->isEnabled()) return ::testing::AssertionFailure() << name << " is disabled";
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
    return ::testing::AssertionSuccess();
}

} // namespace support
