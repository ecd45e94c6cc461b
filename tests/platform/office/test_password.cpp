/*
 * Checks password hashing through its two calls alone: what hashPassword returns is stored, and
 * verifyPassword compares a typed password with it.
 */
#include "platform/office/password.h"

#include <gtest/gtest.h>

namespace {

TEST(Password, RightOneVerifiesOthersDoNot) {
    const QString stored = office::hashPassword(QStringLiteral("秘密123"));
    EXPECT_TRUE(office::verifyPassword(QStringLiteral("秘密123"), stored));
    EXPECT_FALSE(office::verifyPassword(QStringLiteral("秘密124"), stored));
    EXPECT_FALSE(office::verifyPassword(QStringLiteral("秘密123 "), stored));
    EXPECT_FALSE(office::verifyPassword(QString(), stored));
    // Nothing of the password is readable in what is stored.
    EXPECT_FALSE(stored.contains(QStringLiteral("秘密")));
    EXPECT_FALSE(stored.contains(QStringLiteral("123")));
}

// An empty password is hashed like any other, so it must not match a blank.
TEST(Password, EmptyPasswordVerifiesOnlyItself) {
    const QString stored = office::hashPassword(QString());
    EXPECT_TRUE(office::verifyPassword(QString(), stored));
    EXPECT_FALSE(office::verifyPassword(QStringLiteral(" "), stored));
}

TEST(Password, TwoHashesOfOnePasswordDiffer) {
    const QString a = office::hashPassword(QStringLiteral("admin"));
    const QString b = office::hashPassword(QStringLiteral("admin"));
    // Equal hashes would show who shares a password, so each call must give a different text.
    EXPECT_NE(a, b);
    EXPECT_TRUE(office::verifyPassword(QStringLiteral("admin"), a));
    EXPECT_TRUE(office::verifyPassword(QStringLiteral("admin"), b));
}

TEST(Password, StoredValuesThatAreNoHashNeverVerify) {
    const char* stored[] = {"", "admin", "$argon2id$v=19$broken", "0123456789abcdef"};
    for (const char* s : stored) {
        SCOPED_TRACE(s);
        // The stored text is also given as the password, which would pass if the two were simply
        // compared.
        EXPECT_FALSE(office::verifyPassword(QString::fromLatin1(s), QString::fromLatin1(s)));
        EXPECT_FALSE(office::verifyPassword(QString(), QString::fromLatin1(s)));
    }
}

TEST(Password, HashAskingForMoreThanOurCostIsRefusedAtOnce) {
    const QString stored = office::hashPassword(QStringLiteral("admin"));
    // The stored text begins with '$', so section 0 is empty and section 3 holds the cost
    // settings.
    const QString cost = stored.section(QLatin1Char('$'), 3, 3);
    ASSERT_EQ(cost, QStringLiteral("m=65536,t=2,p=1"));
    // Higher memory, passes or lanes, a number too long for an integer, a negative one and a
    // changed order must each be refused.
    const char* edited[] = {"m=1048576,t=2,p=1", "m=65536,t=40,p=1",
                            "m=65536,t=2,p=4",   "m=99999999999999999999,t=2,p=1",
                            "m=-1,t=2,p=1",      "t=2,m=65536,p=1"};
    for (const char* e : edited) {
        SCOPED_TRACE(e);
        QString s = stored;
        s.replace(cost, QString::fromLatin1(e));
        EXPECT_FALSE(office::verifyPassword(QStringLiteral("admin"), s));
    }
    // The untouched hash still verifies, so the refusals come from the edits.
    EXPECT_TRUE(office::verifyPassword(QStringLiteral("admin"), stored));
}

} // namespace
