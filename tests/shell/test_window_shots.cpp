// Pictures of the registered windows for a person to look at: each opened on a fresh
// database, shown, and saved as <class>.png where INVFREE_SHOTS points (INVFREE_SHOT_CLASSES,
// comma-separated, narrows the set). Skipped unless INVFREE_SHOTS is set.
#include "shell/form_registry.h"
#include "support/logintest.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QWidget>

#include <cstdio>

namespace {

using WindowShots = LoggedInTest;

TEST_F(WindowShots, EveryRegisteredWindow) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP() << "INVFREE_SHOTS not set";
    QDir().mkpath(dir);
    QStringList classes = shell::registeredForms();
    const QString only = qEnvironmentVariable("INVFREE_SHOT_CLASSES");
    if (!only.isEmpty()) classes = only.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // A dialog a window opens while it starts is pictured too, then closed.
    rec->onModal([&](QDialog* d) {
        d->grab().save(dir + QLatin1Char('/') + QLatin1String(d->metaObject()->className()) +
                       QStringLiteral("-modal.png"));
        return int(QDialog::Rejected);
    });
    int saved = 0;
    QStringList unregistered; // opened by their owners only: pictured by their owners' tests
    for (const QString& c : classes) {
        const shell::FormFactory* f = shell::findForm(c);
        if (!f) {
            unregistered << c;
            continue;
        }
        QPointer<QWidget> w = f->create();
        if (!w) continue;
        w->show();
        QApplication::processEvents();
        if (w && w->grab().save(dir + QLatin1Char('/') + c + QStringLiteral(".png"))) ++saved;
        delete w.data();
        QApplication::processEvents();
    }
    if (!unregistered.isEmpty())
        std::printf("not registered: %s\n", qPrintable(unregistered.join(QLatin1Char(' '))));
    EXPECT_EQ(saved, classes.size() - unregistered.size());
}

} // namespace
