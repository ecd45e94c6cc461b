#include "platform/ui/runtimedir.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Offscreen unless a platform is named, or pictures are taken on a display that is given
    // (under xvfb-run they show what a user sees, not an 800 x 800 offscreen screen).
    const bool picturing = !qgetenv("INVFREE_SHOTS").isEmpty() && !qgetenv("DISPLAY").isEmpty();
    if (qgetenv("QT_QPA_PLATFORM").isEmpty() && !picturing) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    ui::ensureRuntimeDir();
    QApplication app(argc, argv);
    // Tests outside a program-folder fixture still never reach the user's data, nor wait on
    // the lock of a copy the user is running.
    QTemporaryDir home;
    if (!home.isValid()) {
        qWarning("no temporary program folder: %s", qPrintable(home.errorString()));
        return 1;
    }
    qputenv("INVFREE_HOME", home.path().toUtf8());
    return RUN_ALL_TESTS();
}
