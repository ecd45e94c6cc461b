/*
 * Checks how a rights text is read: the character after a code and its "_" decides whether the
 * operator holds that right. The table cases pass operator number, rights text and code
 * themselves, while the fixture cases go through the one-argument calls, which answer for the
 * operator that login() set. RequireRight answers like HasRight but also tells the user when it
 * refuses. The number masks are checked beside them, because login() can change the number of
 * decimal places.
 */
#include "frames/rights.h"
#include "support/logintest.h"

#include <gtest/gtest.h>

namespace {

struct RightCase {
    const char* number;
    const char* rights;
    const char* code;
    bool held;
};

class RightsTest : public ::testing::TestWithParam<RightCase> {};

TEST_P(RightsTest, ReadsTheStateDigitAfterTheCode) {
    const RightCase& c = GetParam();
    EXPECT_EQ(
        frames::HasRight(QString::fromUtf8(c.number), QString::fromUtf8(c.rights), QString::fromUtf8(c.code)),
        c.held);
}

// State 1 denies, 2 and 3 grant. In "04a2f1z_1/04a2f1k1z_2/" the code 04a2f1k1z is matched as a
// whole key, so its own 2 counts and not the 1 of its neighbour. Number "00000" is granted even
// with an empty text or a state of 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, RightsTest,
    ::testing::Values(
        RightCase{"00001", "04a2f2k1z_1/", "04a2f2k1z", false},
        RightCase{"00001", "04a2f2k1z_2/", "04a2f2k1z", true},
        RightCase{"00001", "04a2f2k1z_3/", "04a2f2k1z", true},
        RightCase{"00001", "04a2f2k2z_2/", "04a2f2k1z", false}, RightCase{"00001", "", "04a2f2k1z", false},
        RightCase{"00001", "04a2f2k2z_2/04a2f2k1z", "04a2f2k1z", false},
        RightCase{"00001", "04a2f2k2z_2/04a2f2k1z_", "04a2f2k1z", false},
        RightCase{"00001", "04a2f2k2z_1/04a2f2k1z_2/", "04a2f2k1z", true},
        RightCase{"00001", "04a2f2k1z_2/", "", false},
        // The first occurrence decides.
        RightCase{"00001", "04a2f2k1z_1/04a2f2k1z_2/", "04a2f2k1z", false},
        // A key at the very end, with or without its "_": no digit, denied.
        RightCase{"00001", "04a2f2k1z", "04a2f2k1z", false},
        // Keys that start like the one asked for, or end like it, are other keys.
        RightCase{"00001", "04a2f1k1z_2/", "04a2f1z", false}, RightCase{"00001", "04a2f1z_2/", "04a2f1k1z", false},
        RightCase{"00001", "04a2f1z_1/04a2f1k1z_2/", "04a2f1k1z", true},
        RightCase{"00001", "04a2f1k1z_2/04a2f1z_1/", "04a2f1z", false},
        RightCase{"00001", "04a2f1k1z_2/04a2f1z_2/", "04a2f1z", true}, RightCase{"00000", "", "04a2f2k1z", true},
        RightCase{"00000", "04a2f2k1z_1/", "04a2f2k1z", true}));

class LoggedInRightsTest : public LoggedInTest {};

TEST_F(LoggedInRightsTest, UsesTheLoggedInOperator) {
    // True before this test logs anybody in, so the False below comes from the rights text given
    // to login().
    EXPECT_TRUE(frames::HasRight(QStringLiteral("04a3f2k1z")));
    login(QStringLiteral("00007"), QStringLiteral("张三"), QStringLiteral("04a3f2k1z_1/04a3f2k2z_2/"), 3);
    EXPECT_FALSE(frames::HasRight(QStringLiteral("04a3f2k1z")));
    EXPECT_TRUE(frames::HasRight(QStringLiteral("04a3f2k2z")));
    // The 3 passed to login() gives three places; MasksOfTwoPlaces shows the mask without it.
    EXPECT_EQ(QuantityMask(), QStringLiteral("0.###"));
    EXPECT_EQ(sp_user.czyxm, QStringLiteral("张三"));
}

TEST_F(LoggedInRightsTest, ACommandCalledWithoutItsRightSaysSo) {
    login(QStringLiteral("00007"), QStringLiteral("张三"), QStringLiteral("04a3f2k1z_1/04a3f2k2z_3/"));
    EXPECT_FALSE(frames::RequireRight(QStringLiteral("04a3f2k1z")));
    // A code missing from the text is refused just like one with state 1.
    EXPECT_FALSE(frames::RequireRight(QStringLiteral("04a3f2k3z")));
    EXPECT_EQ(rec->texts(), (QStringList{"您没有此项操作的权限!", "您没有此项操作的权限!"}));
    rec->clear();
    EXPECT_TRUE(frames::RequireRight(QStringLiteral("04a3f2k2z")));
    // An empty code asks for no right and passes, whereas HasRight denies an empty code in the
    // table above.
    EXPECT_TRUE(frames::RequireRight(QString()));
    login(QStringLiteral("00000"), QStringLiteral("管理员"), QString());
    EXPECT_TRUE(frames::RequireRight(QStringLiteral("04a3f2k1z")));
    EXPECT_TRUE(rec->messages().isEmpty());
}

TEST_F(LoggedInRightsTest, MasksOfTwoPlaces) {
    EXPECT_EQ(QuantityMask(), QStringLiteral("0.##"));
    EXPECT_EQ(PriceMask(), QStringLiteral("0.##"));
    EXPECT_EQ(AmountMask(), QStringLiteral("0.##"));
}

} // namespace
