#pragma once

#include "shell/form_registry.h"
#include "shell/sp_main.h"
#include "support/logintest.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

#include <memory>

// Deletes what was closed: MDI children and their frames go by deleteLater.
inline void flushDeletes() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// A registered window made as its factory makes it, the dialogs it opens while it starts turned
// down; null when it makes none.
inline QPointer<QWidget> makeRegistered(ui::Recorder& rec, const QString& className) {
    const shell::FormFactory* f = shell::findForm(className);
    EXPECT_NE(f, nullptr) << className.toStdString();
    if (!f) return nullptr;
    rec.onModal([](QDialog*) { return int(QDialog::Rejected); });
    return f->create();
}

// The real main window, shown and logged in, as the windows of its menu see it.
class MainWindowTest : public LoggedInTest {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        main = std::make_unique<Tsp_main_frm>();
        main->show();
        main->loginSucceeded();
        QApplication::processEvents();
    }
    void TearDown() override {
        rec->onModal({});
        main.reset();
        flushDeletes();
        LoggedInTest::TearDown();
    }
    std::unique_ptr<Tsp_main_frm> main;
};
