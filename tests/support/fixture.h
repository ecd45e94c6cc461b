/*
 * Gives each test its own home folder and recorder, and lets a test look at logged warnings. Qt's
 * message handler is a plain function, so LogCapture reaches its object through a static pointer,
 * which holds one capture at a time.
 */
#pragma once

#include "platform/ui/recorder.h"

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>

// Collects the warnings of the program's logging category while it lives.
class LogCapture {
public:
    LogCapture() : m_previous(qInstallMessageHandler(&LogCapture::handle)) { current() = this; }
    ~LogCapture() {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    const QStringList& warnings() const { return m_warnings; }
    // True when the part occurs anywhere in a warning, case included.
    bool logged(const QString& part) const {
        for (const QString& w : m_warnings)
            if (w.contains(part)) return true;
        return false;
    }

private:
    static LogCapture*& current() {
        static LogCapture* c = nullptr;
        return c;
    }
    // Nothing is passed on to the previous handler, so other messages are dropped while a capture
    // lives.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (current() && type == QtWarningMsg && context.category && QByteArray(context.category) == "invfree")
            current()->m_warnings << text;
    }
    QtMessageHandler m_previous;
    QStringList m_warnings;
};

// Each test gets its own program folder (INVFREE_HOME) and a message recorder.
class HomeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString home() const { return m_dir->path(); }
    QString homeFile(const QString& name) const { return m_dir->filePath(name); }

    std::unique_ptr<ui::Recorder> rec;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_oldHome;
    // Tells a variable that was unset from one set to empty, which TearDown must restore
    // differently.
    bool m_hadHome = false;
    mode_t m_umask = 022;
};
