#include "support/fixture.h"

void HomeTest::SetUp() {
    m_dir = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(m_dir->isValid());
    m_hadHome = qEnvironmentVariableIsSet("INVFREE_HOME");
    m_oldHome = qgetenv("INVFREE_HOME");
    // A start-up under test narrows the process's file mask; the next test gets its own back.
    m_umask = ::umask(0);
    ::umask(m_umask);
    qputenv("INVFREE_HOME", m_dir->path().toUtf8());
    rec = std::make_unique<ui::Recorder>();
}

void HomeTest::TearDown() {
    rec.reset();
    if (m_hadHome)
        qputenv("INVFREE_HOME", m_oldHome);
    else
        qunsetenv("INVFREE_HOME");
    m_dir.reset();
    ::umask(m_umask);
}
