#pragma once

#include "platform/ui/recorder.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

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
    bool m_hadHome = false;
};
