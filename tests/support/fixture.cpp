#include "support/fixture.h"

void HomeTest::SetUp() {
    m_dir = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(m_dir->isValid());
    m_hadHome = qEnvironmentVariableIsSet("INVFREE_HOME");
    m_oldHome = qgetenv("INVFREE_HOME");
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
}
